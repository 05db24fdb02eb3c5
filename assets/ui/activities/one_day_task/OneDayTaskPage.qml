import QtQuick
import engine
import kit

// The one-day task's window: a banner with the time left, the steps done over all steps, and the steps still to
// reach, each with its reward and the coins earned towards it.
Item {
    anchors.fill: parent

    Backdrop {
    }
    WindowFrame {
        id: frame

        objectName: "panel"
        anchors.centerIn: parent
        width: 690
        // The frame closes under the steps still to reach, so that no empty well stands below the last of them.
        height: steps.y + steps.height + Theme.spacing + frame.chrome
        title: "一日任务"

        Rectangle {
            id: banner

            anchors.horizontalCenter: parent.horizontalCenter
            y: 4
            width: 610
            height: 240
            radius: Theme.radiusLarge
            color: "#c9ecff"
            border.color: "#7cc3ea"
            border.width: 4

            Picture {
                anchors.right: parent.right
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                width: 220
                height: 220
                key: "OneDay/banner"
            }
            Label {
                x: 22
                y: 20
                width: 350
                text: "今天赚到的每一枚金币都算数，达成目标就有奖励！"
                wrapMode: Text.WordWrap
                fontSize: Theme.fontBody
                bold: true
                color: Theme.text
            }
            CountdownChip {
                objectName: "oneDayTaskCountDown"
                x: 22
                y: 160
                text: "20时5分"
            }
        }
        Card {
            id: total

            anchors.horizontalCenter: parent.horizontalCenter
            y: banner.y + banner.height + 14
            width: 610
            height: 110

            Label {
                x: 20
                y: 34
                text: "已完成"
                fontSize: Theme.fontBody
                bold: true
                color: Theme.text
            }
            KitBar {
                objectName: "oneDayTaskProgress"
                x: 130
                y: 32
                width: 450
                height: 44
                value: 0.33
                tone: "orange"
            }
            Caption {
                objectName: "oneDayTaskProgressTxt"
                x: 130
                y: 34
                width: 450
                horizontalAlignment: Text.AlignHCenter
                text: "2/6"
                fontSize: Theme.fontBody
            }
        }
        ScrollList {
            id: steps

            objectName: "oneDayTaskPanel"
            anchors.horizontalCenter: parent.horizontalCenter
            y: total.y + total.height + 14
            width: 610
            height: Math.min(620, Math.max(steps.contentHeight, 100))
            spacing: 10

            Template {
                objectName: "oneDayTaskItem"

                OneDayTaskItem {
                }
            }
        }
    }
}
