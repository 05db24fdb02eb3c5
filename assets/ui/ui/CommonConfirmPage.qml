import QtQuick
import engine
import kit

// A question in the words of the feature that asks it: its title on the ribbon, the text, and two buttons whose
// captions it gives, the one that goes on in green beside the one that turns back in red.
Item {
    id: root

    anchors.fill: parent

    Backdrop {
    }
    WindowFrame {
        objectName: "panel"
        anchors.centerIn: parent
        width: 640
        height: picture.height + content.height + buttons.height + Theme.ribbonHeight / 2 + 3 * Theme.padding + 2 * Theme.frameWidth + 3 * Theme.spacing + 24
        title: "提示"

        // Every question asked here is about a reward: one to take early, or one to give up.
        Rectangle {
            id: picture

            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: parent.top
            anchors.topMargin: Theme.spacing
            width: 150
            height: 150
            radius: width / 2
            color: Theme.disc

            Picture {
                anchors.centerIn: parent
                width: 110
                height: 110
                key: "Icon/gift"
            }
        }
        Label {
            id: content

            objectName: "content"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: picture.bottom
            anchors.topMargin: Theme.spacing
            text: "关闭后,你将失去本次机会"
            fontSize: Theme.fontBody
            bold: true
            color: Theme.text
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
        }
        Row {
            id: buttons

            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            spacing: Theme.padding

            GlossButton {
                objectName: "cancelBtn"
                captionName: "cancelTxt"
                width: 240
                height: 104
                tone: "green"
                text: "再想想"
            }
            GlossButton {
                objectName: "confirmBtn"
                captionName: "confirmTxt"
                width: 240
                height: 104
                tone: "red"
                text: "放弃"
            }
        }
    }
}
