import QtQuick
import engine
import kit

// The ad stand-in's video: a screen that says it is simulated and counts down. Closing it early gives no reward.
Item {
    id: root

    anchors.fill: parent

    TouchBlocker {
        anchors.fill: parent
        color: "#203040"
    }
    Column {
        anchors.centerIn: parent
        spacing: Theme.padding

        Picture {
            objectName: "adIcon"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 200
            height: 200
            key: "Icon/video"
        }
        Label {
            objectName: "adTitle"
            anchors.horizontalCenter: parent.horizontalCenter
            text: "模拟广告"
            fontSize: Theme.fontBig
            bold: true
            color: Theme.white
        }
        Label {
            objectName: "adNote"
            anchors.horizontalCenter: parent.horizontalCenter
            text: "这是一段本地模拟的广告视频"
            fontSize: Theme.fontBody
            color: Theme.white
        }
        Label {
            objectName: "adCountdown"
            anchors.horizontalCenter: parent.horizontalCenter
            text: "5"
            fontSize: Theme.fontTitle
            bold: true
            color: Theme.white
        }
    }
    GlossButton {
        objectName: "adCloseBtn"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 40
        width: 200
        height: 88
        tone: "red"
        text: "关闭"
    }
}
