import QtQuick
import engine
import kit

// The dice board: the points and the countdown on top, the ring of twenty cells that the player's token walks round
// (the start at the bottom left, then along the bottom, up the right, back along the top and down the left), the dice
// and the dice button in the middle of the ring, and the buttons of the exchange, the album and the shop below. Over
// it lie the exchange, its confirmation, the album, the puzzle reward and the rules, each built the first time it opens.
Item {
    id: root

    anchors.fill: parent

    Backdrop {
    }
    WindowFrame {
        objectName: "panel"
        anchors.centerIn: parent
        width: 710
        height: 1100
        title: "环游小镇"

        // ---- The points, the countdown and the rules ----
        Rectangle {
            id: points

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
                objectName: "monopolyPointNum"
                x: 84
                anchors.verticalCenter: parent.verticalCenter
                text: "0"
                fontSize: Theme.fontHeading
                bold: true
                color: Theme.text
            }
        }
        CountdownChip {
            objectName: "countDown"
            x: 246
            y: 18
            text: "6日5时"
        }
        GlossButton {
            objectName: "monopolyRulesBtn"
            anchors.right: parent.right
            y: 8
            width: 120
            height: 80
            tone: "blue"
            text: "规则"
        }

        // ---- The ring ----
        Item {
            id: ring

            anchors.horizontalCenter: parent.horizontalCenter
            y: 104
            width: 618
            height: 618

            Picture {
                x: 104
                y: 104
                width: 410
                height: 410
                key: "Monopoly/center"
            }
            Repeater {
                model: [[0, 5], [1, 5], [2, 5], [3, 5], [4, 5], [5, 5], [5, 4], [5, 3], [5, 2], [5, 1], [5, 0], [4, 0], [3, 0], [2, 0], [1, 0], [0, 0], [0, 1], [0, 2], [0, 3], [0, 4]]

                Item {
                    id: cell

                    required property var modelData

                    objectName: "cells"
                    x: cell.modelData[0] * 104
                    y: cell.modelData[1] * 104
                    width: 98
                    height: 98

                    Picture {
                        objectName: "bg"
                        anchors.fill: parent
                        key: "Monopoly/cell_reward"
                    }
                    Picture {
                        objectName: "icon"
                        visible: false
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 6
                        width: 62
                        height: 62
                        key: "Piece/3600"
                    }
                    Label {
                        objectName: "num"
                        visible: false
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 62
                        text: "x1"
                        fontSize: Theme.fontSmall
                        bold: true
                        color: Theme.white
                        outline: Theme.text
                        outlineWidth: 2
                    }
                }
            }

            // The dice and their button in the middle of the ring.
            Skeleton {
                objectName: "dice"
                x: 239
                y: 150
                width: 140
                height: 140
                skeleton: "MonopolyDice"
            }
            GlossButton {
                objectName: "startBtn"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 330
                width: 250
                height: 100
                text: "掷骰子"
            }
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 440
                width: 170
                height: 60
                radius: 30
                color: Theme.chipFace
                border.color: Theme.chipEdge
                border.width: 3

                Picture {
                    x: 6
                    anchors.verticalCenter: parent.verticalCenter
                    width: 52
                    height: 52
                    key: "Piece/3619"
                }
                Label {
                    objectName: "diceNum"
                    x: 70
                    anchors.verticalCenter: parent.verticalCenter
                    text: "0"
                    fontSize: Theme.fontHeading
                    bold: true
                    color: Theme.text
                }
            }

            // The player's token, which the game moves from cell to cell; it hops at every step.
            Item {
                objectName: "player"
                x: 0
                y: 500
                width: 98
                height: 98

                Skeleton {
                    objectName: "arrow"
                    anchors.fill: parent
                    skeleton: "MonopolyToken"

                    Picture {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 64
                        width: 70
                        height: 24
                        key: "Monopoly/token_shadow"
                    }
                    Picture {
                        objectName: "avatar"
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: -4
                        width: 78
                        height: 78
                        key: "Avatar/Mira"
                    }
                    Picture {
                        objectName: "playerFrame"
                        visible: false
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: -12
                        width: 94
                        height: 94
                        key: "Monopoly/token_ring"
                    }
                }
            }
        }

        // ---- The exchange, the album and the shop ----
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: ring.y + ring.height + 20
            spacing: 24

            GlossButton {
                objectName: "monopolyExchangeBtn"
                width: 190
                height: 96
                tone: "orange"
                text: "兑换"
            }
            GlossButton {
                objectName: "monopolyCollectBtn"
                width: 190
                height: 96
                tone: "blue"
                text: "相册"

                RedDot {
                    objectName: "monopolyCollectNew"
                    visible: false
                }
            }
            GlossButton {
                objectName: "monopolyShopBtn"
                visible: false
                width: 190
                height: 96
                text: "商店"
            }
        }
        Card {
            anchors.horizontalCenter: parent.horizontalCenter
            y: ring.y + ring.height + 136
            width: 618
            height: 128

            Picture {
                x: 12
                anchors.verticalCenter: parent.verticalCenter
                width: 100
                height: 100
                key: "Monopoly/hint"
            }
            Label {
                x: 122
                anchors.verticalCenter: parent.verticalCenter
                width: 480
                text: "停下的格子立刻发放奖励，绕过起点再送一颗骰子"
                fontSize: Theme.fontBody
                bold: true
                color: Theme.text
                wrapMode: Text.Wrap
            }
        }

        // The looks of the cells by kind (0 the start, 1 a photo piece, 3 a reward cell and 2 the golden one, 4 to 7
        // the plain kinds) and of the decorations by their number.
        Item {
            objectName: "cellLooks"
            visible: false

            Picture {
                key: "Monopoly/cell_start"
            }
            Picture {
                key: "Monopoly/cell_puzzle"
            }
            Picture {
                key: "Monopoly/cell_gold"
            }
            Picture {
                key: "Monopoly/cell_reward"
            }
            Picture {
                key: "Monopoly/cell_palm"
            }
            Picture {
                key: "Monopoly/cell_shell"
            }
            Picture {
                key: "Monopoly/cell_crab"
            }
            Picture {
                key: "Monopoly/cell_boat"
            }
        }
        Item {
            objectName: "sprites"
            visible: false

            Picture {
                key: "Monopoly/decor_0"
            }
            Picture {
                key: "Monopoly/decor_1"
            }
            Picture {
                key: "Monopoly/decor_2"
            }
        }
    }

    // ---- Over the page ----
    // The exchange and its confirmation, each built into its place from its part below the first time it opens.
    Item {
        objectName: "exchangeHolder"
        anchors.fill: parent
    }
    Item {
        objectName: "confirmHolder"
        anchors.fill: parent
    }
    // The album is built the first time it opens or a found piece shows.
    Item {
        objectName: "monopolyCollectPage"
        visible: false
        anchors.fill: parent
    }
    // The puzzle reward, built the first time a puzzle cell pays.
    Item {
        objectName: "rewardHolder"
        anchors.fill: parent
    }
    // The rules are built the first time they open.
    Item {
        objectName: "monopolyRulesPage"
        visible: false
        anchors.fill: parent
    }
    Template {
        objectName: "exchangePart"

        MonopolyExchangePanel {
            objectName: "monopolyExchangePage"
            visible: false
        }
    }
    Template {
        objectName: "confirmPart"

        MonopolyConfirmPanel {
            objectName: "monopolyConfirmPage"
            visible: false
        }
    }
    Template {
        objectName: "rewardPart"

        MonopolyRewardPanel {
            objectName: "monopolyRewardPage"
            visible: false
        }
    }
}
