import QtQuick
import engine
import kit

// The album's close: what was still waiting in it, and what its leftover boxes and spare cards became.
Item {
    anchors.fill: parent

    Backdrop {
    }
    WindowFrame {
        objectName: "panel"
        anchors.centerIn: parent
        width: 660
        height: 880
        title: "卡牌收藏结束"

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 10
            width: 560
            height: 300
            key: "CardNotice/end"
        }
        Label {
            objectName: "cardNoticeContent"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 330
            width: parent.width - 40
            text: "您未领取的奖励将进行发放，包含钻石<color=#ED9903>x0</color>、体力<color=#ED9903>x0</color>、棋子挑选箱<color=#ED9903>x0</color>。您当前剩余未使用的卡牌礼盒、卡牌碎片和重复的卡牌将转化成金币<color=#ED9903>x0</color>、体力<color=#ED9903>x0</color>"
            fontSize: Theme.fontBody
            bold: true
            color: Theme.text
            wrapMode: Text.Wrap
            lineHeight: 1.2
        }
        GlossButton {
            objectName: "cardNoticeStartBtn"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 10
            width: 280
            height: 104
            text: "知道了"
        }
    }
}
