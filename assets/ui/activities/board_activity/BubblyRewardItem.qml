import QtQuick
import engine
import kit

// One row's reward item on the bubble window: its rewards in the "layout" and the "tip" mark once claimed.
Rectangle {
    objectName: "bubblyRewardItem"
    width: 130
    height: 130
    radius: Theme.radius
    color: Theme.cardFace
    border.color: "#8fcdf0"
    border.width: 4

    Row {
        objectName: "layout"
        anchors.centerIn: parent
        spacing: -10

        Picture {
            width: 62
            height: 62
            key: "Piece/3600"
        }
        Picture {
            width: 62
            height: 62
            visible: false
        }
        Picture {
            width: 62
            height: 62
            visible: false
        }
    }
    Picture {
        objectName: "tip"
        visible: false
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: -6
        width: 54
        height: 54
        key: "Icon/check"
    }
}
