import QtQuick
import engine
import kit

// The card season's notice: a new season invites the player to collect; its one button closes it.
Item {
    anchors.fill: parent

    Backdrop {
    }
    WindowFrame {
        objectName: "panel"
        anchors.centerIn: parent
        width: 640
        height: 680
        title: "集卡赛季"

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 10
            width: 560
            height: 320
            key: "CardSeason/notice"
        }
        Label {
            objectName: "seasonNoticeContent"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 360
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
