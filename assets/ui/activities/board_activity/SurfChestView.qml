import QtQuick
import engine
import kit

// A prize chest of the surfing race, standing by the surfer of its place; a tap shows what it holds.
Item {
    width: 76
    height: 76
    visible: false

    Skeleton {
        objectName: "spine_treasure"
        anchors.fill: parent
        skeleton: "SurfChest"
    }
    TapArea {
        objectName: "btn_detail"
        anchors.centerIn: parent
        width: 76
        height: 76
    }
}
