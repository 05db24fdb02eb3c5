import QtQuick
import engine
import kit

// The floor tower's notice: as the tower opens, and before the week's start with the time still to go. Its one
// button closes it.
Item {
    anchors.fill: parent

    Backdrop {
    }
    WindowFrame {
        objectName: "panel"
        anchors.centerIn: parent
        width: 640
        height: 800
        title: "海湾高塔"

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 10
            width: 560
            height: 320
            key: "Floor/notice"
        }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 350
            width: parent.width - 60
            text: "收集猫玩具登上高塔，层层都有奖励！"
            fontSize: Theme.fontBody
            bold: true
            color: Theme.text
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
        }
        Item {
            objectName: "floorNoticeFrame"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 450
            width: 420
            height: 64
            visible: false

            Label {
                anchors.verticalCenter: parent.verticalCenter
                text: "距开始"
                fontSize: Theme.fontBody
                bold: true
                color: Theme.textSoft
            }
            CountdownChip {
                objectName: "floorNoticeCountDown"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: "1天2时"
            }
        }
        GlossButton {
            objectName: "floorNoticeStartBtn"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 10
            width: 280
            height: 104
            text: "开始"
        }
    }
}
