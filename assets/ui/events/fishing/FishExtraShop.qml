import QtQuick
import engine
import kit

// The bait packs inside the fishing page: three cards, each with its contents and its price, under a banner with the
// time the event has left. Bought once a window.
WindowFrame {
    id: root

    width: 670
    height: 820
    title: "鱼饵礼包"
    closeName: "btn_close"

    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 4
        width: 600
        height: 150
        key: "Fish/shop_banner"

        Caption {
            anchors.centerIn: parent
            text: "限购一次"
            fontSize: Theme.fontHeading
        }
    }
    CountdownChip {
        objectName: "tmp_time"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 164
        text: "2日5时"
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 234
        spacing: 16

        Repeater {
            model: 3

            Card {
                objectName: "goods"
                width: 188
                height: 460

                Column {
                    objectName: "goodsPanel"
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 12
                    spacing: 4

                    RewardSlot {
                        iconSize: 56
                        amountSize: Theme.fontSmall
                        picture: "Piece/3622"
                        amount: "x40"
                    }
                    RewardSlot {
                        iconSize: 56
                        amountSize: Theme.fontSmall
                        picture: "Piece/3602"
                        amount: "x50"
                    }
                    RewardSlot {
                        iconSize: 56
                        amountSize: Theme.fontSmall
                        picture: "Piece/3601"
                        amount: "x60"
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
