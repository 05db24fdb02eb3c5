import QtQuick
import engine
import kit

// The frame of a single-pack offer: the pack's own picture on a glow of its own colour, a few lines on what it
// gives, a countdown chip and one price button. A page names the button and the countdown after its own fields.
Item {
    id: root

    property alias title: frame.title
    property alias picture: art.key
    property color accent: Theme.frame
    property alias lines: lines.text
    property alias buttonName: button.objectName
    property alias price: button.text
    property alias countdownName: countdown.objectName
    property alias countdown: countdown.text
    default property alias extra: more.data

    anchors.fill: parent

    Backdrop {
    }
    WindowFrame {
        id: frame

        objectName: "panel"
        anchors.centerIn: parent
        width: 660
        // The frame closes under what the pack says, so that no empty band stands above the price button.
        height: content.y + content.height + 40 + button.height + frame.chrome

        Column {
            id: content

            anchors.left: parent.left
            anchors.right: parent.right
            y: Theme.spacing
            spacing: Theme.spacing

            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 240
                height: 240
                radius: 120
                color: root.accent

                Picture {
                    id: art

                    anchors.centerIn: parent
                    width: 200
                    height: 200
                }
            }
            Label {
                id: lines

                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                fontSize: Theme.fontBody
                color: Theme.text
                wrapMode: Text.Wrap
            }
            Item {
                id: more

                anchors.horizontalCenter: parent.horizontalCenter
                width: childrenRect.width
                height: childrenRect.height
            }
            Label {
                id: countdown

                objectName: "countdown"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                fontSize: Theme.fontBody
                bold: true
                color: Theme.red.face
            }
        }
        GlossButton {
            id: button

            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            width: 320
            height: 100
        }
    }
}
