import QtQuick
import engine

// The small "i" at the top right of a reward cell, which opens the detail of a board piece; hidden until the game
// shows it for a piece. The game finds it as `info`.
TapArea {
    objectName: "info"
    visible: false
    anchors.right: parent.right
    anchors.rightMargin: -20
    y: -8
    width: 64
    height: 64

    Rectangle {
        anchors.centerIn: parent
        width: 36
        height: 36
        radius: 18
        color: Theme.blue.face
        border.color: Theme.white
        border.width: 3

        Label {
            anchors.centerIn: parent
            text: "i"
            fontSize: Theme.fontMin
            color: Theme.white
            bold: true
        }
    }
}
