import QtQuick
import engine
import kit

// Bingo's page: the card's header and progress, the 5 x 5 card of wanted pieces (each with its hand-in button while
// the board holds the piece), and the buttons to the board, the rules and the prizes. Over the card lie the curtain
// between two cards, the hand-in's confirmation and the rules and prize panels.
Item {
    id: root

    anchors.fill: parent

    Backdrop {
    }
    WindowFrame {
        objectName: "panel"
        anchors.centerIn: parent
        width: 710
        height: 1220
        title: "缤纷宾果"

        Picture {
            id: banner

            anchors.horizontalCenter: parent.horizontalCenter
            y: 4
            width: 650
            height: 200
            key: "Bingo/banner"

            Caption {
                objectName: "bingoStep"
                x: 24
                y: 20
                text: "第1/4轮"
                fontSize: Theme.fontHeading
            }
            Caption {
                x: 24
                y: 70
                width: 330
                text: "交出棋盘上的棋子\n连成一线得宝箱"
                fontSize: Theme.fontSmall
            }
            GlossButton {
                objectName: "bingoRulesBtn"
                anchors.right: parent.right
                anchors.rightMargin: 16
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 14
                width: 124
                height: 76
                tone: "blue"
                text: "规则"
                fontSize: Theme.fontBody
            }
            GlossButton {
                objectName: "bingoDetailBtn"
                anchors.right: parent.right
                anchors.rightMargin: 152
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 14
                width: 124
                height: 76
                tone: "orange"
                text: "奖励"
                fontSize: Theme.fontBody
            }
        }
        ProgressBar {
            objectName: "bingoProgress"
            anchors.horizontalCenter: parent.horizontalCenter
            y: banner.height + 22
            width: 600
            height: 44
            color: "#ff7fc4"
            value: 0.2
            text: ""

            Label {
                objectName: "bingoProgressTxt"
                anchors.centerIn: parent
                text: "5/25"
                fontSize: Theme.fontSmall
                bold: true
                color: Theme.white
                outline: Theme.text
            }
        }

        Item {
            id: card

            anchors.horizontalCenter: parent.horizontalCenter
            y: banner.height + 84
            width: 640
            height: 640

            Rectangle {
                anchors.fill: parent
                radius: Theme.radiusLarge
                color: "#c46bd6"
                border.color: "#9a45ad"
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
                        key: index % 2 === 0 ? "Bingo/cell_a" : "Bingo/cell_b"
                    }
                }
            }
            Grid {
                objectName: "chessPanel"
                anchors.centerIn: parent
                columns: 5
                spacing: 6

                Repeater {
                    model: 25

                    Item {
                        width: 116
                        height: 116

                        TapArea {
                            objectName: "icon"
                            anchors.fill: parent

                            Picture {
                                objectName: "iconImage"
                                anchors.centerIn: parent
                                width: 84
                                height: 84
                                key: "Piece/100"
                            }
                        }
                        // The stamp (BingoCellStamp) is laid over the cell by the page the first time it is
                        // handed in or stamped.
                        GlossButton {
                            objectName: "submitBtn"
                            anchors.horizontalCenter: parent.horizontalCenter
                            anchors.bottom: parent.bottom
                            width: 104
                            height: 64
                            tone: "green"
                            text: "交出"
                            fontSize: Theme.fontSmall
                            visible: false
                        }
                    }
                }
            }
            Skeleton {
                objectName: "bingoCurtain"
                anchors.fill: parent
                skeleton: "BingoCurtain"
                visible: false
            }
            GlossButton {
                objectName: "bingoCurtainBtn"
                captionName: "bingoCurtainTxt"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 60
                width: 300
                height: 100
                tone: "orange"
                text: "拉开下一张"
                visible: false
            }
        }
        GlossButton {
            objectName: "bingoStartBtn"
            anchors.horizontalCenter: parent.horizontalCenter
            y: card.y + card.height + 22
            width: 300
            height: 100
            text: "去棋盘"
        }

        // ---- The hand-in's confirmation ----
        Item {
            objectName: "confirmPage"
            anchors.fill: parent
            visible: false

            TapArea {
                anchors.fill: parent
            }
            Card {
                anchors.centerIn: parent
                width: 560
                height: 620

                Label {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 22
                    text: "交出这个棋子？"
                    fontSize: Theme.fontHeading
                    bold: true
                    color: Theme.text
                }
                Picture {
                    objectName: "confirmIcon"
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 80
                    width: 150
                    height: 150
                    key: "Piece/100"
                }
                Label {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 244
                    text: "可以获得"
                    fontSize: Theme.fontBody
                    color: Theme.textSoft
                }
                Row {
                    objectName: "confirmRewards"
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 290
                    spacing: 24

                    Repeater {
                        model: [["Icon/coin", "x10"], ["Piece/6200", "x1"], ["Piece/6300", "x2"]]

                        Column {
                            id: line

                            required property var modelData

                            spacing: 4

                            Picture {
                                anchors.horizontalCenter: parent.horizontalCenter
                                width: 96
                                height: 96
                                key: line.modelData[0]
                            }
                            Label {
                                anchors.horizontalCenter: parent.horizontalCenter
                                text: line.modelData[1]
                                fontSize: Theme.fontBody
                                bold: true
                                color: Theme.text
                            }
                        }
                    }
                }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 24
                    spacing: 24

                    GlossButton {
                        objectName: "confirmCloseBtn"
                        width: 210
                        height: 96
                        tone: "red"
                        text: "再想想"
                    }
                    GlossButton {
                        objectName: "confirmStartBtn"
                        width: 210
                        height: 96
                        text: "交出"
                    }
                }
            }
        }

        // ---- The rules ----
        Item {
            objectName: "bingoRulesPage"
            anchors.fill: parent
            visible: false

            Item {
                anchors.centerIn: parent
                anchors.verticalCenterOffset: -40
                width: 680
                height: 1100

                TapArea {
                    anchors.fill: parent

                    Card {
                        anchors.fill: parent
                    }
                }
                Card {
                    anchors.centerIn: parent
                    anchors.horizontalCenterOffset: -255
                    anchors.verticalCenterOffset: -316
                    width: 160
                    height: 260

                    Picture {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 10
                        width: 120
                        height: 120
                        key: "Bingo/rule_1"
                    }
                    Label {
                        x: 10
                        y: 136
                        width: 140
                        text: "交出要的棋子，领取金币"
                        fontSize: Theme.fontSmall
                        bold: true
                        color: Theme.text
                        wrapMode: Text.Wrap
                    }
                }
                Picture {
                    anchors.centerIn: parent
                    anchors.verticalCenterOffset: -170
                    width: 64
                    height: 64
                    key: "Icon/arrow"
                    rotation: -45
                    visible: false
                }
                Card {
                    anchors.centerIn: parent
                    anchors.horizontalCenterOffset: 255
                    anchors.verticalCenterOffset: 0
                    width: 160
                    height: 260

                    Picture {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 10
                        width: 120
                        height: 120
                        key: "Bingo/rule_2"
                    }
                    Label {
                        x: 10
                        y: 136
                        width: 140
                        text: "连成一线，得到宝箱"
                        fontSize: Theme.fontSmall
                        bold: true
                        color: Theme.text
                        wrapMode: Text.Wrap
                    }
                }
                Picture {
                    anchors.centerIn: parent
                    anchors.verticalCenterOffset: 150
                    width: 64
                    height: 64
                    key: "Icon/arrow"
                    rotation: 45
                    visible: false
                }
                Card {
                    anchors.centerIn: parent
                    anchors.verticalCenterOffset: 380
                    width: 520
                    height: 190

                    Picture {
                        x: 12
                        anchors.verticalCenter: parent.verticalCenter
                        width: 170
                        height: 170
                        key: "Bingo/rule_3"
                    }
                    Label {
                        x: 196
                        anchors.verticalCenter: parent.verticalCenter
                        width: 300
                        text: "填满整张卡，得到高级宝箱；最后一张装点小镇"
                        fontSize: Theme.fontSmall
                        bold: true
                        color: Theme.text
                        wrapMode: Text.Wrap
                    }
                }
            }
            GlossButton {
                objectName: "bingoRulesCloseBtn"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 20
                width: 220
                height: 88
                tone: "blue"
                text: "知道了"
            }
        }

        // ---- The prizes ----
        Item {
            objectName: "bingoDetailPage"
            anchors.fill: parent
            visible: false

            TapArea {
                anchors.fill: parent
            }
            Card {
                anchors.centerIn: parent
                width: 580
                height: 640

                Label {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 22
                    text: "宾果奖励"
                    fontSize: Theme.fontHeading
                    bold: true
                    color: Theme.text
                }
                Picture {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 76
                    width: 520
                    height: 300
                    key: "Bingo/detail"
                }
                Label {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 390
                    width: 500
                    text: "每连成一条线：宝箱 x1\n填满一张卡：高级宝箱 x2\n完成全部卡片：小镇新装饰"
                    fontSize: Theme.fontBody
                    bold: true
                    color: Theme.text
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignHCenter
                }
                GlossButton {
                    objectName: "bingoDetailCloseBtn"
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 20
                    width: 220
                    height: 88
                    tone: "blue"
                    text: "知道了"
                }
            }
        }
    }
}
