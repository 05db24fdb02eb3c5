import QtQuick
import engine
import kit

// Yesterday's daily rank and its reward, already in the player's hands.
Item {
    anchors.fill: parent

    Backdrop {
    }
    WindowFrame {
        objectName: "panel"
        anchors.centerIn: parent
        width: 600
        height: 780
        title: "排行奖励"

        Caption {
            objectName: "seasonRewardRank"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 10
            text: "日榜第1名"
            fontSize: Theme.fontTitle
            color: "#ffcf3a"
        }
        Picture {
            objectName: "seasonRewardLight"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 70
            width: 340
            height: 340
            key: "Season/light"
        }
        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 90
            width: 300
            height: 300
            key: "Season/reward_podium"
        }
        Picture {
            objectName: "seasonRewardIcon"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 150
            width: 150
            height: 150
            key: "Piece/3601"
        }
        Caption {
            objectName: "seasonRewardNum"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 410
            text: "x100"
            fontSize: Theme.fontBig
        }
        GlossButton {
            objectName: "getBtn"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 10
            width: 260
            height: 100
            tone: "orange"
            text: "好的"
        }
    }
}
