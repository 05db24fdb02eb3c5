import QtQuick
import kit

// The cue that a side bar holds more than shows, at its top or bottom edge, past which the rest lies: a drag brings
// it. It takes no taps, so the button beneath it still does.
Rectangle {
    id: root

    // The bar it belongs to, and which edge it marks.
    property Flickable list
    property bool up: false

    x: list.x + (list.width - width) / 2
    y: up ? list.y - 4 : list.y + list.height - height + 4
    width: 64
    height: 34
    radius: height / 2
    color: Theme.arrow
    border.color: Theme.arrowEdge
    border.width: 3
    visible: list.visible && (up ? list.contentY > 2 : list.contentY + list.height < list.contentHeight - 2)

    Text {
        anchors.centerIn: parent
        text: root.up ? "▲" : "▼"
        color: Theme.white
        font.pixelSize: Theme.fontMin
    }
}
