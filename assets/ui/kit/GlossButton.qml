import QtQuick
import engine

// The raised, glossy button of every window: `tone` says what it does (green buys or confirms, orange claims, blue
// informs, red closes) and `text` is its caption, which may hold sprite and colour tags and a line break. It turns grey
// while it is not interactable. A window whose class holds the caption as a label of its own names it by
// `captionName`.
TapArea {
    id: root

    property string tone: "green"
    property int fontSize: Theme.fontButton
    property alias captionName: caption.objectName
    readonly property Tone shade: root.interactable ? (Theme.tones[root.tone] ?? Theme.green) : Theme.grey

    implicitWidth: Theme.buttonWidth
    implicitHeight: Theme.buttonHeight

    // The lip, face and shine are drawn as one picture: at a window scale that is not whole, the renderer's rounded
    // rectangles leave a one-pixel seam a corner's width in from the left, through which the lip showed. The picture
    // is made only while the button shows: many buttons wait hidden in their windows.
    Item {
        anchors.fill: parent
        layer.enabled: root.visible
        layer.smooth: true

        // The dark lip below the face makes it stand up from the panel.
        Rectangle {
            anchors.fill: parent
            radius: Theme.radius
            color: root.shade.lip
        }
        Rectangle {
            id: face

            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            // Held down, the face sinks onto its lip.
            anchors.topMargin: root.pressed ? Theme.lip - 2 : 0
            height: parent.height - Theme.lip
            radius: Theme.radius
            border.color: root.shade.lip
            border.width: 2

            gradient: Gradient {
                GradientStop {
                    position: 0
                    color: root.shade.light
                }
                GradientStop {
                    position: 0.55
                    color: root.shade.face
                }
                GradientStop {
                    position: 1
                    color: root.shade.face
                }
            }
        }
        // The shine across the upper half.
        Rectangle {
            anchors.left: face.left
            anchors.right: face.right
            anchors.top: face.top
            anchors.margins: 6
            height: face.height * 0.4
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
    }
    Caption {
        id: caption

        // Centred on the face, which sits above its lip and sinks with it.
        anchors.centerIn: parent
        anchors.verticalCenterOffset: face.anchors.topMargin - Theme.lip / 2
        text: root.text
        fontSize: root.fontSize
        outline: root.shade.ink
        horizontalAlignment: Text.AlignHCenter
    }
}
