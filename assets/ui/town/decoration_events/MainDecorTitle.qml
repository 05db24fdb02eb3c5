import QtQuick
import kit

// The running decoration event's title across the top of its button on the main screen.
Caption {
    anchors.horizontalCenter: parent.horizontalCenter
    y: 6
    fontSize: Theme.fontMin
    text: ""
}
