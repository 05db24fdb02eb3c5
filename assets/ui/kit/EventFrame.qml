import QtQuick

// The frame of an event's page: the window frame in the middle of the screen (its node `panel`), the event's title on
// the ribbon and the close button. The page puts its banner (`EventBanner`) and its own parts inside, and its masks
// and panels beside it.
WindowFrame {
    objectName: "panel"
    anchors.centerIn: parent
    width: 710
    height: 1290
}
