import QtQuick
import engine
import kit

// The chest ladder's notice: at its start it invites the player up the ladder, after its end it says that what was
// left has been paid. Its one button closes it.
Item {
    anchors.fill: parent

    Backdrop {
    }
    WindowFrame {
        objectName: "panel"
        anchors.centerIn: parent
        width: 640
        height: 680
        title: "宝箱天梯"

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 10
            width: 560
            height: 320
            key: "ChestLadder/notice"
        }
        Label {
            objectName: "weekNoticeContent"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 352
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
            objectName: "startBtn"
            captionName: "startTxt"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 10
            width: 280
            height: 104
            text: "开始"
        }
    }
}
