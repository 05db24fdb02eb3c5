import QtQuick

// The coral band that carries a window's title across the top of its frame. Its `text` is a caption.
Item {
    id: root

    property string text
    property int fontSize: Theme.fontTitle

    implicitWidth: Math.max(caption.implicitWidth + 4 * Theme.padding, 320)
    implicitHeight: Theme.ribbonHeight

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: Theme.ribbon.lip
    }
    Rectangle {
        id: band

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: parent.height - Theme.lip
        radius: Theme.radius
        border.color: Theme.ribbon.lip
        border.width: 2

        gradient: Gradient {
            GradientStop {
                position: 0
                color: Theme.ribbon.light
            }
            GradientStop {
                position: 0.6
                color: Theme.ribbon.face
            }
            GradientStop {
                position: 1
                color: Theme.ribbon.face
            }
        }
    }
    Rectangle {
        anchors.left: band.left
        anchors.right: band.right
        anchors.top: band.top
        anchors.margins: 6
        height: band.height * 0.38
        radius: Theme.radius - 6

        gradient: Gradient {
            GradientStop {
                position: 0
                color: Theme.glossTop
            }
            GradientStop {
                position: 1
                color: Theme.glossBottom
            }
        }
    }
    Caption {
        id: caption

        text: root.text
        anchors.centerIn: band
        fontSize: root.fontSize
        outline: Theme.ribbon.ink
    }
}
