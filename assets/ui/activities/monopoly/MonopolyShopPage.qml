import QtQuick
import engine
import kit

// The dice shop: three packs of dice and points, each bought through the payment road, with the time the board has
// left.
Item {
    anchors.fill: parent

    Backdrop {
    }
    WindowFrame {
        objectName: "panel"
        anchors.centerIn: parent
        width: 680
        height: 940
        title: "骰子商店"

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 0
            width: 600
            height: 160
            key: "Monopoly/shop"
        }
        CountdownChip {
            objectName: "monopolyShopCountDown"
            anchors.right: parent.right
            anchors.rightMargin: 40
            y: 172
            text: "6日5时"
        }
        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 236
            spacing: 16

            Repeater {
                model: 3

                Card {
                    objectName: "goods"
                    width: 610
                    height: 170

                    Row {
                        objectName: "goodsPanel"
                        x: 20
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 14

                        Repeater {
                            model: 2

                            Item {
                                width: 110
                                height: 130

                                Picture {
                                    objectName: "icon"
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    width: 88
                                    height: 88
                                    key: "Piece/3619"
                                }
                                Label {
                                    objectName: "count"
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    y: 92
                                    text: "x10"
                                    fontSize: Theme.fontBody
                                    bold: true
                                    color: Theme.text
                                }
                            }
                        }
                    }
                    GlossButton {
                        objectName: "payBtn"
                        anchors.right: parent.right
                        anchors.rightMargin: 20
                        anchors.verticalCenter: parent.verticalCenter
                        width: 200
                        height: 96
                        text: "￥6"
                    }
                }
            }
        }
        Label {
            objectName: "monopolyShopBought"
            visible: false
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 8
            text: "已购1次"
            fontSize: Theme.fontBody
            bold: true
            color: Theme.textSoft
        }
    }
}
