import QtQuick
import engine
import kit

// The key-and-treasure notice: before the first play it invites the player in, after the settlement it says that
// what was left has been paid. Its one button closes it.
Item {
    anchors.fill: parent

    Backdrop {
    }
    WindowFrame {
        objectName: "panel"
        anchors.centerIn: parent
        width: 640
        height: 660
        title: "海滩寻宝"

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 10
            width: 560
            height: 300
            key: "SaltFish/notice"
        }
        Label {
            objectName: "seasonNoticeContent"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 340
            width: parent.width - 40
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
            text: "开始吧"
        }
    }
}
