import QtQuick
import engine
import kit

// The story task: who asks for it and what it is, what it costs and pays, and the day's road of tasks below.
Item {
    id: root

    anchors.fill: parent

    Backdrop {
    }
    WindowFrame {
        objectName: "panel"
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -80
        width: 660
        height: 720
        title: "小镇任务"

        Row {
            x: 10
            y: 20
            spacing: 24

            Picture {
                objectName: "taskHeadBox"
                width: 170
                height: 170
                key: "Story/headBox"

                Picture {
                    objectName: "taskCharacter"
                    anchors.centerIn: parent
                    width: 160
                    height: 160
                    key: "Portrait/Mira"
                }
            }
            Column {
                spacing: 14
                width: 380

                Label {
                    objectName: "taskTitle"
                    width: parent.width
                    text: "修好咖啡馆和它的招牌"
                    fontSize: 36
                    bold: true
                    color: Theme.text
                    wrapMode: Text.Wrap
                }
                Row {
                    spacing: 10

                    Picture {
                        width: 48
                        height: 48
                        key: "Icon/coin"
                    }
                    Label {
                        objectName: "taskCost"
                        text: "20"
                        fontSize: 36
                        bold: true
                        color: Theme.text
                    }
                }
            }
        }
        Label {
            x: 10
            y: 220
            text: "完成奖励"
            fontSize: 28
            color: Theme.textSoft
        }
        Row {
            x: 10
            y: 265
            spacing: 30

            Repeater {
                model: 3

                RewardSlot {
                    objectName: "taskReward"
                    picture: "Icon/energy"
                    amount: "x15"
                }
            }
        }
        GlossButton {
            objectName: "taskStartBtn"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 10
            width: 320
            height: 104
            tone: "green"
            text: "开始修缮"
        }
        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 10
            spacing: 8

            Label {
                objectName: "taskProgressText"
                anchors.horizontalCenter: parent.horizontalCenter
                text: "0/20"
                fontSize: 28
                bold: true
                color: Theme.alert
            }
            GlossButton {
                objectName: "taskDisableBtn"
                width: 320
                height: 96
                tone: "orange"
                text: "去赚金币"
            }
        }
    }
    Item {
        objectName: "taskProgressAni"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 150
        width: 660
        height: 170

        Rectangle {
            anchors.fill: parent
            radius: 30
            color: Theme.cream
            border.color: Theme.frame
            border.width: 6
        }
        // The day's number sits close between its words, however many digits it has.
        Row {
            x: 24
            y: 14
            spacing: 4

            Label {
                text: "第"
                fontSize: 28
                bold: true
                color: Theme.text
            }
            Label {
                objectName: "dayText"
                text: "1"
                fontSize: 28
                bold: true
                color: Theme.frameDark
            }
            Label {
                text: "天"
                fontSize: 28
                bold: true
                color: Theme.text
            }
        }
        ProgressBar {
            objectName: "taskProgress"
            x: 40
            y: 100
            width: 580
            height: 30
        }
        Row {
            objectName: "taskProgressPanel"
            x: 40
            y: 60
            width: 580
            spacing: 0

            Template {
                objectName: "taskProgressItem"

                Item {
                    width: 116
                    height: 100

                    // Inside its share's end, so that the last one stays within the bar's rounded end.
                    Picture {
                        objectName: "divide"
                        anchors.right: parent.right
                        anchors.rightMargin: 6
                        y: 30
                        width: 36
                        height: 36
                        key: "Icon/star"
                    }
                    Item {
                        objectName: "reward"
                        anchors.right: parent.right
                        y: -30
                        width: 64
                        height: 64

                        Picture {
                            objectName: "icon"
                            anchors.fill: parent
                        }
                    }
                }
            }
        }
    }
}
