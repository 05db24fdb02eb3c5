import QtQuick
import engine

// The pass's rig: a ticket that rises out of its chest in a glow. Its clips tilt and lift the parts; the small and
// the large pass play the same clips at two sizes.
Item {
    width: 420
    height: 380

    Picture {
        objectName: "glow"
        anchors.centerIn: parent
        width: 380
        height: 380
        opacity: 0
        key: "Season/unlock_glow"
    }
    Picture {
        objectName: "ticket"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 90
        width: 220
        height: 160
        key: "Season/unlock_ticket"
    }
    Picture {
        objectName: "chest"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 170
        width: 260
        height: 200
        key: "Season/unlock_chest"
    }
}
