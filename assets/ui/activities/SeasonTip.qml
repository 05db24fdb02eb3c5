import QtQuick
import engine
import kit

// One season tip on the board: a bubble in the task's colour with the task's picture (or a customer's head for the
// orders) over the new progress ("300/500"), as wide as the board's event column. Hidden until a task counts.
Item {
    id: root

    property color face: Theme.frame

    visible: false
    width: 124
    height: 92

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: root.face
        border.color: Theme.white
        border.width: 3
    }
    Picture {
        objectName: "icon"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 4
        width: 48
        height: 48
    }
    Picture {
        objectName: "head"
        visible: false
        anchors.horizontalCenter: parent.horizontalCenter
        y: 4
        width: 48
        height: 48
        key: "Icon/avatar"
    }
    Caption {
        objectName: "progress"
        x: 4
        y: 54
        width: parent.width - 8
        horizontalAlignment: Text.AlignHCenter
        text: "0/1"
        fontSize: Theme.fontMin
    }
}
