import QtQuick
import engine
import kit

// The houseboat race: five boats on a stream that flows past, the player's boat red and the rivals' blue, each with
// its points; the finish line at the top, the time left, the rules and the prize. Over it the notice of the start and
// of a lost race, the win panel, the prize bubble and the rules, each a panel of its own.
Item {
    id: root

    anchors.fill: parent

    Backdrop {
    }
    WindowFrame {
        id: frame

        objectName: "panel"
        anchors.centerIn: parent
        width: 700
        height: 1280
        title: "房船竞速"

        Item {
            objectName: "go_content"
            anchors.fill: parent

            Item {
                id: water

                anchors.horizontalCenter: parent.horizontalCenter
                y: 0
                width: 620
                height: 900
                clip: true

                Picture {
                    objectName: "tran_water1"
                    x: 0
                    y: -82
                    width: 620
                    // A little taller than the step between the layers, so that no seam shows where they meet.
                    height: 1068
                    key: "HouseBoat/water"
                }
                Picture {
                    objectName: "tran_water2"
                    x: 0
                    y: -82 - 1064
                    width: 620
                    // A little taller than the step between the layers, so that no seam shows where they meet.
                    height: 1068
                    key: "HouseBoat/water"
                }
                Picture {
                    objectName: "go_endLine"
                    visible: false
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 96
                    width: 600
                    height: 60
                    key: "HouseBoat/finish"
                }
                // The start line; a boat's height above it is its place between the fewest and the most points.
                Picture {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 750
                    width: 600
                    height: 24
                    key: "HouseBoat/start"
                }
                Item {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 730
                    width: 0
                    height: 0

                    Repeater {
                        model: 5

                        Item {
                            id: boat

                            required property int index

                            objectName: "boat" + boat.index
                            x: boat.index * 120 - 240 - 55
                            y: -60
                            width: 110
                            height: 120

                            Skeleton {
                                objectName: "spine_boat"
                                anchors.fill: parent
                                skeleton: "HouseBoat"
                            }
                            // Below the boat, clear of the winner's crown above the leader.
                            Rectangle {
                                objectName: "tran_grade"
                                anchors.horizontalCenter: parent.horizontalCenter
                                y: 100
                                width: 76
                                height: 38
                                radius: 19
                                color: "#ffffff"
                                border.color: "#2a8ccb"
                                border.width: 3

                                Label {
                                    objectName: "tmp_num"
                                    anchors.centerIn: parent
                                    text: "0"
                                    fontSize: Theme.fontSmall
                                    bold: true
                                    color: Theme.text
                                }
                            }
                        }
                    }
                }
                Item {
                    objectName: "tran_nameParent"
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 856
                    width: 0
                    height: 0

                    Repeater {
                        model: ["我", "阿渔", "小潮", "海鸥", "贝贝"]

                        Caption {
                            required property string modelData

                            x: -width / 2
                            y: -height / 2
                            text: modelData
                            fontSize: Theme.fontSmall
                        }
                    }
                }
                // The winner's crown hangs above the finish, over the leading lane.
                Item {
                    y: -840
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 0
                    height: 900

                    Skeleton {
                        objectName: "spine_win"
                        visible: false
                        x: -55
                        y: 395
                        width: 110
                        height: 110
                        skeleton: "HouseBoatWin"
                    }
                }
                Item {
                    objectName: "tran_reward"
                    x: 400
                    y: 240
                    width: 0
                    height: 0
                }
                Item {
                    objectName: "tran_leftReward"
                    x: 220
                    y: 240
                    width: 0
                    height: 0
                }
            }
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 14
                width: 200
                height: 56
                radius: 28
                color: Theme.chipFace
                border.color: "#7fd0d8"
                border.width: 3

                Row {
                    anchors.centerIn: parent
                    spacing: 4

                    Picture {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 40
                        height: 40
                        key: "Icon/clock"
                    }
                    Label {
                        objectName: "tmp_minute"
                        anchors.verticalCenter: parent.verticalCenter
                        text: "60"
                        fontSize: Theme.fontBody
                        bold: true
                        color: Theme.text
                    }
                    Label {
                        anchors.verticalCenter: parent.verticalCenter
                        text: ":"
                        fontSize: Theme.fontBody
                        bold: true
                        color: Theme.text
                    }
                    Label {
                        objectName: "tmp_second"
                        anchors.verticalCenter: parent.verticalCenter
                        text: "00"
                        fontSize: Theme.fontBody
                        bold: true
                        color: Theme.text
                    }
                }
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 920
                spacing: 30

                GlossButton {
                    objectName: "btn_rule"
                    width: 200
                    height: 88
                    tone: "blue"
                    text: "规则"
                }
                TapArea {
                    objectName: "btn_reward"
                    width: 110
                    height: 96

                    Picture {
                        anchors.fill: parent
                        key: "HouseBoat/prize"
                    }
                }
            }
            GlossButton {
                objectName: "btn_open"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 10
                width: 300
                height: 100
                text: "去比赛"
            }
        }

        // The prize: a bubble over the leading boat, mirrored when that boat is on the right.
        TapArea {
            objectName: "go_rewardPage"
            visible: false
            anchors.fill: parent

            TapArea {
                objectName: "btn_rewardClose"
                anchors.fill: parent
            }
        }
        Item {
            objectName: "go_rewardContent"
            visible: false
            x: 0
            y: 0
            width: 300
            height: 150

            Picture {
                anchors.fill: parent
                key: "HouseBoat/bubble"
            }
            Row {
                anchors.centerIn: parent
                anchors.verticalCenterOffset: -8
                spacing: 10

                Picture {
                    width: 76
                    height: 76
                    key: "HouseBoat/pack"
                }
                Picture {
                    width: 76
                    height: 76
                    key: "Piece/2500"
                }
                Picture {
                    width: 76
                    height: 76
                    key: "Piece/4802"
                }
            }
        }

        TouchBlocker {
            objectName: "go_animMask"
            visible: false
            anchors.fill: parent
            color: "transparent"
        }
    }
    // Over the whole window, not only the frame: the notices and panels dim everything behind them.
    // The win: the prize, taken with one tap.
    Item {
        objectName: "houseBoatWin"
        visible: false
        anchors.fill: parent

        TouchBlocker {
            anchors.fill: parent
            color: Theme.dim
        }
        Card {
            objectName: "card"
            anchors.centerIn: parent
            width: 580
            height: 620

            Picture {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 20
                width: 360
                height: 260
                key: "HouseBoat/win"
            }
            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 296
                text: "恭喜你第一个冲过终点！"
                fontSize: Theme.fontHeading
                bold: true
                color: Theme.text
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 352
                spacing: 20

                Picture {
                    width: 96
                    height: 96
                    key: "HouseBoat/pack"
                }
                Picture {
                    width: 96
                    height: 96
                    key: "Piece/2500"
                }
                Picture {
                    width: 96
                    height: 96
                    key: "Piece/4802"
                }
            }
            GlossButton {
                objectName: "btn_gameOverReceive"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 20
                width: 260
                height: 96
                tone: "orange"
                text: "领取"
            }
        }
    }

    // The rules, shown step by step.
    Item {
        objectName: "rulesPage"
        visible: false
        anchors.fill: parent

        TouchBlocker {
            anchors.fill: parent
            color: Theme.dim
        }
        Card {
            objectName: "card"
            anchors.centerIn: parent
            width: 600
            height: 1000

            Repeater {
                model: ["在周末开赛，比赛持续1小时。", "完成房船订单，让你的船向前航行。", "比赛结束时领先的船赢得大奖！"]

                Item {
                    id: step

                    required property int index
                    required property string modelData

                    x: 20
                    y: 30 + step.index * 250
                    width: 560
                    height: 240

                    Row {
                        objectName: "rulePicture" + step.index
                        spacing: 16

                        Picture {
                            width: 170
                            height: 170
                            key: "HouseBoat/rule" + step.index
                        }
                        Label {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 360
                            text: step.modelData
                            fontSize: Theme.fontBody
                            bold: true
                            color: Theme.text
                            wrapMode: Text.Wrap
                        }
                    }
                    RulesArrow {
                        objectName: "ruleArrow" + step.index
                        visible: false
                        anchors.horizontalCenter: parent.horizontalCenter
                        anchors.horizontalCenterOffset: -180
                        y: 180
                    }
                }
            }
            Picture {
                objectName: "ruleFinal"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 780
                width: 120
                height: 90
                key: "HouseBoat/prize"
            }
            GlossButton {
                objectName: "btn_ruleClose"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 20
                width: 260
                height: 92
                tone: "blue"
                text: "知道了"
            }
        }
    }

    // The notice of the race's start, and of a race lost.
    Item {
        objectName: "houseBoatNotice"
        visible: false
        anchors.fill: parent

        TouchBlocker {
            anchors.fill: parent
            color: Theme.dim
        }
        Card {
            objectName: "card"
            anchors.centerIn: parent
            width: 600
            height: 760

            Picture {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 20
                width: 520
                height: 300
                key: "HouseBoat/notice"
            }
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 340
                width: 180
                height: 56
                radius: 28
                color: Theme.chipFace
                border.color: "#7fd0d8"
                border.width: 3

                Row {
                    anchors.centerIn: parent

                    Label {
                        objectName: "tmp_minute"
                        text: "60"
                        fontSize: Theme.fontBody
                        bold: true
                        color: Theme.text
                    }
                    Label {
                        text: ":"
                        fontSize: Theme.fontBody
                        bold: true
                        color: Theme.text
                    }
                    Label {
                        objectName: "tmp_second"
                        text: "00"
                        fontSize: Theme.fontBody
                        bold: true
                        color: Theme.text
                    }
                }
            }
            Label {
                objectName: "tmp_content"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 420
                width: 540
                text: "这是一场激烈的竞争，准备好开始，为胜利而战了吗？"
                fontSize: Theme.fontBody
                bold: true
                color: Theme.text
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
            }
            GlossButton {
                objectName: "btn_open"
                captionName: "tmp_btnContent"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 20
                width: 260
                height: 96
                text: "开始"
            }
            CloseButton {
                objectName: "btn_close"
                visible: false
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.rightMargin: -Theme.closeSize / 4
                anchors.topMargin: -Theme.closeSize / 4
            }
        }
    }
}
