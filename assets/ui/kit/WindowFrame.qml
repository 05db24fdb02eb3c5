import QtQuick

// The panel of every window: cream inside a thick orange frame, the title on a ribbon across the top edge and the red
// close button on the top right corner. Whatever a window puts inside goes into the cream area, which keeps a margin
// from the frame and starts below the ribbon. The game sets the title through the `title` node and finds the close
// button as `closeBtn`, unless the window names it otherwise by `closeName`.
Item {
    id: root

    property alias title: ribbon.text
    property alias closeName: close.objectName
    default property alias contents: body.data
    // The cream area that holds the contents, for layouts that size themselves by it.
    readonly property alias body: body
    // How much taller the frame stands than its cream area, for layouts whose height follows their contents.
    readonly property real chrome: 2 * (Theme.frameWidth + Theme.padding) + ribbon.height / 2

    implicitWidth: 660
    implicitHeight: 720

    // A soft shadow, and the frame's darker lip, under the frame.
    Rectangle {
        x: 0
        y: 18
        width: parent.width
        height: parent.height
        radius: Theme.radiusFrame
        color: Theme.frameShadow
    }
    Rectangle {
        x: 0
        y: Theme.lip + 1
        width: parent.width
        height: parent.height
        radius: Theme.radiusFrame
        color: Theme.frameDark
    }
    Rectangle {
        id: frame

        anchors.fill: parent
        radius: Theme.radiusFrame

        gradient: Gradient {
            GradientStop {
                position: 0
                color: Theme.frameLight
            }
            GradientStop {
                position: 0.1
                color: Theme.frame
            }
            GradientStop {
                position: 1
                color: Theme.frame
            }
        }
    }
    Rectangle {
        id: panel

        anchors.fill: parent
        anchors.margins: Theme.frameWidth
        radius: Theme.radiusFrame - Theme.frameWidth + 4
        color: Theme.cream
        border.color: Theme.creamEdge
        border.width: 3
    }
    Item {
        id: body

        anchors.fill: panel
        anchors.margins: Theme.padding
        anchors.topMargin: ribbon.height / 2 + Theme.padding
    }
    Ribbon {
        id: ribbon

        objectName: "title"
        anchors.horizontalCenter: parent.horizontalCenter
        y: -height / 2 + 4
    }
    CloseButton {
        id: close

        anchors.right: parent.right
        anchors.top: parent.top
        anchors.rightMargin: -Theme.closeSize / 4
        anchors.topMargin: -Theme.closeSize / 4
    }
}
