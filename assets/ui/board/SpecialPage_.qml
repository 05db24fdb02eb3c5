import QtQuick
import engine
import kit

// The start of a story step: its picture and title, and the button that starts its story. One layout for every
// step ("SpecialPage_0", "SpecialPage_1", ...); the game fills it from the step.
Item {
    id: root

    anchors.fill: parent

    Backdrop {
    }
    WindowFrame {
        objectName: "panel"
        anchors.centerIn: parent
        width: 640
        height: 740
        title: "特别委托"

        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            y: Theme.spacing
            spacing: Theme.padding

            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 360
                height: 300
                radius: Theme.radiusLarge
                color: Theme.cardBlueFace
                border.color: Theme.cardBlueEdge
                border.width: 4

                Picture {
                    objectName: "specialPicture"
                    anchors.centerIn: parent
                    width: 260
                    height: 260
                    key: "Special/Special_0"
                }
            }
            Label {
                objectName: "specialTitle"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 540
                text: "阿本的新伙伴"
                fontSize: Theme.fontTitle
                bold: true
                color: Theme.text
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
            }
            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "有位居民遇到了难题，去听听这段故事吧"
                fontSize: Theme.fontSmall
                color: Theme.textSoft
            }
        }
        GlossButton {
            objectName: "specialStartBtn"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            width: 280
            text: "去看看"
        }
    }
}
