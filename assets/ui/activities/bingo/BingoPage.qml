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

        // ---- Over the card, each built the first time it opens: the hand-in's confirmation, the rules and the
        // prizes ----
        Item {
            objectName: "confirmPage"
            anchors.fill: parent
            visible: false
        }
        Item {
            objectName: "bingoRulesPage"
            anchors.fill: parent
            visible: false
        }
        Item {
            objectName: "bingoDetailPage"
            anchors.fill: parent
            visible: false
        }
    }
}
