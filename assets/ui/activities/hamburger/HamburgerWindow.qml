import QtQuick
import engine
import kit

// The hamburger exchange: the banner with the points held, the time left and the buttons to the rules, the hint and
// the town's decorations; one row a stage, each with its items, their prices and what they give (the stages after
// the current one locked); and the way to the board. The purchase confirmation, the rules and the hint lie over it.
Item {
    id: root

    anchors.fill: parent

    Backdrop {
    }
    WindowFrame {
        objectName: "panel"
        anchors.centerIn: parent
        width: 710
        height: 1280
        title: "汉堡美食节"

        Picture {
            id: banner

            anchors.horizontalCenter: parent.horizontalCenter
            y: 4
            width: 650
            height: 200
            key: "Hamburger/banner"

            Caption {
                x: 24
                y: 18
                text: "用汉堡积分兑换好礼"
                fontSize: Theme.fontHeading
            }
            // The points held, on a chip with the hamburger.
            Rectangle {
                x: 22
                y: 68
                width: 200
                height: 56
                radius: 28
                color: Theme.chipFace
                border.color: Theme.chipEdge
                border.width: 3

                Picture {
                    x: 4
                    anchors.verticalCenter: parent.verticalCenter
                    width: 50
                    height: 50
                    key: "Hud/hamburger"
                }
                Label {
                    objectName: "hamburgPointNum"
                    x: 62
                    anchors.verticalCenter: parent.verticalCenter
                    text: "0"
                    fontSize: Theme.fontBody
                    bold: true
                    color: Theme.text
                }
            }
            CountdownChip {
                objectName: "hamburgCountDown"
                x: 22
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 12
                text: "6天23时"
            }
            Row {
                anchors.right: parent.right
                anchors.rightMargin: 14
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 12
                spacing: 10

                GlossButton {
                    objectName: "hamburgTipBtn"
                    width: 76
                    height: 76
                    tone: "blue"
                    text: "?"
                    fontSize: Theme.fontHeading
                }
                GlossButton {
                    objectName: "hamburgDetailBtn"
                    width: 124
                    height: 76
                    tone: "orange"
                    text: "装饰"
                    fontSize: Theme.fontBody
                }
                GlossButton {
                    objectName: "hamburgRulesBtn"
                    width: 124
                    height: 76
                    tone: "blue"
                    text: "规则"
                    fontSize: Theme.fontBody
                }
            }
        }
        KitList {
            listName: "hamburgScroll"
            anchors.horizontalCenter: parent.horizontalCenter
            y: banner.y + banner.height + 14
            width: 650
            height: start.y - y - 14
            spacing: 10
        }
        GlossButton {
            id: start

            objectName: "hamburgerStartBtn"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 4
            width: 300
            height: 96
            text: "去棋盘"
        }

        // ---- The purchase confirmation, built the first time an item is asked for ----
        Item {
            objectName: "hamburgConfirmPage"
            anchors.fill: parent
            visible: false
        }

        // ---- The hint, built the first time it opens ----
        Item {
            objectName: "hamburgTipWindow"
            anchors.fill: parent
            visible: false
        }
    }
    // The rules are built the first time they open.
    Item {
        objectName: "hamburgRulesPage"
        visible: false
        anchors.fill: parent
    }
    // One stage: its title and up to four items, each with its picture, its amount, its price (its frame while it
    // can be bought), its bought mark and its lock; and the lock over a stage not yet open.
    Template {
        objectName: "hamburgItem"

        Item {
            width: 620
            height: 250

            Picture {
                anchors.fill: parent
                key: "Hamburger/stage"
            }
            Caption {
                objectName: "title"
                x: 22
                y: 10
                text: "阶段1"
                fontSize: Theme.fontBody
            }
            Row {
                x: 14
                y: 56
                spacing: 12

                Repeater {
                    model: 4

                    Card {
                        id: place

                        required property int index

                        objectName: "item"
                        width: 140
                        height: 180

                        TapArea {
                            objectName: "exchangeBtn"
                            anchors.fill: parent

                            Picture {
                                objectName: "icon"
                                anchors.horizontalCenter: parent.horizontalCenter
                                y: 8
                                width: 92
                                height: 92
                                key: "Piece/3600"
                            }
                            Label {
                                objectName: "count"
                                anchors.right: parent.right
                                anchors.rightMargin: 8
                                y: 74
                                text: "x150"
                                fontSize: Theme.fontSmall
                                bold: true
                                color: Theme.text
                                outline: Theme.white
                            }
                            // The price, shown while the item can be bought.
                            Rectangle {
                                objectName: "frame"
                                anchors.horizontalCenter: parent.horizontalCenter
                                anchors.bottom: parent.bottom
                                anchors.bottomMargin: 10
                                width: 120
                                height: 56
                                radius: 28
                                color: Theme.green.face
                                border.color: Theme.green.lip
                                border.width: 3

                                Picture {
                                    x: 4
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: 44
                                    height: 44
                                    key: "Hud/hamburger"
                                }
                                Caption {
                                    objectName: "price"
                                    x: 50
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: "40"
                                    fontSize: Theme.fontSmall
                                }
                            }
                            Picture {
                                objectName: "check"
                                visible: false
                                anchors.horizontalCenter: parent.horizontalCenter
                                anchors.bottom: parent.bottom
                                anchors.bottomMargin: 8
                                width: 60
                                height: 60
                                key: "Hamburger/done"
                            }
                            Picture {
                                objectName: "_lock"
                                visible: false
                                anchors.horizontalCenter: parent.horizontalCenter
                                anchors.bottom: parent.bottom
                                anchors.bottomMargin: 8
                                width: 60
                                height: 60
                                key: "Hamburger/lock"
                            }
                        }
                    }
                }
            }
            // Over a stage not yet open; taps go through to the items, which say so.
            Rectangle {
                objectName: "_lock"
                visible: false
                anchors.fill: parent
                radius: Theme.radius
                color: "#55805030"

                Caption {
                    anchors.right: parent.right
                    anchors.rightMargin: 22
                    y: 10
                    text: "完成上一阶段解锁"
                    fontSize: Theme.fontSmall
                }
            }
        }
    }
}
