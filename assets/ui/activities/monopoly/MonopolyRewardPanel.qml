import QtQuick
import engine
import kit

// A photo piece found on a puzzle cell: the piece, its number and the reward it brought.
Item {
    anchors.fill: parent

    Backdrop {
    }
    WindowFrame {
        objectName: "panel"
        anchors.centerIn: parent
        width: 600
        height: 590
        title: "发现拼图"
        closeName: "monopolyRewardCloseBtn"

        Picture {
            objectName: "monopolyRewardPuzzle"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 10
            width: 240
            height: 240
            key: "Monopoly/photo_0"
        }
        Label {
            objectName: "monopolyRewardPuzzleName"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 262
            text: "相册拼图1"
            fontSize: Theme.fontHeading
            bold: true
            color: Theme.text
        }
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 316
            width: 150
            height: 150
            radius: 75
            color: Theme.disc

            Picture {
                objectName: "monopolyRewardIcon"
                anchors.centerIn: parent
                width: 110
                height: 110
                key: "Piece/3600"
            }
            Label {
                objectName: "monopolyRewardNum"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 112
                text: "x1"
                fontSize: Theme.fontBody
                bold: true
                color: Theme.white
                outline: Theme.text
                outlineWidth: 2
            }
        }
    }
}
