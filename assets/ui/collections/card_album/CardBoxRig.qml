import QtQuick
import engine

// The card box's rig: the box under its lid, with a burst behind that shows as it opens. The box's clips drop it in,
// rock it while it waits, and lift the lid off.
Item {
    width: 240
    height: 240

    Picture {
        objectName: "burst"
        anchors.centerIn: parent
        width: 300
        height: 300
        opacity: 0
        key: "Fx/burst"
    }
    Picture {
        objectName: "body"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        width: 220
        height: 150
        key: "CardBox/body"
    }
    Picture {
        objectName: "lid"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 40
        width: 236
        height: 90
        key: "CardBox/lid"
    }
}
