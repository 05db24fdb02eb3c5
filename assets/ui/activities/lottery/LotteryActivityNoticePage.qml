import QtQuick
import engine
import kit

// The lottery's opening notice: what the tokens are for and where they come from. Its one button closes it.
Item {
    anchors.fill: parent

    Backdrop {
    }
    WindowFrame {
        objectName: "panel"
        anchors.centerIn: parent
        width: 640
        height: 800
        title: "海浪刮刮乐"

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 10
            width: 560
            height: 320
            key: "Lottery/notice"
        }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 350
            width: parent.width - 60
            text: "产出棋子时可能掉落音符代币\n一枚代币刮开一格\n刮出大奖，马上换新卡！"
            fontSize: Theme.fontBody
            bold: true
            color: Theme.text
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
        }
        GlossButton {
            objectName: "startBtn"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 10
            width: 280
            height: 104
            text: "开始"
        }
    }
}
