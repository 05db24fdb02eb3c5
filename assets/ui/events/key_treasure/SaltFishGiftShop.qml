import QtQuick
import engine
import kit

// The key packs of the player's tier, inside the key-and-treasure page: three cards, each with its contents and its
// price, and the time the event has left.
WindowFrame {
    id: root

    width: 670
    height: 700
    title: "钥匙礼包"
    closeName: "btn_close"

    CountdownChip {
        objectName: "tmp_time"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 6
        text: "2日5时"
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 70
        spacing: 16

        Repeater {
            model: 3

            Card {
                objectName: "goods"
                width: 188
                height: 480

                Column {
                    objectName: "goodsPanel"
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 12
                    spacing: 4

                    RewardSlot {
                        iconSize: 50
                        amountSize: Theme.fontSmall
                        picture: "Piece/3616"
                        amount: "x4"
                    }
                    RewardSlot {
                        iconSize: 50
                        amountSize: Theme.fontSmall
                        picture: "Piece/3602"
                        amount: "x30"
                    }
                    RewardSlot {
                        iconSize: 50
                        amountSize: Theme.fontSmall
                        picture: "Piece/3601"
                        amount: "x20"
                    }
                }
                GlossButton {
                    objectName: "payBtn"
                    captionName: "price"
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 14
                    width: 164
                    height: 80
                    text: "￥6"
                }
            }
        }
    }
}
