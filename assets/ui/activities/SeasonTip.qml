import QtQuick
import engine
import kit

// One season tip on the board: a bubble in the task's colour with the task's picture (or a customer's head for the
// orders) and the new progress ("300/500"). Hidden until a task counts.
Item {
    id: root

    property color face: Theme.frame

    visible: false
    width: 150
    height: 64

    Rectangle {
        anchors.fill: parent
        radius: 32
        color: root.face
        border.color: Theme.white
        border.width: 3
    }
    Picture {
        objectName: "icon"
        x: 6
        anchors.verticalCenter: parent.verticalCenter
        width: 52
        height: 52
    }
    Picture {
        objectName: "head"
        visible: false
        x: 6
        anchors.verticalCenter: parent.verticalCenter
        width: 52
        height: 52
        key: "Icon/avatar"
    }
    Caption {
        objectName: "progress"
        x: 60
        width: parent.width - 66
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: Text.AlignHCenter
        text: "0/1"
        fontSize: Theme.fontMin
    }
}
