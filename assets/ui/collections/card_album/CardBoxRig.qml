import QtQuick
import engine

// The card box's rig: the box under its lid, with a burst behind that shows as it opens. The box's clips drop it in,
// rock it while it waits, and lift the lid off. It is as large as the reveal's skeleton that holds it.
Item {
    width: 340
    height: 340

    Picture {
        objectName: "burst"
        anchors.centerIn: parent
        width: 420
        height: 420
        opacity: 0
        key: "Fx/burst"
    }
    Picture {
        objectName: "body"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        width: 300
        height: 205
        key: "CardBox/body"
    }
    Picture {
        objectName: "lid"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 70
        width: 322
        height: 123
        key: "CardBox/lid"
    }
}
