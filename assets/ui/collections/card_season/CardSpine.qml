import QtQuick
import engine
import kit

// A pack opened by dragging a finger across its top: the strip tears with the finger, and past its width the cards
// come out.
Item {
    id: root

    width: 360
    height: 480

    Skeleton {
        objectName: "spine"
        anchors.centerIn: parent
        width: 320
        height: 420
        skeleton: "CardPackDrag"
    }
    Picture {
        objectName: "tear"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 40
        width: 250
        height: 70
        key: "CardSeason/pack_strip_0"
    }
    TapArea {
        objectName: "touch"
        anchors.fill: parent
    }
    Caption {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        text: "向右滑动撕开卡包"
        fontSize: Theme.fontBody
    }
}
