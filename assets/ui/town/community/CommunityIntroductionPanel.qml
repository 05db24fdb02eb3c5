import QtQuick
import engine
import kit

// Who a resident is: their picture, their name, what they are to the player and their story.
Item {
    anchors.fill: parent

    Backdrop {
    }
    WindowFrame {
        anchors.centerIn: parent
        width: 620
        height: 640
        title: "居民介绍"
        closeName: "communityIntroductionCloseBtn"

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 10
            width: 220
            height: 220
            key: "Community/headBox"
        }
        Picture {
            objectName: "communityIntroductionAvatar"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 20
            width: 200
            height: 200
        }
        Label {
            objectName: "communityIntroductionName"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 246
            text: ""
            fontSize: Theme.fontTitle
            bold: true
            color: Theme.text
        }
        Label {
            objectName: "communityIntroduction"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 316
            text: ""
            fontSize: Theme.fontBody
            bold: true
            color: Theme.orange.ink
        }
        Label {
            objectName: "communityIntroductionDetail"
            y: 380
            width: parent.width
            text: ""
            fontSize: Theme.fontBody
            color: Theme.text
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
