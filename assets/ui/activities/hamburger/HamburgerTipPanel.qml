import QtQuick
import engine
import kit

// The burger stand's hint: which burgers can be used in the current round.
Item {
    anchors.fill: parent

    TapArea {
        anchors.fill: parent

        Rectangle {
            anchors.fill: parent
            radius: Theme.radius
            color: Theme.dim
        }
    }
    Card {
        anchors.centerIn: parent
        width: 560
        height: 460

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 20
            width: 150
            height: 150
            key: "Hamburger/tip"
        }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 186
            width: parent.width - 60
            text: "汉堡要升到当前轮次的等级才能使用，最高级的汉堡随时都能使用。"
            fontSize: Theme.fontBody
            bold: true
            color: Theme.text
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
        }
        GlossButton {
            objectName: "hamburgTipCloseBtn"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 22
            width: 220
            height: 88
            tone: "blue"
            text: "知道了"
        }
    }
}
