import QtQuick
import engine
import kit

// The race's greeting: the fleet by the first island, three lines on how the race goes, and the start button.
Item {
    id: root

    anchors.fill: parent

    Backdrop {
    }
    WindowFrame {
        objectName: "panel"
        anchors.centerIn: parent
        width: 640
        // The picture, the three lines and the button, with no gap left under the lines.
        height: lines.y + lines.height + 260
        title: "海岛竞速"

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 8
            width: 560
            height: 320
            key: "Race/notice"
        }
        Column {
            id: lines

            anchors.horizontalCenter: parent.horizontalCenter
            y: 350
            width: 540
            spacing: 18

            Label {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: "五条小船同时出发，驶向远方的海岛！"
                fontSize: Theme.fontBody
                bold: true
            }
            Label {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: "在棋盘上合成物品，你的小船就会前进。"
                fontSize: Theme.fontBody
            }
            Label {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: "第一个到达的能拿到<color=#FB7A09>海岛宝藏</color>，驶过海岛还有通关奖励。"
                fontSize: Theme.fontBody
            }
        }
        GlossButton {
            objectName: "btn_start"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            width: 300
            height: 96
            tone: "orange"
            text: "出发!"
        }
    }
}
