import QtQuick
import engine

// The red dot on a button that has something new behind it. It sits on its parent's top right corner; the game finds
// it as `redPoint` and shows or hides it, and writes a count into `redPointNum` where the button shows one. The count
// is digits alone, so it is a plain label: the dot stands on every button, and most never show a count.
Rectangle {
    objectName: "redPoint"
    x: parent ? parent.width - width * 0.8 : 0
    y: -height * 0.2
    width: Math.max(Theme.redDotSize, count.implicitWidth + 12)
    height: count.text.length > 0 ? Theme.redDotSize + 6 : Theme.redDotSize
    radius: height / 2
    color: Theme.alert
    border.color: Theme.white
    border.width: 3

    PlainLabel {
        id: count

        objectName: "redPointNum"
        anchors.centerIn: parent
        text: ""
        fontSize: Theme.fontMin
        bold: true
        color: Theme.white
    }
}
