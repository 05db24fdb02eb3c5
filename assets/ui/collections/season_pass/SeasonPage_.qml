import QtQuick
import engine
import kit

// The season page: the banner with the countdown, the rules and (in a ranking season) the rankings; the points
// towards the next step with the step for gems; the two bought lines' unlocks; the day's tasks in a task season; the
// ladder of steps, each a free line and two bought lines; the final reward; and the bubble of a line's rewards.
Item {
    id: root

    anchors.fill: parent

    Backdrop {
    }
    WindowFrame {
        objectName: "panel"
        anchors.centerIn: parent
        width: 720
        height: 1420
        title: "赛季通行证"

        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 4
            spacing: 10

            Picture {
                width: 660
                height: 170
                key: "Season/banner"

                CountdownChip {
                    objectName: "passportCountdown"
                    anchors.right: parent.right
                    anchors.rightMargin: 14
                    y: 12
                    text: "20日5时"
                }
                GlossButton {
                    objectName: "passportRulesBtn"
                    anchors.right: parent.right
                    anchors.rightMargin: 14
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 10
                    width: 120
                    height: 72
                    tone: "blue"
                    text: "规则"
                }
                GlossButton {
                    objectName: "passportRankBtn"
                    anchors.right: parent.right
                    anchors.rightMargin: 148
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 10
                    width: 140
                    height: 72
                    tone: "blue"
                    text: "排行榜"
                }
            }
            Card {
                width: 660
                height: 150

                Picture {
                    x: 14
                    y: 12
                    width: 100
                    height: 100
                    key: "Season/step_done"

                    Caption {
                        objectName: "passportProgressStep"
                        anchors.centerIn: parent
                        text: "1"
                        fontSize: Theme.fontTitle
                    }
                }
                Picture {
                    objectName: "passportProgressPoint"
                    x: 126
                    y: 18
                    width: 48
                    height: 48
                    key: "Season/point_1"
                }
                KitBar {
                    objectName: "passportProgress"
                    x: 180
                    y: 22
                    width: 270
                    tone: "blue"
                }
                Caption {
                    objectName: "passportProgressTxt"
                    x: 180
                    y: 26
                    width: 270
                    horizontalAlignment: Text.AlignHCenter
                    text: "0/20"
                    fontSize: Theme.fontSmall
                }
                // The way along the whole ladder, to the prize of its last step.
                KitBar {
                    objectName: "passportRewardProgress"
                    x: 130
                    y: 92
                    width: 270
                    height: 26
                    tone: "orange"
                }
                Picture {
                    x: 406
                    y: 81
                    width: 48
                    height: 48
                    key: "Season/final"
                }
                Item {
                    x: 466
                    y: 22
                    width: 180
                    height: 96

                    GlossButton {
                        objectName: "passportUpgradeBtn"
                        anchors.fill: parent
                        tone: "orange"
                        fontSize: Theme.fontBody
                        text: "<sprite=0>200 升级"
                    }
                }
            }
            Row {
                spacing: 20

                Item {
                    width: 320
                    height: 92

                    GlossButton {
                        objectName: "passportUnlockBtn"
                        anchors.fill: parent
                        fontSize: Theme.fontBody
                        text: "解锁通行证"
                    }
                }
                Item {
                    width: 320
                    height: 92

                    GlossButton {
                        objectName: "passportUnlockBtn"
                        anchors.fill: parent
                        fontSize: Theme.fontBody
                        text: "解锁豪华通行证"
                    }
                }
            }
            Card {
                id: taskBox

                // Set with the box's showing, and read by the ladder's height while the page is still built hidden.
                property bool taskSeason: false

                objectName: "seasonTaskBox"
                width: 660
                height: 270
                tone: "blue"

                ScrollList {
                    objectName: "seasonTaskScroll"
                    anchors.fill: parent
                    anchors.margins: 10
                    spacing: 8
                }
            }
            Item {
                width: 660
                height: 24

                Row {
                    x: 120
                    spacing: 12

                    Repeater {
                        model: ["免费", "通行证", "豪华"]

                        Label {
                            required property string modelData

                            width: 166
                            horizontalAlignment: Text.AlignHCenter
                            text: modelData
                            fontSize: Theme.fontMin
                            bold: true
                            color: Theme.text
                        }
                    }
                }
            }
            Item {
                width: 660
                height: taskBox.taskSeason ? 390 : 670
                clip: true

                ScrollList {
                    objectName: "passportScroll"
                    anchors.fill: parent
                    spacing: 10

                    Item {
                        width: 1
                        height: 1
                    }
                }
            }
        }
        Card {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 6
            width: 660
            height: 110

            Picture {
                x: 14
                anchors.verticalCenter: parent.verticalCenter
                width: 96
                height: 96
                key: "Season/final"
            }
            Label {
                x: 122
                anchors.verticalCenter: parent.verticalCenter
                text: "满级大奖"
                fontSize: Theme.fontHeading
                bold: true
                color: Theme.text
            }
            RewardRow {
                objectName: "seasonFinalPrice"
                x: 270
                anchors.verticalCenter: parent.verticalCenter
                spacing: 6
                iconSize: 56
                amountSize: Theme.fontMin
                samples: [["Piece/2500", "x1"], ["Piece/2700", "x1"], ["Piece/3601", "x100"]]
            }
            GlossButton {
                objectName: "seasonFinalBtn"
                visible: false
                anchors.right: parent.right
                anchors.rightMargin: 14
                anchors.verticalCenter: parent.verticalCenter
                width: 140
                height: 80
                tone: "orange"
                text: "领取"
            }
        }
    }
    // A line's rewards in a bubble, built the first time it shows.
    TapArea {
        objectName: "passportDetailBubble"
        visible: false
        anchors.fill: parent
    }
    Template {
        objectName: "passportDetailTemplate"

        Rectangle {
            x: 200
            y: 600
            width: 360
            height: 130
            radius: Theme.radius
            color: Theme.cream
            border.color: Theme.orange.face
            border.width: 4

            Row {
                anchors.centerIn: parent
                spacing: 10

                Repeater {
                    model: 4

                    TapArea {
                        objectName: "passportDetailIcons"
                        width: 76
                        height: 100

                        Picture {
                            objectName: "icon"
                            anchors.centerIn: parent
                            width: 72
                            height: 72
                            key: "Piece/3601"
                        }
                    }
                }
            }
        }
    }
    // A step's place in the ladder, of a row's size, which its row fills once built.
    Template {
        objectName: "seasonSlot"

        Item {
            width: 650
            height: 150
        }
    }
    Template {
        objectName: "seasonItem"

        Card {
            width: 650
            height: 150

            Picture {
                objectName: "rank"
                x: 8
                y: 25
                width: 100
                height: 100
                key: "Season/step"

                Caption {
                    objectName: "rankTxt"
                    anchors.centerIn: parent
                    text: "1"
                    fontSize: Theme.fontHeading
                }
            }
            Row {
                x: 116
                anchors.verticalCenter: parent.verticalCenter
                spacing: 12

                Repeater {
                    model: 3

                    Rectangle {
                        id: line

                        required property int index

                        objectName: "line"
                        width: 166
                        height: 132
                        radius: Theme.radius
                        color: line.index === 0 ? Theme.disc : (line.index === 1 ? Theme.discBlue : "#f3dcff")
                        border.color: Theme.cardLip
                        border.width: 3

                        TapArea {
                            objectName: "detailBtn"
                            anchors.horizontalCenter: parent.horizontalCenter
                            y: 4
                            width: 140
                            height: 66

                            Row {
                                anchors.centerIn: parent
                                spacing: 2

                                Repeater {
                                    model: 2

                                    Picture {
                                        objectName: "icon"
                                        width: 62
                                        height: 62
                                        key: "Piece/3601"
                                    }
                                }
                            }
                        }
                        Caption {
                            objectName: "num"
                            visible: false
                            x: 8
                            y: 4
                            text: "x1"
                            fontSize: Theme.fontMin
                        }
                        // The claim button is made the first time the line can be claimed: most lines never
                        // show it.
                        Loader {
                            objectName: "receiveSlot"
                            active: false
                            anchors.horizontalCenter: parent.horizontalCenter
                            anchors.bottom: parent.bottom
                            anchors.bottomMargin: 4
                            width: 130
                            height: 64

                            sourceComponent: GlossButton {
                                objectName: "receiveBtn"
                                fontSize: Theme.fontSmall
                                tone: "orange"
                                text: "领取"
                            }
                        }
                        Rectangle {
                            objectName: "mask"
                            anchors.fill: parent
                            radius: Theme.radius
                            color: "#77ffffff"
                        }
                        Picture {
                            objectName: "check"
                            visible: false
                            anchors.horizontalCenter: parent.horizontalCenter
                            anchors.bottom: parent.bottom
                            anchors.bottomMargin: 2
                            width: 60
                            height: 60
                            key: "Season/check"
                        }
                        Picture {
                            objectName: "lockIcon"
                            visible: line.index > 0
                            anchors.right: parent.right
                            anchors.top: parent.top
                            anchors.margins: -6
                            width: 44
                            height: 44
                            key: "Season/lock"
                        }
                    }
                }
            }
        }
    }
    Template {
        objectName: "seasonTask"

        SeasonTaskRow {
        }
    }
}
