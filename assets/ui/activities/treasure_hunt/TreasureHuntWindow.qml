import QtQuick
import engine
import kit

// The treasure hunt: the banner with the rules and pass buttons, the bar of the hunt levels reached with its three
// prizes, the 5 x 5 board of found pieces, and under it the bubble of pieces still to place or the button back to
// the main board. Over it lie the rules, the level-up page and the pass, each hidden until something opens it.
Item {
    id: root

    anchors.fill: parent

    Backdrop {
    }
    WindowFrame {
        objectName: "panel"
        anchors.centerIn: parent
        width: 710
        height: 1320
        title: "海湾寻宝"

        // ---- The banner ----
        Picture {
            id: banner

            anchors.horizontalCenter: parent.horizontalCenter
            y: 4
            width: 650
            height: 190
            key: "TreasureHunt/banner"

            Caption {
                x: 22
                y: 10
                text: "放下寻到的宝物，两两合成"
                fontSize: Theme.fontBody
            }
            Caption {
                x: 22
                y: 60
                text: "合出藏宝罐，挖出金币和钻石"
                fontSize: Theme.fontSmall
            }
            GlossButton {
                objectName: "treasureHuntPassBtn"
                x: 16
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 10
                width: 170
                height: 66
                tone: "orange"
                text: "通行证"
                fontSize: Theme.fontBody

                RedDot {
                    visible: false
                }
            }
            Skeleton {
                objectName: "treasureHuntSpine"
                anchors.right: parent.right
                anchors.rightMargin: 150
                y: 4
                width: 150
                height: 150
                skeleton: "TreasureHuntMascot"
            }
            GlossButton {
                objectName: "treasureHuntRulesBtn"
                anchors.right: parent.right
                anchors.rightMargin: 16
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 10
                width: 124
                height: 66
                tone: "blue"
                text: "规则"
                fontSize: Theme.fontBody
            }
        }

        // ---- The hunt levels reached ----
        Card {
            id: levels

            anchors.horizontalCenter: parent.horizontalCenter
            y: banner.y + banner.height + 10
            width: 650
            height: 132

            KitBar {
                objectName: "treasureHuntMilestone"
                x: 40
                y: 32
                width: 570
                tone: "orange"
            }
            Row {
                objectName: "milestonePanel"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 10
                spacing: 6

                Repeater {
                    model: 9

                    Item {
                        id: level

                        required property int index

                        width: 62
                        height: 110

                        Picture {
                            objectName: "milestoneIcon"
                            width: 62
                            height: 62
                            key: "Hud/treasure_hunt_" + level.index
                            tint: "#737373"
                        }
                        Picture {
                            objectName: level.index === 4 || level.index === 6 || level.index === 8 ? "milestoneGift" : "milestoneMark"
                            anchors.horizontalCenter: parent.horizontalCenter
                            y: 66
                            width: 40
                            height: 40
                            key: level.index === 4 || level.index === 6 || level.index === 8 ? "TreasureHunt/gift" : "TreasureHunt/dot"

                            Picture {
                                objectName: level.index === 4 || level.index === 6 || level.index === 8 ? "milestoneCheck" : "milestoneNone"
                                anchors.centerIn: parent
                                width: 34
                                height: 34
                                key: "TreasureHunt/done"
                                visible: false
                            }
                        }
                    }
                }
            }
        }

        // ---- The board ----
        Item {
            id: board

            anchors.horizontalCenter: parent.horizontalCenter
            y: levels.y + levels.height + 12
            width: 640
            height: 640

            Rectangle {
                anchors.fill: parent
                radius: Theme.radiusLarge
                color: "#d9a464"
                border.color: "#a8733a"
                border.width: 6
            }
            Grid {
                objectName: "slotPanel"
                anchors.centerIn: parent
                columns: 5
                spacing: 6

                Repeater {
                    model: 25

                    Picture {
                        required property int index

                        width: 116
                        height: 116
                        key: index % 2 === 0 ? "TreasureHunt/cell_a" : "TreasureHunt/cell_b"
                    }
                }
            }
            Picture {
                objectName: "selectedBox"
                width: 120
                height: 120
                key: "TreasureHunt/select"
                visible: false
            }
            Grid {
                objectName: "chessPanel"
                anchors.centerIn: parent
                columns: 5
                spacing: 6

                Repeater {
                    model: 25

                    TapArea {
                        id: cell

                        required property int index

                        objectName: "huntCell" + cell.index
                        width: 116
                        height: 116

                        Item {
                            objectName: "piece"
                            width: 116
                            height: 116
                            visible: false

                            Picture {
                                objectName: "icon"
                                anchors.centerIn: parent
                                width: 96
                                height: 96
                                key: "Hud/treasure_hunt_0"
                            }
                            Picture {
                                objectName: "crown"
                                x: 76
                                y: 2
                                width: 38
                                height: 38
                                key: "TreasureHunt/crown"
                                visible: false
                            }
                            Picture {
                                objectName: "produceTip"
                                x: 2
                                y: 76
                                width: 38
                                height: 38
                                key: "TreasureHunt/producer_tip"
                                visible: false
                            }
                            // The spawn sparkle (TreasureHuntCellSparkle) is laid over the piece the first time
                            // the cell is given one.
                        }
                    }
                }
            }
            // Flying and dragged pieces are drawn here, above every cell.
            Item {
                objectName: "pieceLayer"
                anchors.fill: parent
            }
        }

        // ---- The bubble, or the way back ----
        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            y: board.y + board.height + 14
            width: 640
            height: 150

            TapArea {
                objectName: "bubble"
                anchors.centerIn: parent
                width: 150
                height: 150
                visible: false

                Picture {
                    anchors.fill: parent
                    key: "TreasureHunt/bubble"
                }
                Picture {
                    objectName: "bubbleIcon"
                    anchors.centerIn: parent
                    width: 96
                    height: 96
                    key: "Hud/treasure_hunt_0"
                }
                Rectangle {
                    objectName: "bubbleRedPoint"
                    x: parent.width - width * 0.9
                    y: 0
                    width: Math.max(44, bubbleCount.implicitWidth + 16)
                    height: 44
                    radius: 22
                    color: Theme.alert
                    border.color: Theme.white
                    border.width: 3
                    visible: false

                    Label {
                        id: bubbleCount

                        objectName: "bubbleNum"
                        anchors.centerIn: parent
                        text: "2"
                        fontSize: Theme.fontSmall
                        bold: true
                        color: Theme.white
                    }
                }
            }
            GlossButton {
                objectName: "treasureHuntStartBtn"
                anchors.centerIn: parent
                width: 300
                height: 100
                text: "去棋盘"
            }
        }
    }

    // ---- The rules ----
    // The rules are built the first time they open.
    Item {
        objectName: "treasureHuntRulesPage"
        visible: false
        anchors.fill: parent
    }

    // ---- A new hunt level ----
    Item {
        objectName: "treasureHuntLevelUpPage"
        anchors.fill: parent
        visible: false

        Backdrop {
        }
        Card {
            objectName: "treasureHuntLevelUpPanel"
            anchors.centerIn: parent
            width: 560
            height: 600

            Ribbon {
                anchors.horizontalCenter: parent.horizontalCenter
                y: -30
                text: "寻到新宝物"
            }
            Picture {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 70
                width: 300
                height: 300
                key: "TreasureHunt/levelup"

                Picture {
                    objectName: "treasureHuntLevelUpIcon"
                    anchors.centerIn: parent
                    width: 180
                    height: 180
                    key: "Hud/treasure_hunt_0"
                }
            }
            Label {
                objectName: "treasureHuntLevelUpTip"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 390
                width: 500
                text: "继续合成，寻到更珍贵的宝物"
                fontSize: Theme.fontBody
                bold: true
                color: Theme.text
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
            }
            GlossButton {
                objectName: "treasureHuntLevelUpCloseBtn"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 24
                width: 240
                height: 96
                tone: "orange"
                text: "好的"
            }
        }
    }

    // ---- The pass ----
    TreasureHuntPassPanel {
        objectName: "treasureHuntPassPage"
        visible: false
    }
}
