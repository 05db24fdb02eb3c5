import QtQuick

// The gallery's look at the town: a window with nothing of its own, so that the town shows without the HUD.
Item {
    anchors.fill: parent

    Item {
        objectName: "panel"
        anchors.fill: parent
    }
}
