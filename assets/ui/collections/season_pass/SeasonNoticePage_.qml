import QtQuick
import engine
import kit

// The season's notice: at its start it invites the player up the ladder; after its end it says that what was left
// has gone to the board's storage. Its one button closes it.
Item {
    anchors.fill: parent

    Backdrop {
    }
    WindowFrame {
        objectName: "panel"
        anchors.centerIn: parent
        width: 640
        height: 720
        title: "赛季通行证"

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 10
            width: 560
            height: 320
            key: "Season/notice"
        }
        Label {
            objectName: "seasonNoticeContent"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 350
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
            objectName: "btn_start"
            captionName: "seasonNoticeStartTxt"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 10
            width: 280
            height: 104
            text: "开始"
        }
    }
}
