import QtQuick
import engine
import kit

// The scratch lottery's page: the mascot under a turning light with the countdown, the grand prize of the card, the
// card of sixteen covered cells, the tokens held and the one-click, new-card and shop buttons. The ended view takes
// the card's place once the lottery is over. Over them lie the hint hand, the curtain that deals a new card and the
// list of the last draws.
Item {
    id: root

    anchors.fill: parent

    Backdrop {
    }
    WindowFrame {
        objectName: "panel"
        anchors.centerIn: parent
        width: 710
        height: 1340
        title: "海浪刮刮乐"

        // ---- The banner ----
        Picture {
            id: banner

            anchors.horizontalCenter: parent.horizontalCenter
            y: 4
            width: 650
            height: 250
            key: "Lottery/banner"
            clip: true

            Picture {
                objectName: "lotteryActivityLight"
                x: 40
                y: -80
                width: 300
                height: 300
                key: "Lottery/light"
            }
            Skeleton {
                objectName: "lotteryActivitySpine"
                x: 80
                y: 20
                width: 220
                height: 220
                skeleton: "LotteryMascot"
            }
            CountdownChip {
                objectName: "lotteryActivityCountDown"
                anchors.right: parent.right
                anchors.rightMargin: 16
                y: 16
                text: "5日3时"
            }
            GlossButton {
                objectName: "lotteryActivityRulesBtn"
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
                objectName: "lotteryActivityRecordBtn"
                anchors.right: parent.right
                anchors.rightMargin: 152
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 14
                width: 124
                height: 76
                tone: "blue"
                text: "记录"
                fontSize: Theme.fontBody
            }
        }

        // ---- The grand prize ----
        Card {
            id: prize

            objectName: "lotteryActivityGrandPrize"
            anchors.horizontalCenter: parent.horizontalCenter
            y: banner.y + banner.height + 12
            width: 650
            height: 150

            Label {
                x: 22
                y: 12
                text: "本轮大奖"
                fontSize: Theme.fontBody
                bold: true
                color: Theme.text
            }
            Label {
                x: 22
                y: 52
                width: 170
                text: "刮开它\n立刻换新卡"
                fontSize: Theme.fontSmall
                color: Theme.textSoft
                wrapMode: Text.Wrap
            }
            Row {
                anchors.right: parent.right
                anchors.rightMargin: 20
                anchors.verticalCenter: parent.verticalCenter
                spacing: 26

                Repeater {
                    model: 3

                    Item {
                        objectName: "grandPrizeFrame"
                        width: 118
                        height: 118

                        Rectangle {
                            anchors.fill: parent
                            radius: Theme.radius
                            color: "#ffe8a8"
                            border.color: "#f0b93a"
                            border.width: 4
                        }
                        Picture {
                            objectName: "icon"
                            anchors.centerIn: parent
                            width: 82
                            height: 82
                            key: "Piece/3601"
                        }
                        Label {
                            objectName: "count"
                            anchors.right: parent.right
                            anchors.rightMargin: 8
                            anchors.bottom: parent.bottom
                            text: "x1"
                            fontSize: Theme.fontSmall
                            bold: true
                            color: Theme.white
                            outline: Theme.text
                        }
                        TapArea {
                            objectName: "detailBtn"
                            anchors.right: parent.right
                            anchors.top: parent.top
                            anchors.rightMargin: -16
                            anchors.topMargin: -16
                            width: 64
                            height: 64

                            Picture {
                                anchors.centerIn: parent
                                width: 40
                                height: 40
                                key: "Icon/info"
                            }
                        }
                    }
                }
            }
        }

        // ---- The running lottery ----
        Item {
            id: begin

            objectName: "lotteryActivityBegin"
            x: 0
            y: prize.y + prize.height + 12
            width: parent.width
            height: parent.height - y

            Rectangle {
                id: board

                anchors.horizontalCenter: parent.horizontalCenter
                width: 620
                height: 620
                radius: Theme.radiusLarge
                color: "#3fb3a8"
                border.color: "#2a877e"
                border.width: 6

                Grid {
                    objectName: "lotteryActivityPanel"
                    anchors.centerIn: parent
                    columns: 4
                    spacing: 8
                }
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                y: board.height + 14
                spacing: 12

                Picture {
                    width: 56
                    height: 56
                    key: "Piece/3610"
                }
                Label {
                    anchors.verticalCenter: parent.verticalCenter
                    text: "代币"
                    fontSize: Theme.fontBody
                    bold: true
                    color: Theme.text
                }
                Label {
                    objectName: "lotteryActivityPoint"
                    anchors.verticalCenter: parent.verticalCenter
                    text: "3"
                    fontSize: Theme.fontHeading
                    bold: true
                    color: Theme.text
                }
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                y: board.height + 84
                spacing: 14

                GlossButton {
                    objectName: "lotteryActivityOneClickBtn"
                    width: 206
                    height: 100
                    tone: "orange"
                    text: ""

                    Column {
                        anchors.centerIn: parent
                        anchors.verticalCenterOffset: -3

                        Label {
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: "一键刮开"
                            fontSize: Theme.fontBody
                            bold: true
                            color: Theme.white
                            outline: Theme.text
                        }
                        Row {
                            anchors.horizontalCenter: parent.horizontalCenter
                            spacing: 4

                            Picture {
                                width: 32
                                height: 32
                                key: "Piece/3610"
                            }
                            Label {
                                objectName: "lotteryActivityOneClickPrice"
                                text: "12"
                                fontSize: Theme.fontSmall
                                bold: true
                                color: Theme.white
                                outline: Theme.text
                            }
                        }
                    }
                }
                GlossButton {
                    objectName: "lotteryActivityRefreshBtn"
                    captionName: "lotteryActivityRefreshTxt"
                    width: 206
                    height: 100
                    tone: "blue"
                    text: "<sprite=3>刷新"
                    fontSize: Theme.fontBody
                }
                GlossButton {
                    objectName: "lotteryActivityShopBtn"
                    width: 206
                    height: 100
                    tone: "green"
                    text: "代币礼包"
                    fontSize: Theme.fontBody
                }
            }
        }

        // ---- The ended lottery ----
        Item {
            objectName: "lotteryActivityNotBegin"
            x: 0
            y: begin.y
            width: parent.width
            height: begin.height
            visible: false

            Picture {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 30
                width: 420
                height: 420
                key: "Lottery/ended"
            }
            Label {
                objectName: "lotteryActivityEndTxt"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 480
                width: parent.width - 80
                text: "活动已结束"
                fontSize: Theme.fontHeading
                bold: true
                color: Theme.text
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
            }
        }

        Picture {
            objectName: "lotteryActivityPointer"
            width: 96
            height: 96
            key: "Icon/hand"
            visible: false
        }
        Picture {
            objectName: "lotteryActivityCurtain"
            anchors.centerIn: begin
            width: 520
            height: 720
            key: "Lottery/curtain"
            scale: 0
        }

        // ---- The last draws ----
        Item {
            objectName: "lotteryActivityRecordPage"
            anchors.fill: parent
            visible: false

            TapArea {
                anchors.fill: parent
            }
            Card {
                anchors.centerIn: parent
                width: 600
                height: 860

                Label {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 20
                    text: "刮奖记录"
                    fontSize: Theme.fontHeading
                    bold: true
                    color: Theme.text
                }
                ScrollList {
                    objectName: "lotteryActivityRecordList"
                    x: 24
                    y: 80
                    width: parent.width - 48
                    height: parent.height - 200
                    spacing: 10
                }
                Label {
                    objectName: "lotteryActivityRecordEmpty"
                    anchors.centerIn: parent
                    text: "还没有刮奖记录"
                    fontSize: Theme.fontBody
                    color: Theme.textSoft
                    visible: false
                }
                GlossButton {
                    objectName: "lotteryActivityRecordCloseBtn"
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 18
                    width: 220
                    height: 88
                    tone: "blue"
                    text: "知道了"
                }
            }
        }
    }

    Template {
        objectName: "lotteryActivityItem"

        LotteryActivityItem {
        }
    }
    Template {
        objectName: "lotteryActivityRecordItem"

        Rectangle {
            width: 552
            height: 84
            radius: Theme.radiusSmall
            color: Theme.well
            border.color: Theme.wellEdge
            border.width: 2

            Picture {
                objectName: "icon"
                x: 14
                anchors.verticalCenter: parent.verticalCenter
                width: 64
                height: 64
            }
            Label {
                objectName: "count"
                x: 96
                anchors.verticalCenter: parent.verticalCenter
                text: "x1"
                fontSize: Theme.fontBody
                bold: true
                color: Theme.text
            }
            Label {
                objectName: "time"
                anchors.right: parent.right
                anchors.rightMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                text: ""
                fontSize: Theme.fontSmall
                color: Theme.textSoft
            }
        }
    }
}
