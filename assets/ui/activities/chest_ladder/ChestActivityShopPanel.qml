import QtQuick
import engine
import kit

// The chest ladder's key shop, over its page: three packs of keys, each with what it holds and its price; the first
// says how many times it may still be bought.
Item {
    id: root

    anchors.fill: parent

    Backdrop {
    }
    WindowFrame {
        anchors.centerIn: parent
        width: 660
        height: 940
        title: "钥匙商店"
        closeName: "chestActivityShopCloseBtn"

        Picture {
            x: 0
            y: 4
            width: 110
            height: 110
            key: "ChestLadder/shop"
        }
        Label {
            x: 124
            y: 20
            text: "钥匙越多，爬得越高"
            fontSize: Theme.fontBody
            bold: true
            color: Theme.text
        }
        CountdownChip {
            objectName: "chestActivityShopCountDown"
            x: 124
            y: 62
            text: "6日5时"
        }
        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 132
            spacing: 18

            Repeater {
                model: 3

                Card {
                    id: pack

                    required property int index

                    objectName: "goods"
                    width: 580
                    height: 210

                    Rectangle {
                        x: 0
                        y: 0
                        width: 16
                        height: parent.height
                        radius: 8
                        color: ["#8fd0f0", "#f7b26a", "#f08fb4"][pack.index]
                    }
                    Row {
                        objectName: "goodsPanel"
                        x: 30
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 10

                        Repeater {
                            model: 2

                            Item {
                                width: 110
                                height: 130

                                Rectangle {
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    width: 100
                                    height: 100
                                    radius: 50
                                    color: Theme.disc
                                }
                                Picture {
                                    objectName: "icon"
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    y: 8
                                    width: 84
                                    height: 84
                                    key: "ChestLadder/key"

                                    Label {
                                        objectName: "count"
                                        anchors.horizontalCenter: parent.horizontalCenter
                                        y: 84
                                        text: "x5"
                                        fontSize: Theme.fontBody
                                        bold: true
                                        color: Theme.text
                                    }
                                }
                            }
                        }
                    }
                    GlossButton {
                        objectName: "payBtn"
                        captionName: "price"
                        anchors.right: parent.right
                        anchors.rightMargin: 20
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 24
                        width: 210
                        height: 90
                        text: "￥6"

                        Label {
                            objectName: "limit"
                            visible: pack.index === 0
                            anchors.horizontalCenter: parent.horizontalCenter
                            y: -44
                            text: "限购3次"
                            fontSize: Theme.fontSmall
                            bold: true
                            color: Theme.alert
                        }
                    }
                }
            }
        }
    }
}
