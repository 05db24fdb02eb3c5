import QtQuick
import engine

// A brush over a changed spot of the town: tapping it opens the choice of its looks again.
TapArea {
    width: 80
    height: 80
    checkable: true

    Picture {
        anchors.fill: parent
        key: "Town/changeTip"
    }
}
