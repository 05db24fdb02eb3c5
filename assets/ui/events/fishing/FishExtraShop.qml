import QtQuick
import engine
import kit

// The bait packs inside the fishing page: three cards, each with its contents and its price, under a banner with the
// time the event has left. Bought once a window.
WindowFrame {
    id: root

    anchors.centerIn: parent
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
                id: card

                required property int index

                objectName: "goods" + card.index
                width: 188
                height: 460

                Column {
                    objectName: "goodsPanel"
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 8
                    spacing: 0

                    Item {
                        objectName: "cell0"
                        width: slot0.implicitWidth
                        height: slot0.implicitHeight

                        RewardSlot {
                            id: slot0

                            iconSize: 52
                            amountSize: Theme.fontSmall
                            picture: "Piece/3622"
                            amount: "x40"
                        }
                        InfoDot {
                        }
                    }
                    Item {
                        objectName: "cell1"
                        width: slot1.implicitWidth
                        height: slot1.implicitHeight

                        RewardSlot {
                            id: slot1

                            iconSize: 52
                            amountSize: Theme.fontSmall
                            picture: "Piece/3602"
                            amount: "x50"
                        }
                        InfoDot {
                        }
                    }
                    Item {
                        objectName: "cell2"
                        width: slot2.implicitWidth
                        height: slot2.implicitHeight

                        RewardSlot {
                            id: slot2

                            iconSize: 52
                            amountSize: Theme.fontSmall
                            picture: "Piece/3601"
                            amount: "x60"
                        }
                        InfoDot {
                        }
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
