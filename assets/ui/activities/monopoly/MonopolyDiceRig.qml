import QtQuick
import engine

// The die of the dice board: its shadow and its face, which the clips tumble through before they show the roll.
Item {
    id: rig

    property string face: "Monopoly/die_1"

    width: 140
    height: 140

    Picture {
        objectName: "shadow"
        anchors.horizontalCenter: parent.horizontalCenter
        y: rig.height * 0.82
        width: rig.width * 0.7
        height: rig.height * 0.18
        key: "Monopoly/token_shadow"
    }
    Picture {
        objectName: "die"
        anchors.horizontalCenter: parent.horizontalCenter
        width: rig.width * 0.86
        height: rig.height * 0.86
        key: rig.face
    }
}
