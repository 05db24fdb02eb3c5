import QtQuick
import engine

// A price sticker ("￥6") pinned to a pack or an offer. Its `text` is the price as shown.
Item {
    id: root

    property alias text: price.text

    implicitWidth: Math.max(price.implicitWidth + 64, 120)
    implicitHeight: 60

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: Theme.red.lip
    }
    Rectangle {
        id: face

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: parent.height - 5
        radius: height / 2
        border.color: Theme.white
        border.width: 3

        gradient: Gradient {
            GradientStop {
                position: 0
                color: Theme.red.light
            }
            GradientStop {
                position: 1
                color: Theme.red.face
            }
        }
    }
    // The eyelet the tag hangs by.
    Rectangle {
        x: 14
        anchors.verticalCenter: face.verticalCenter
        width: 14
        height: 14
        radius: 7
        color: Theme.white
        border.color: Theme.red.ink
        border.width: 2
    }
    Caption {
        id: price

        anchors.centerIn: face
        anchors.horizontalCenterOffset: 10
        fontSize: Theme.fontBody
        outline: Theme.red.ink
    }
}
