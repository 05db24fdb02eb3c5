import QtQuick
import engine
import kit

// The treasure hunt's notice: as the hunt begins, and once it is over. Its one button closes it.
Item {
    anchors.fill: parent

    Backdrop {
    }
    WindowFrame {
        objectName: "panel"
        anchors.centerIn: parent
        width: 640
        height: 800
        title: "海湾寻宝"

        Picture {
            objectName: "treasureHuntNoticeFrame"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 10
            width: 560
            height: 320
            key: "TreasureHunt/notice"
        }
        Label {
            objectName: "treasureHuntNoticeCountDown"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 344
            text: "每周限时开启"
            fontSize: Theme.fontSmall
            bold: true
            color: Theme.textSoft
        }
        Label {
            objectName: "treasureHuntNoticeContent"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 390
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
            objectName: "treasureHuntNoticeStartBtn"
            captionName: "treasureHuntNoticeStartTxt"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 10
            width: 280
            height: 104
            text: "开始"
        }
    }
}
