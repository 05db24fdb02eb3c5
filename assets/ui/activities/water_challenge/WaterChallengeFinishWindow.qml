import QtQuick
import engine
import kit

// The challenge's result: the prize shared with the last swimmers in the race, or the diver sent back to the start.
Item {
    anchors.fill: parent

    Backdrop {
    }
    WindowFrame {
        objectName: "panel"
        anchors.centerIn: parent
        width: 640
        height: 760
        title: "挑战结果"

        Item {
            objectName: "success"
            visible: false
            anchors.horizontalCenter: parent.horizontalCenter
            y: 10
            width: 560
            height: 300

            Picture {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 0
                width: 300
                height: 240
                key: "WaterChallenge/prize"
            }
            Caption {
                objectName: "count"
                x: 390
                y: 190
                text: "x2"
                fontSize: Theme.fontTitle
            }
        }
        Item {
            objectName: "fail"
            visible: false
            anchors.horizontalCenter: parent.horizontalCenter
            y: 10
            width: 560
            height: 300

            Picture {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 0
                width: 300
                height: 240
                key: "WaterChallenge/lost"
            }
        }
        Label {
            objectName: "conclusion"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 330
            // The whole width: the winners' count is drawn larger and the line of the shared prize just fits.
            width: parent.width
            text: "很遗憾，你没能赢得本轮最终大奖！"
            fontSize: Theme.fontBody
            bold: true
            color: Theme.text
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
        }
        GlossButton {
            objectName: "finishBtn"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 10
            width: 280
            height: 104
            tone: "orange"
            text: "好的"
        }
    }
}
