import QtQuick
import kit

// The running decoration event's title on a small band across the foot of its button's tile, just above the
// countdown: over the tile's top it hid the picture and ran into the button above.
Caption {
    anchors.horizontalCenter: parent.horizontalCenter
    y: 74
    fontSize: Theme.fontMin
    outline: Theme.orange.ink
    text: ""

    Rectangle {
        z: -1
        visible: parent.text !== ""
        anchors.centerIn: parent
        width: parent.implicitWidth + 2 * Theme.radiusSmall
        height: parent.implicitHeight + 2
        radius: height / 2
        color: Theme.orange.face
        border.color: Theme.white
        border.width: 2
    }
}
