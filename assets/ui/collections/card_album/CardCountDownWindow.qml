import QtQuick
import engine
import kit

// The album's last day: the time that is left to fill it.
Item {
    anchors.fill: parent

    Backdrop {
    }
    WindowFrame {
        objectName: "panel"
        anchors.centerIn: parent
        width: 620
        height: 720
        title: "最后一天"

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 10
            width: 520
            height: 280
            key: "CardNotice/countdown"
        }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 310
            width: parent.width - 40
            text: "卡牌收藏即将结束，抓紧时间集齐卡组吧！"
            fontSize: Theme.fontBody
            bold: true
            color: Theme.text
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
        }
        CountdownChip {
            objectName: "cardNoticeCountDow"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 410
            text: "23时59分"
        }
        GlossButton {
            objectName: "cardNoticeStartBtn"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 10
            width: 280
            height: 104
            text: "去收集"
        }
    }
}
