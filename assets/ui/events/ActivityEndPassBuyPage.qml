import QtQuick
import engine
import kit

// The passes offered after an event's end: up to three cards, each a row of rewards with its price and buy button,
// and under them the button that would buy them all. The close asks before the passes are given up.
Item {
    id: root

    anchors.fill: parent

    Backdrop {
    }
    WindowFrame {
        id: frame

        objectName: "panel"
        anchors.centerIn: parent
        width: 680
        // The frame closes under the passes shown, so that no empty band stands where a third pass would be.
        height: cards.y + cards.height + 40 + buyAll.height + frame.chrome
        title: "活动通行证"
        closeName: "btn_close"

        Picture {
            objectName: "img_title"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 0
            width: 150
            height: 150
            key: "Hud/key_treasure"
        }
        Column {
            id: cards

            anchors.horizontalCenter: parent.horizontalCenter
            y: 166
            spacing: Theme.spacing

            Card {
                objectName: "passPage0"
                width: 600
                height: 210
                tone: "blue"

                Row {
                    objectName: "trans_content"
                    x: 24
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 12
                }
                Column {
                    anchors.right: parent.right
                    anchors.rightMargin: 20
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 8

                    PriceTag {
                        objectName: "tmp_price"
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: "￥6"
                    }
                    GlossButton {
                        objectName: "btn_buy"
                        width: 170
                        height: 80
                        text: "购买"
                    }
                }
            }
            Card {
                objectName: "passPage1"
                width: 600
                height: 210
                tone: "cream"

                Row {
                    objectName: "trans_content"
                    x: 24
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 12
                }
                Column {
                    anchors.right: parent.right
                    anchors.rightMargin: 20
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 8

                    PriceTag {
                        objectName: "tmp_price"
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: "￥6"
                    }
                    GlossButton {
                        objectName: "btn_buy"
                        width: 170
                        height: 80
                        text: "购买"
                    }
                }
            }
            Card {
                objectName: "passPage2"
                width: 600
                height: 210
                tone: "cream"

                Row {
                    objectName: "trans_content"
                    x: 24
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 12
                }
                Column {
                    anchors.right: parent.right
                    anchors.rightMargin: 20
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 8

                    PriceTag {
                        objectName: "tmp_price"
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: "￥6"
                    }
                    GlossButton {
                        objectName: "btn_buy"
                        width: 170
                        height: 80
                        text: "购买"
                    }
                }
            }
        }
        GlossButton {
            id: buyAll

            objectName: "btn_buyAll"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            width: 300
            height: 96
            tone: "orange"
            text: "全部购买"
        }
        Template {
            objectName: "rewardItem"

            RewardSlot {
                iconSize: 64
                amountSize: Theme.fontSmall
                picture: "Piece/101"
                amount: "x1"
            }
        }
    }
}
