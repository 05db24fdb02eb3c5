import QtQuick
import engine
import kit

// The lottery's token shop: three packs of tokens and extras, one of which may be bought in a lottery.
Item {
    anchors.fill: parent

    Backdrop {
    }
    WindowFrame {
        objectName: "panel"
        anchors.centerIn: parent
        width: 680
        height: 900
        title: "代币礼包"

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 0
            width: 600
            height: 160
            key: "Lottery/shop"
        }
        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 172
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
                            model: 3

                            Item {
                                width: 100
                                height: 130

                                Picture {
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    width: 88
                                    height: 88
                                    key: "Piece/3610"
                                }
                                Label {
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
                        captionName: "price"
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
    }
}
