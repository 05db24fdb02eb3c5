import QtQuick
import engine
import kit

// The day's tasks of a task season when they are new, and the tasks just finished when they are claimed; its button
// starts the day, or goes on to the points won.
Item {
    anchors.fill: parent

    Backdrop {
    }
    WindowFrame {
        objectName: "panel"
        anchors.centerIn: parent
        width: 690
        height: 1180
        title: "每日任务"

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 0
            width: 600
            height: 150
            key: "Season/tasks_banner"

            Caption {
                objectName: "seasonCompleteTitle"
                anchors.centerIn: parent
                text: "新任务已解锁！"
                fontSize: Theme.fontTitle
            }
        }
        ScrollList {
            objectName: "seasonCompleteScroll"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 164
            width: 630
            height: 730
            spacing: 8
        }
        GlossButton {
            objectName: "seasonCompleteBtn"
            captionName: "seasonCompleteTxt"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 10
            width: 280
            height: 104
            tone: "orange"
            text: "开始"
        }
    }
    Template {
        objectName: "seasonCompleteTask"

        SeasonTaskRow {
        }
    }
}
