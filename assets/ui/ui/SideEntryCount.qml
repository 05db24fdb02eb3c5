import QtQuick
import engine
import kit

// A count across the foot of a side button's picture ("3/81"), above its countdown. The game writes `count`.
Rectangle {
    anchors.horizontalCenter: parent.horizontalCenter
    y: 70
    width: 96
    height: 32
    radius: 16
    color: Theme.chipFace
    border.color: Theme.chipEdge
    border.width: 2

    Label {
        objectName: "count"
        anchors.centerIn: parent
        text: ""
        fontSize: Theme.fontMin
        bold: true
        color: Theme.text
    }
}
