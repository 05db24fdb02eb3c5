import QtQuick
import engine
import kit

// Over the login screen when the backend could not be reached: a short word and the button that tries again.
Item {
    anchors.fill: parent

    Backdrop {
    }
    Rectangle {
        anchors.centerIn: parent
        width: 620
        height: 460
        radius: Theme.radiusFrame
        color: Theme.cream
        border.color: Theme.frame
        border.width: Theme.frameWidth

        Ribbon {
            anchors.horizontalCenter: parent.horizontalCenter
            y: -height / 2
            text: "连接失败"
        }
        Label {
            objectName: "message"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: Theme.padding * 2
            anchors.topMargin: Theme.ribbonHeight
            text: "暂时连不上贝壳湾，\n请检查网络后重试。"
            fontSize: Theme.fontBody
            color: Theme.text
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        GlossButton {
            objectName: "retryBtn"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Theme.padding * 2
            tone: "green"
            text: "重试"
        }
    }
}
