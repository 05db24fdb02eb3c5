import QtQuick
import engine

// The growth fund's price button as a rig: a golden face on slowly turning rays, so that it can shine and darken as
// one.
Item {
    id: rig

    property color tint: "white"

    width: 360
    height: 110

    Picture {
        objectName: "glow"
        anchors.centerIn: parent
        width: 200
        height: 200
        key: "Fx/rays"
        tint: rig.tint
        opacity: 0.35
    }
    Picture {
        objectName: "body"
        anchors.fill: parent
        key: "Offer/fund_button"
        tint: rig.tint
    }
}
