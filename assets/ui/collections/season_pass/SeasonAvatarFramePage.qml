import QtQuick
import engine
import kit

// An avatar frame of the season ranking: the frame round the player's picture over a turning light, its name and
// how it is won.
Item {
    anchors.fill: parent

    Backdrop {
    }
    WindowFrame {
        objectName: "panel"
        anchors.centerIn: parent
        width: 600
        height: 700
        title: "赛季头像框"

        Caption {
            objectName: "avatarFrameName"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 10
            text: "赛季冠军"
            fontSize: Theme.fontTitle
        }
        Picture {
            objectName: "avatarFrameLight"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 70
            width: 360
            height: 360
            key: "Season/light"
        }
        Picture {
            objectName: "avatarFrameAvatar"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 150
            width: 190
            height: 190
            key: "Avatar/default"
        }
        Picture {
            objectName: "avatarFrameIcon"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 120
            width: 250
            height: 250
            key: "Frame/season_1_1"
        }
        Label {
            objectName: "avatarFrameText"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 460
            width: parent.width - 60
            text: "赛季<color=#F258F9>总排名第1名</color>获得"
            fontSize: Theme.fontHeading
            bold: true
            color: Theme.text
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
