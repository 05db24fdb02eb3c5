import QtQuick
import engine

// The rig of most effects: one picture over a glow. Clips move the root and the parts named here.
Item {
    id: rig

    property string picture
    property string glow
    property color tint: "white"

    width: 120
    height: 120

    Picture {
        objectName: "glow"
        anchors.centerIn: parent
        width: rig.width * 1.4
        height: rig.height * 1.4
        key: rig.glow
        tint: rig.tint
    }

    Picture {
        objectName: "body"
        anchors.fill: parent
        key: rig.picture
        tint: rig.tint
    }
}
