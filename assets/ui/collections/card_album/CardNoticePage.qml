import QtQuick
import engine
import kit

// The album's notice: a new season begins, or (the same window) a season has ended with what was collected.
Item {
    anchors.fill: parent

    Backdrop {
    }
    WindowFrame {
        objectName: "panel"
        anchors.centerIn: parent
        width: 640
        height: 800
        title: "卡牌收藏"

        Item {
            objectName: "cardNoticeBg"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 10
            width: 560
            height: 320

            Picture {
                objectName: "cardNoticeStart"
                anchors.fill: parent
                key: "CardNotice/start"
            }
            Picture {
                objectName: "cardNoticeEnd"
                visible: false
                anchors.fill: parent
                key: "CardNotice/end"
            }
        }
        Label {
            objectName: "cardNoticeContent"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 350
            width: parent.width - 40
            text: "新赛季开启，收集卡牌获得奖励吧！"
            fontSize: Theme.fontBody
            bold: true
            color: Theme.text
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
        }
        GlossButton {
            objectName: "cardNoticeStartBtn"
            captionName: "cardNoticeStartTxt"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 10
            width: 280
            height: 104
            text: "开始"
        }
    }
}
