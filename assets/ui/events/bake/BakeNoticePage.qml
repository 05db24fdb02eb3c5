import QtQuick
import engine
import kit

// The bake event's notice: a warm oven picture and one line, the welcome at the start or the word that it is over.
Item {
    id: root

    anchors.fill: parent

    Backdrop {
    }
    WindowFrame {
        objectName: "panel"
        anchors.centerIn: parent
        width: 640
        height: 760
        title: "创意烘焙"

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 10
            width: 320
            height: 320
            radius: 160
            color: "#ffd9a6"
            border.color: Theme.frame
            border.width: 6
        }
        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 30
            width: 280
            height: 280
            key: "Bake/notice"
        }
        Label {
            objectName: "seasonNoticeContent"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 370
            width: 520
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: "和庞师傅一起开启创意烘焙之旅"
            fontSize: Theme.fontBody
            color: Theme.text
        }
        GlossButton {
            objectName: "btn_start"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            width: 280
            height: 96
            tone: "orange"
            captionName: "seasonNoticeStartTxt"
            text: "开始吧"
        }
    }
}
