import QtQuick
import engine

// A chest of the ladder: the closed chest over the opened one, and a glow behind. Its clips swap the chests and shake the root; its skins give the silver or the gold pictures.
Item {
    id: rig

    property string closed: "ChestLadder/chest_yin"
    property string opened: "ChestLadder/chest_open_yin"

    width: 220
    height: 190

    Picture {
        objectName: "glow"
        anchors.centerIn: parent
        width: rig.width * 1.25
        height: rig.height * 1.25
        opacity: 0
        key: "Fx/glow"
    }
    Picture {
        objectName: "open"
        anchors.fill: parent
        opacity: 0
        key: rig.opened
    }
    Picture {
        objectName: "body"
        anchors.fill: parent
        key: rig.closed
    }
}
