import QtQuick
import engine
import kit

// The dig's greeting: the puppy with its pickaxe on the beach, what the dig is about, and the start button, whose
// close starts the dig's tutorial.
Item {
    anchors.fill: parent

    Backdrop {
    }
    WindowFrame {
        objectName: "panel"
        anchors.centerIn: parent
        width: 640
        height: 820
        title: "沙滩挖宝"

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 10
            width: 560
            height: 300
            key: "Dig/notice"
        }
        Label {
            objectName: "seasonNoticeContent"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 330
            width: parent.width - 40
            text: "用挖宝镐挖开沙子，找齐每一关埋着的零食就能领奖！"
            fontSize: Theme.fontBody
            bold: true
            color: Theme.text
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
        }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 430
            width: parent.width - 60
            text: "在棋盘上生产物品有机会获得<color=#2f9c8f>挖宝镐</color>。"
            fontSize: Theme.fontSmall
            color: Theme.textSoft
            wrapMode: Text.Wrap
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
