import QtQuick
import engine

// One thing standing in the town: its picture rests on the point where the map places it.
Item {
    width: 0
    height: 0
    transformOrigin: Item.Center

    Picture {
        objectName: "picture"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        // The recipes are drawn at a modest size; the town shows them larger.
        scale: 0.75
        transformOrigin: Item.Bottom
        trimmed: true
        // The map draws each picture at the size it shows at and again when the camera rests, so the pixels meet the
        // screen's one to one; only while the camera moves do they stretch a little, too briefly to need smoothing.
        smoothed: false
    }
}
