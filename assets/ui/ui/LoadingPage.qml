import QtQuick
import engine
import kit

// The loading overlay with its turning spinner, and the clear block that swallows every touch during animations and
// network waits. Both cover the whole screen and stay above everything else.
Item {
    anchors.fill: parent

    TouchBlocker {
        objectName: "loadingPage"
        anchors.fill: parent
        visible: false
        color: "#66201208"

        Picture {
            objectName: "loadingCircle"
            anchors.centerIn: parent
            width: 140
            height: 140
            key: "Hud/loading"
        }
        Caption {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: parent.verticalCenter
            anchors.topMargin: 100
            text: "加载中…"
            fontSize: Theme.fontBody
        }
    }
    TouchBlocker {
        objectName: "blockPage"
        anchors.fill: parent
        visible: false
    }
}
