import QtQuick

// The red dot on a button that has something new behind it. It sits on its parent's top right corner; the game finds
// it as `redPoint` and shows or hides it.
Rectangle {
    objectName: "redPoint"
    x: parent ? parent.width - width * 0.8 : 0
    y: -height * 0.2
    width: Theme.redDotSize
    height: Theme.redDotSize
    radius: width / 2
    color: Theme.alert
    border.color: Theme.white
    border.width: 3
}
