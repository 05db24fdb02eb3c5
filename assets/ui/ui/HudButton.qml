import QtQuick
import engine
import kit

// A button of the main screen's bars: its picture on a round tile, its name or its countdown beneath in white
// letters, and its red dot. A button whose countdown the game writes names the caption by `captionName`.
TapArea {
    id: root

    property alias icon: picture.key
    property alias caption: label.text
    property alias captionName: label.objectName
    property int tileSize: 104

    implicitWidth: 128
    implicitHeight: tileSize + 34

    Picture {
        id: picture

        objectName: "icon"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 0
        width: root.tileSize
        height: root.tileSize
    }
    Caption {
        id: label

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        fontSize: Theme.fontMin
        horizontalAlignment: Text.AlignHCenter
    }
    RedDot {
        x: picture.x + picture.width - width * 0.9
        y: picture.y + 2
        visible: false
    }
}
