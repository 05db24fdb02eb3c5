import QtQuick
import engine
import kit

// The board's shared event bar: a column on the right under the HUD that holds the timed events' widgets, copies of
// CookSlider. It shows while any widget on it shows; it scrolls when more show than fit.
Item {
    id: root

    anchors.fill: parent

    ScrollList {
        objectName: "widgets"
        x: parent.width - width + 4
        y: 176
        width: 136
        height: Math.min(contentHeight, 420)
        spacing: 6
    }
}
