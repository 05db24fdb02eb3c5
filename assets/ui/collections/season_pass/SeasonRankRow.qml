import QtQuick
import engine
import kit

// One row of a ranking: the rank (a medal for the first three), the picture, the name, the score, and the daily
// reward or the season frame that the rank wins.
Rectangle {
    width: 630
    height: 116
    radius: Theme.radius
    color: Theme.cream
    border.color: Theme.cardLip
    border.width: 3

    Label {
        objectName: "rank"
        x: 8
        anchors.verticalCenter: parent.verticalCenter
        width: 96
        horizontalAlignment: Text.AlignHCenter
        text: "4"
        fontSize: text.length > 3 ? Theme.fontMin : Theme.fontHeading
        bold: true
        color: Theme.text
    }
    Picture {
        objectName: "top3Icon"
        visible: false
        x: 14
        anchors.verticalCenter: parent.verticalCenter
        width: 84
        height: 84
        key: "Season/top1"
    }
    Picture {
        objectName: "icon"
        x: 112
        anchors.verticalCenter: parent.verticalCenter
        width: 88
        height: 88
        key: "Avatar/default"
    }
    Label {
        objectName: "nickName"
        x: 214
        y: 14
        width: 230
        text: "用户"
        fontSize: Theme.fontBody
        bold: true
        color: Theme.text
        elide: Text.ElideRight
    }
    Label {
        objectName: "point"
        x: 214
        y: 60
        width: 230
        text: "0"
        fontSize: Theme.fontBody
        color: Theme.textSoft
    }
    Picture {
        objectName: "dailyReward"
        visible: false
        x: 470
        anchors.verticalCenter: parent.verticalCenter
        width: 76
        height: 76
        key: "Piece/3601"

        Caption {
            objectName: "rewardNum"
            anchors.left: parent.right
            anchors.verticalCenter: parent.verticalCenter
            text: "x100"
            fontSize: Theme.fontSmall
        }
    }
    TapArea {
        objectName: "totalReward"
        visible: false
        x: 500
        anchors.verticalCenter: parent.verticalCenter
        width: 100
        height: 100

        Picture {
            objectName: "frame"
            anchors.fill: parent
            key: "Frame/season_1_1"
        }
    }
}
