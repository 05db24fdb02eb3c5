import QtQuick
import engine
import kit

// The fishing passport: the banner with the countdown and the rules, the points towards the next step with the
// early step for gems, the two paid lines' unlocks, the ladder of steps (each a free line and two paid lines) and the
// final reward.
Item {
    id: root

    anchors.fill: parent

    Backdrop {
    }
    EventFrame {
        title: "渔港通行证"

        EventBanner {
            id: banner

            height: 180
            key: "Fish/pass_banner"
            countdownY: 12
            ruleY: 98
            ruleName: "passportRulesBtn"
        }
        Card {
            id: progress

            anchors.horizontalCenter: parent.horizontalCenter
            y: banner.y + banner.height + 10
            width: 640
            height: 170

            Picture {
                x: 14
                y: 14
                width: 96
                height: 96
                key: "Fish/step_done"

                Caption {
                    objectName: "passportProgressStep"
                    anchors.centerIn: parent
                    text: "1"
                    fontSize: Theme.fontHeading
                }
            }
            KitBar {
                objectName: "passportProgress"
                x: 124
                y: 26
                width: 300
                tone: "blue"
            }
            Caption {
                objectName: "passportProgressTxt"
                x: 124
                y: 30
                width: 300
                horizontalAlignment: Text.AlignHCenter
                text: "0/20"
                fontSize: Theme.fontSmall
            }
            // The way along the whole ladder, to the final reward.
            KitBar {
                objectName: "passportRewardProgress"
                x: 124
                y: 110
                width: 252
                height: 30
                tone: "orange"
            }
            Picture {
                x: 382
                y: 101
                width: 48
                height: 48
                key: "Fish/final"
            }
            Item {
                x: 440
                y: 20
                width: 186
                height: 96

                GlossButton {
                    objectName: "passportUpgradeBtn"
                    anchors.fill: parent
                    tone: "orange"
                    fontSize: Theme.fontBody
                    text: "提前解锁"
                }
            }
        }
        Row {
            id: unlocks

            anchors.horizontalCenter: parent.horizontalCenter
            y: progress.y + progress.height + 10
            spacing: 20

            GlossButton {
                objectName: "passportUnlockBtn"
                width: 300
                height: 88
                fontSize: Theme.fontBody
                text: "解锁通行证"
            }
            GlossButton {
                objectName: "passportUnlockBtn"
                width: 300
                height: 88
                fontSize: Theme.fontBody
                text: "解锁豪华版"
            }
        }
        Item {
            objectName: "go_seasonContent"
            anchors.horizontalCenter: parent.horizontalCenter
            y: unlocks.y + unlocks.height + 10
            width: 640
            height: 470
            clip: true

            ScrollList {
                objectName: "passportScroll"
                anchors.fill: parent
                spacing: 10
            }
        }
        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 6
            width: 640
            height: 130

            Card {
                anchors.fill: parent

                Picture {
                    x: 14
                    anchors.verticalCenter: parent.verticalCenter
                    width: 110
                    height: 110
                    key: "Fish/final"
                }
                Label {
                    x: 140
                    anchors.verticalCenter: parent.verticalCenter
                    text: "最终大奖"
                    fontSize: Theme.fontHeading
                    bold: true
                    color: Theme.text
                }
                GlossButton {
                    objectName: "seasonFinalBtn"
                    visible: false
                    anchors.right: parent.right
                    anchors.rightMargin: 14
                    anchors.verticalCenter: parent.verticalCenter
                    width: 200
                    height: 88
                    tone: "orange"
                    text: "领取"
                }
            }
        }
        Picture {
            objectName: "stepCompleted"
            visible: false
            key: "Fish/step_done"
        }
    }
    Template {
        objectName: "seasonItem"

        Card {
            width: 620
            height: 150

            Item {
                objectName: "stepAnchor"
                x: 8
                y: 27
                width: 96
                height: 96
            }
            Row {
                x: 112
                anchors.verticalCenter: parent.verticalCenter
                spacing: 10

                Repeater {
                    model: 3

                    Rectangle {
                        id: line

                        required property int index

                        objectName: "line"
                        width: 156
                        height: 130
                        radius: Theme.radius
                        color: line.index === 0 ? Theme.disc : Theme.discBlue
                        border.color: Theme.cardLip
                        border.width: 3

                        Picture {
                            objectName: "icon"
                            anchors.horizontalCenter: parent.horizontalCenter
                            y: 4
                            width: 60
                            height: 60

                            TapArea {
                                objectName: "detailIcon"
                                visible: false
                                anchors.fill: parent
                            }
                        }
                        Caption {
                            objectName: "num"
                            visible: false
                            x: 100
                            y: 30
                            text: "x1"
                            fontSize: Theme.fontMin
                        }
                        GlossButton {
                            objectName: "receiveBtn"
                            visible: false
                            anchors.horizontalCenter: parent.horizontalCenter
                            anchors.bottom: parent.bottom
                            anchors.bottomMargin: 4
                            width: 120
                            height: 64
                            fontSize: Theme.fontSmall
                            tone: "orange"
                            text: "领取"
                        }
                        Rectangle {
                            objectName: "mask"
                            anchors.fill: parent
                            radius: Theme.radius
                            color: "#66ffffff"
                        }
                        Picture {
                            objectName: "check"
                            visible: false
                            anchors.centerIn: parent
                            width: 64
                            height: 64
                            key: "Fish/check"
                        }
                        Picture {
                            objectName: "lockIcon"
                            visible: line.index > 0
                            // At the left: the amount stands at the right of the reward.
                            anchors.left: parent.left
                            anchors.top: parent.top
                            width: 44
                            height: 44
                            key: "Fish/lock"
                        }
                    }
                }
            }
        }
    }
    Template {
        objectName: "passportStep"

        Picture {
            objectName: "bg"
            width: 96
            height: 96
            key: "Fish/step"

            Caption {
                objectName: "num"
                anchors.centerIn: parent
                text: "1"
                fontSize: Theme.fontHeading
            }
        }
    }
}
