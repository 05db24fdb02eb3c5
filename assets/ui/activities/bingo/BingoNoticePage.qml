import QtQuick
import engine
import kit

// Bingo's notice: as the event begins, and once it is over. Its one button closes it.
Item {
    anchors.fill: parent

    Backdrop {
    }
    WindowFrame {
        objectName: "panel"
        anchors.centerIn: parent
        width: 640
        height: 780
        title: "缤纷宾果"

        Picture {
            objectName: "noticeFrame"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 10
            width: 560
            height: 320
            key: "Bingo/notice"
        }
        Label {
            objectName: "noticeContent"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 360
            width: parent.width - 60
            text: "在有限的时间内尽可能获得更多的奖励！"
            fontSize: Theme.fontBody
            bold: true
            color: Theme.text
            wrapMode: Text.Wrap
            balanced: true
            horizontalAlignment: Text.AlignHCenter
        }
        GlossButton {
            objectName: "noticeStartBtn"
            captionName: "noticeStartTxt"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 10
            width: 280
            height: 104
            text: "开始"
        }
    }
}
