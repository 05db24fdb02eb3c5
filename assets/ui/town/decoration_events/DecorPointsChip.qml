import QtQuick
import engine
import kit

// The running decoration event's points held, with its token, across the foot of its button on the board.
Rectangle {
    anchors.horizontalCenter: parent.horizontalCenter
    y: 34
    width: 104
    height: 32
    radius: 16
    color: Theme.chipFace
    border.color: Theme.chipEdge
    border.width: 2

    Picture {
        objectName: "eventPointBar"
        x: 1
        anchors.verticalCenter: parent.verticalCenter
        width: 30
        height: 30
        key: "Piece/2901"
    }
    Label {
        objectName: "eventPoint"
        x: 33
        anchors.verticalCenter: parent.verticalCenter
        text: "0"
        fontSize: Theme.fontMin
        bold: true
        color: Theme.text
    }
}
