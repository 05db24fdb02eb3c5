import QtQuick
import engine
import kit

// A favour level gained, over the neighbours' page: the resident's head and new level, and what the level pays.
Item {
    anchors.fill: parent

    Backdrop {
    }
    WindowFrame {
        anchors.centerIn: parent
        width: 600
        height: 800
        title: "好感度提升"
        closeName: "communityUpgradeCloseBtn"

        Picture {
            objectName: "communityUpgradeHeadBox"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 20
            width: 210
            height: 210
            key: "Community/headBox"
        }
        Picture {
            objectName: "communityUpgradeHead"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 30
            width: 190
            height: 190
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 250
            spacing: 10

            Picture {
                width: 64
                height: 64
                key: "Icon/heart"
            }
            Caption {
                anchors.verticalCenter: parent.verticalCenter
                text: "好感度"
                fontSize: Theme.fontHeading
            }
            Caption {
                objectName: "communityUpgradeLevel"
                anchors.verticalCenter: parent.verticalCenter
                text: "1"
                fontSize: Theme.fontTitle
            }
        }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 330
            text: "解锁了新的奖励"
            fontSize: Theme.fontBody
            color: Theme.textSoft
        }
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 380
            width: 140
            height: 140
            radius: width / 2
            color: Theme.disc
        }
        Picture {
            objectName: "communityUpgradeReward"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 390
            width: 120
            height: 120
        }
        Caption {
            objectName: "communityUpgradeRewardNum"
            x: parent.width / 2 + 30
            y: 480
            text: ""
        }
        GlossButton {
            objectName: "communityUpgradeStartBtn"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            text: "好的"
        }
    }
}
