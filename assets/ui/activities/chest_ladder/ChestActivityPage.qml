import QtQuick
import engine
import kit

// The chest ladder: the banner with the countdown and the buttons of the pass and the rules, the thirty rows of the
// round across the top (every fifth one golden), the four chests of the current row, the pot of the round and, at
// the bottom, the keys held, the cash-out and the key shop. Over it lie the rules, the key shop and the pass, each
// hidden until its button opens it.
Item {
    id: root

    anchors.fill: parent

    Backdrop {
    }
    WindowFrame {
        objectName: "panel"
        anchors.centerIn: parent
        width: 710
        height: 1300
        title: "宝箱天梯"

        // ---- The banner ----
        Picture {
            id: banner

            anchors.horizontalCenter: parent.horizontalCenter
            y: 4
            width: 622
            height: 196
            key: "ChestLadder/banner"

            Caption {
                x: 22
                y: 12
                text: "一把钥匙开一个宝箱"
                fontSize: Theme.fontBody
            }
            Caption {
                x: 22
                y: 64
                text: "小心躲在箱子里的猫咪！"
                fontSize: Theme.fontSmall
            }
            CountdownChip {
                objectName: "chestActivityCountDown"
                anchors.right: parent.right
                anchors.rightMargin: 14
                y: 14
                text: "6日5时"
            }
            GlossButton {
                objectName: "chestActivityPassBtn"
                x: 16
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 12
                width: 170
                height: 76
                tone: "orange"
                text: "通行证"

                RedDot {
                    visible: false
                }
            }
            GlossButton {
                objectName: "chestActivityRulesBtn"
                anchors.right: parent.right
                anchors.rightMargin: 14
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 12
                width: 120
                height: 76
                tone: "blue"
                text: "规则"
            }
        }

        // ---- The rows of the round ----
        Rectangle {
            id: ladder

            anchors.horizontalCenter: parent.horizontalCenter
            y: banner.y + banner.height + 10
            width: 622
            height: 128
            radius: Theme.radius
            color: Theme.well
            border.color: Theme.wellEdge
            border.width: 3

            // The rope that ties the rows together.
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                x: 12
                width: parent.width - 24
                height: 8
                radius: 4
                color: "#d8b98a"
            }
            ScrollList {
                objectName: "scrollRect"
                anchors.fill: parent
                anchors.margins: 6
                horizontal: true
                leftPadding: 4
                rightPadding: 4

                Row {
                    objectName: "levelPanel"
                    spacing: 6

                    Repeater {
                        model: 30

                        // Each row keeps its place; the page builds its face into it (ChestLadderMarker) as the
                        // ladder's view comes near, and lets the others in as the ladder scrolls.
                        Item {
                            width: 88
                            height: 116
                        }
                    }
                }
            }
        }

        // ---- The four chests of the row ----
        Item {
            id: stage

            anchors.horizontalCenter: parent.horizontalCenter
            y: ladder.y + ladder.height + 8
            width: 622
            height: 468
            clip: true

            Grid {
                objectName: "chestPanel"
                anchors.centerIn: parent
                columns: 2
                columnSpacing: 30
                rowSpacing: 8

                Repeater {
                    model: 4

                    TapArea {
                        objectName: "chests"
                        width: 280
                        height: 226

                        Rectangle {
                            anchors.horizontalCenter: parent.horizontalCenter
                            anchors.bottom: parent.bottom
                            anchors.bottomMargin: 4
                            width: 230
                            height: 56
                            radius: 28
                            color: Theme.creamDeep
                        }
                        Skeleton {
                            objectName: "spine"
                            anchors.horizontalCenter: parent.horizontalCenter
                            y: 14
                            width: 220
                            height: 190
                            skeleton: "ChestLadderChest"
                        }
                        // The cat that jumps out of the chest it hid in, and stays there until the row is done.
                        Picture {
                            objectName: "cat"
                            anchors.horizontalCenter: parent.horizontalCenter
                            y: -6
                            width: 130
                            height: 130
                            scale: 0
                            key: "ChestLadder/cat"
                        }
                        // What the chest held, grown over it as it opens; the game starts it at scale 0.
                        Picture {
                            objectName: "reward"
                            anchors.horizontalCenter: parent.horizontalCenter
                            y: 20
                            width: 96
                            height: 96
                            scale: 0

                            Label {
                                objectName: "count"
                                anchors.horizontalCenter: parent.horizontalCenter
                                y: 78
                                text: "x1"
                                fontSize: 32
                                bold: true
                                color: Theme.white
                                outline: Theme.text
                                outlineWidth: 2
                            }
                        }
                    }
                }
            }
        }

        // ---- The pot of the round ----
        Card {
            id: pot

            anchors.horizontalCenter: parent.horizontalCenter
            y: stage.y + stage.height + 6
            width: 622
            height: 178

            Picture {
                x: 14
                y: 10
                width: 48
                height: 48
                key: "ChestLadder/pot"
            }
            Label {
                x: 70
                y: 16
                text: "本局奖励"
                fontSize: Theme.fontBody
                bold: true
                color: Theme.text
            }
            Row {
                objectName: "rewardPanel"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 64
                spacing: 6

                Repeater {
                    model: 6

                    Item {
                        width: 96
                        height: 104

                        Rectangle {
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: 80
                            height: 80
                            radius: 40
                            color: Theme.disc
                        }
                        Picture {
                            objectName: "slot"
                            anchors.horizontalCenter: parent.horizontalCenter
                            y: 4
                            width: 72
                            height: 72
                            key: "Piece/3600"

                            Label {
                                objectName: "count"
                                anchors.horizontalCenter: parent.horizontalCenter
                                y: 66
                                text: "x0"
                                fontSize: Theme.fontSmall
                                bold: true
                                color: Theme.white
                                outline: Theme.text
                                outlineWidth: 2
                            }
                        }
                    }
                }
            }
        }

        // ---- The keys, the cash-out and the shop ----
        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            y: pot.y + pot.height + 14
            width: 622
            height: 100

            Rectangle {
                id: keys

                x: 0
                anchors.verticalCenter: parent.verticalCenter
                width: 210
                height: 92
                radius: 46
                color: Theme.chipFace
                border.color: Theme.chipEdge
                border.width: 4

                Picture {
                    x: 6
                    anchors.verticalCenter: parent.verticalCenter
                    width: 76
                    height: 76
                    key: "ChestLadder/key"
                }
                Label {
                    objectName: "chestActivityPoint"
                    x: 88
                    anchors.verticalCenter: parent.verticalCenter
                    text: "4"
                    fontSize: Theme.fontHeading
                    bold: true
                    color: Theme.text
                }
                GlossButton {
                    objectName: "chestActivityAddBtn"
                    visible: false
                    x: 138
                    anchors.verticalCenter: parent.verticalCenter
                    width: 66
                    height: 66
                    text: "+"
                }
            }
            GlossButton {
                objectName: "chestActivityReceiveBtn"
                visible: false
                x: 222
                anchors.verticalCenter: parent.verticalCenter
                width: 190
                height: 92
                tone: "orange"
                text: "收下奖励"
            }
            GlossButton {
                objectName: "chestActivityShopBtn"
                visible: false
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: 196
                height: 92
                text: "钥匙商店"
            }
        }

        // The row markers' pictures of the current row and of an ordinary one; a golden row keeps its own.
        Picture {
            objectName: "curLevel"
            visible: false
            key: "ChestLadder/marker_current"
        }
        Picture {
            objectName: "normalLevel"
            visible: false
            key: "ChestLadder/marker"
        }
    }

    // ---- Over the page ----
    // The rules are built the first time they open.
    Item {
        objectName: "chestActivityRulesPage"
        visible: false
        anchors.fill: parent
    }
    // The key shop is built the first time it opens.
    Item {
        objectName: "chestActivityShopPage"
        visible: false
        anchors.fill: parent
    }
    ChestActivityPassPanel {
        objectName: "chestActivityPassPage"
        visible: false
    }
}
