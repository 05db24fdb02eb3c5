import QtQuick
import engine

// The chest's rig: the closed chest over the opened one, and a glow behind. The chest's clips swap the two and shake
// the root; its skins give the gold or silver pictures.
Item {
    id: rig

    property string closed: "SaltFish/chest_yin"
    property string opened: "SaltFish/chest_open_yin"
    property string glow: "Fx/glow"

    width: 200
    height: 180

    Picture {
        objectName: "glow"
        anchors.centerIn: parent
        width: rig.width * 1.3
        height: rig.height * 1.3
        opacity: 0
        key: rig.glow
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
