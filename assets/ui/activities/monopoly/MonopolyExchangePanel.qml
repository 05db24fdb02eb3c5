import QtQuick
import engine
import kit

// The exchange over the dice board: the points held, the way to see the decorations on the map, and the seven stages
// of three entries each, a stage locked until every entry of the one before is taken.
Item {
    anchors.fill: parent

    Backdrop {
    }
    WindowFrame {
        objectName: "panel"
        anchors.centerIn: parent
        width: 690
        height: 1160
        title: "积分兑换"
        closeName: "monopolyExchangeCloseBtn"

        Rectangle {
            x: 0
            y: 8
            width: 230
            height: 80
            radius: 40
            color: Theme.chipFace
            border.color: Theme.chipEdge
            border.width: 4

            Picture {
                x: 4
                anchors.verticalCenter: parent.verticalCenter
                width: 72
                height: 72
                key: "Piece/3618"
            }
            Label {
                objectName: "exchangePointNum"
                x: 84
                anchors.verticalCenter: parent.verticalCenter
                text: "0"
                fontSize: Theme.fontHeading
                bold: true
                color: Theme.text
            }
        }
        GlossButton {
            objectName: "monopolyDetailBtn"
            anchors.right: parent.right
            y: 8
            width: 220
            height: 80
            tone: "blue"
            text: "装饰预览"
        }
        KitList {
            listName: "monopolyExchangeScroll"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 104
            width: 610
            height: parent.height - y - 4
            spacing: 12
        }
    }

    // One stage: its title, three entries, and the lock over it.
    Template {
        objectName: "exChangeItem"

        Card {
            width: 586
            height: 262

            Label {
                objectName: "title"
                x: 18
                y: 10
                text: "阶段1"
                fontSize: Theme.fontHeading
                bold: true
                color: Theme.text
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 56
                spacing: 16

                Repeater {
                    model: 3

                    Item {
                        objectName: "items"
                        width: 172
                        height: 190

                        TapArea {
                            objectName: "exchangeBtn"
                            anchors.fill: parent

                            Rectangle {
                                objectName: "frame"
                                anchors.fill: parent
                                radius: Theme.radius
                                color: "#fff7e4"
                                border.color: "#5cc3c9"
                                border.width: 5
                            }
                            Picture {
                                objectName: "icon"
                                anchors.horizontalCenter: parent.horizontalCenter
                                y: 10
                                width: 100
                                height: 100
                                key: "Piece/3600"
                            }
                            Label {
                                objectName: "count"
                                anchors.horizontalCenter: parent.horizontalCenter
                                y: 96
                                text: "x1"
                                fontSize: Theme.fontBody
                                bold: true
                                color: Theme.white
                                outline: Theme.text
                                outlineWidth: 2
                            }
                            Rectangle {
                                anchors.horizontalCenter: parent.horizontalCenter
                                y: 134
                                width: 150
                                height: 46
                                radius: 23
                                color: "#5cc3c9"

                                Picture {
                                    x: 4
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: 40
                                    height: 40
                                    key: "Piece/3618"
                                }
                                Label {
                                    objectName: "price"
                                    x: 50
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: "50"
                                    fontSize: Theme.fontBody
                                    bold: true
                                    color: Theme.white
                                    outline: "#2e8a90"
                                    outlineWidth: 2
                                }
                            }
                            Picture {
                                objectName: "check"
                                visible: false
                                x: 112
                                y: 4
                                width: 56
                                height: 56
                                key: "Monopoly/check"
                            }
                        }
                    }
                }
            }
            // The lock takes the taps of the whole stage, so that a tap on a locked entry only says so.
            Rectangle {
                objectName: "_lock"
                visible: false
                anchors.fill: parent
                radius: Theme.radius
                color: "#99604020"

                Picture {
                    anchors.centerIn: parent
                    width: 110
                    height: 110
                    key: "Monopoly/lock"
                }
                Caption {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: parent.height - 52
                    text: "完成上一阶段后解锁"
                    fontSize: Theme.fontBody
                }
            }
        }
    }
}
