import QtQuick
import engine
import kit

// A scene of the memoir: its picture, its description and the replay.
Item {
    anchors.fill: parent

    Backdrop {
    }
    WindowFrame {
        anchors.centerIn: parent
        width: 640
        height: 760
        title: "回忆"
        closeName: "memoirDetailCloseBtn"

        Picture {
            objectName: "memoirDetailPicture"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 10
            width: 540
            height: 360
        }
        Label {
            objectName: "memoirDetailDesc"
            y: 390
            width: parent.width
            text: ""
            fontSize: 28
            color: Theme.text
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
        }
        GlossButton {
            objectName: "memoirDetailStartBtn"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            width: 300
            height: 100
            tone: "green"
            text: "重温"
        }
    }
}
