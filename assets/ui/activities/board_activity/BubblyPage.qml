import QtQuick
import engine
import kit

// The bubble activity's window: the group of the current stage as a picture that fills up as its rows are claimed,
// the group's reward items with their claimed marks, the current row's progress and rewards, the countdown, the
// start button, the tip shown when it does not run, and the rules sub-page.
Item {
    id: root

    anchors.fill: parent

    Backdrop {
    }
    WindowFrame {
        objectName: "panel"
        anchors.centerIn: parent
        width: 710
        height: 1080
        title: "泡泡乐"

        Item {
            id: top

            anchors.horizontalCenter: parent.horizontalCenter
            width: 630
            height: 70

            Label {
                objectName: "tmp_level"
                anchors.verticalCenter: parent.verticalCenter
                text: "阶段 1"
                fontSize: Theme.fontHeading
                bold: true
                color: Theme.text
            }
            CountdownChip {
                objectName: "tmp_time"
                anchors.right: rules.left
                anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                text: "2日5时"
            }
            GlossButton {
                id: rules

                objectName: "btn_rule"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: 110
                height: 64
                tone: "blue"
                text: "规则"
                fontSize: Theme.fontBody
            }
        }
        Rectangle {
            id: stages

            anchors.horizontalCenter: parent.horizontalCenter
            y: top.height + 10
            width: 630
            height: 470
            radius: Theme.radiusLarge
            color: "#d6f1ff"
            border.color: "#8fcdf0"
            border.width: 4

            Item {
                objectName: "bubblyStage"
                anchors.fill: parent

                Picture {
                    objectName: "img_bg"
                    visible: true
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 6
                    width: 600
                    height: 300
                    key: "Bubbly/bg_0_0"
                    Row {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 314
                        spacing: 14

                        BubblyRewardItem {
                        }
                        BubblyRewardItem {
                        }
                        BubblyRewardItem {
                        }
                    }
                }
                Picture {
                    objectName: "sprs_bg"
                    visible: false
                    key: "Bubbly/bg_0_0"
                }
                Picture {
                    objectName: "sprs_bg"
                    visible: false
                    key: "Bubbly/bg_0_1"
                }
                Picture {
                    objectName: "sprs_bg"
                    visible: false
                    key: "Bubbly/bg_0_2"
                }
                Picture {
                    objectName: "sprs_bg"
                    visible: false
                    key: "Bubbly/bg_0_3"
                }
            }
            Item {
                objectName: "bubblyStage"
                anchors.fill: parent

                Picture {
                    objectName: "img_bg"
                    visible: false
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 6
                    width: 600
                    height: 300
                    key: "Bubbly/bg_1_0"
                    Row {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 314
                        spacing: 14

                        BubblyRewardItem {
                        }
                        BubblyRewardItem {
                        }
                        BubblyRewardItem {
                        }
                    }
                }
                Picture {
                    objectName: "sprs_bg"
                    visible: false
                    key: "Bubbly/bg_1_0"
                }
                Picture {
                    objectName: "sprs_bg"
                    visible: false
                    key: "Bubbly/bg_1_1"
                }
                Picture {
                    objectName: "sprs_bg"
                    visible: false
                    key: "Bubbly/bg_1_2"
                }
                Picture {
                    objectName: "sprs_bg"
                    visible: false
                    key: "Bubbly/bg_1_3"
                }
            }
            Item {
                objectName: "bubblyStage"
                anchors.fill: parent

                Picture {
                    objectName: "img_bg"
                    visible: false
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 6
                    width: 600
                    height: 300
                    key: "Bubbly/bg_2_0"
                    Row {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 314
                        spacing: 14

                        BubblyRewardItem {
                        }
                        BubblyRewardItem {
                        }
                        BubblyRewardItem {
                        }
                        BubblyRewardItem {
                        }
                    }
                }
                Picture {
                    objectName: "sprs_bg"
                    visible: false
                    key: "Bubbly/bg_2_0"
                }
                Picture {
                    objectName: "sprs_bg"
                    visible: false
                    key: "Bubbly/bg_2_1"
                }
                Picture {
                    objectName: "sprs_bg"
                    visible: false
                    key: "Bubbly/bg_2_2"
                }
                Picture {
                    objectName: "sprs_bg"
                    visible: false
                    key: "Bubbly/bg_2_3"
                }
                Picture {
                    objectName: "sprs_bg"
                    visible: false
                    key: "Bubbly/bg_2_4"
                }
            }
        }
        Card {
            id: current

            anchors.horizontalCenter: parent.horizontalCenter
            y: stages.y + stages.height + 14
            width: 630
            height: 200

            Label {
                x: 22
                y: 14
                text: "收集泡泡，打开活动页面领取奖励"
                fontSize: Theme.fontBody
                bold: true
                color: Theme.text
            }
            KitBar {
                objectName: "slider_level"
                x: 22
                y: 64
                width: 340
                height: 44
                value: 0.4
                tone: "blue"
            }
            Caption {
                objectName: "tmp_progress"
                x: 22
                y: 66
                width: 340
                horizontalAlignment: Text.AlignHCenter
                text: "4/10"
                fontSize: Theme.fontBody
            }
            Row {
                objectName: "img_rewards"
                x: 390
                y: 50
                spacing: 8

                Picture {
                    width: 68
                    height: 68
                    key: "Piece/3600"
                }
                Picture {
                    width: 68
                    height: 68
                    visible: false
                }
                Picture {
                    width: 68
                    height: 68
                    visible: false
                }
            }
            Rectangle {
                visible: false
                x: 22
                y: 130
                width: 586
                height: 60
                radius: 30
                color: Theme.well

                Caption {
                    objectName: "tmp_tip"
                    anchors.centerIn: parent
                    text: "活动结束"
                    fontSize: Theme.fontCaption
                }
            }
        }
        GlossButton {
            objectName: "btn_open"
            anchors.horizontalCenter: parent.horizontalCenter
            y: current.y + current.height + 24
            width: 300
            height: Theme.buttonHeight
            tone: "green"
            text: "去合成"
        }
    }
    RulesPanel {
        objectName: "rulesPage"
        closeName: "btn_ruleClose"
        title: "活动规则"
        rows: 4
        visible: false

        RulesStep {
            objectName: "step1"
            row: 0
            key: "Piece/6500"
            text: "活动期间合成物品，有机会冒出泡泡"
        }
        RulesArrow {
            objectName: "arrow1"
            row: 0
        }
        RulesStep {
            objectName: "step2"
            row: 1
            key: "Hud/activity_Bubbly"
            text: "点击棋盘上的泡泡，收集进度"
        }
        RulesArrow {
            objectName: "arrow2"
            row: 1
        }
        RulesStep {
            objectName: "step3"
            row: 2
            key: "Bubbly/bg_0_3"
            text: "打开活动页面，每次领取一个阶段的奖励"
        }
        RulesArrow {
            objectName: "arrow3"
            row: 2
        }
        RulesStep {
            objectName: "step4"
            row: 3
            key: "Piece/3601"
            text: "集齐一组奖励，画面就会焕然一新"
        }
    }
}
