import QtQuick
import engine
import kit

// The player's level: a big badge with the number, the bar of experience toward the next level and the rewards
// that the next level brings.
Item {
    anchors.fill: parent

    Backdrop {
    }
    WindowFrame {
        objectName: "panel"
        anchors.centerIn: parent
        width: 640
        height: 820
        title: "我的等级"

        Column {
            anchors.left: parent.left
            anchors.right: parent.right
            y: Theme.spacing
            spacing: Theme.spacing

            Item {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 200
                height: 200

                Picture {
                    anchors.fill: parent
                    key: "Fx/rays"
                    opacity: 0.7
                }
                Rectangle {
                    anchors.centerIn: parent
                    width: 150
                    height: 150
                    radius: width / 2
                    color: "#8b5cf6"
                    border.color: Theme.white
                    border.width: 8

                    Caption {
                        objectName: "levelNum"
                        anchors.centerIn: parent
                        text: "12"
                        fontSize: 72
                        outline: "#4c2a99"
                    }
                }
            }
            KitBar {
                objectName: "levelProgress"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 480
                value: 0.4

                Caption {
                    objectName: "levelProgressText"
                    anchors.centerIn: parent
                    text: "35/120"
                    fontSize: Theme.fontSmall
                }
            }
            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "升级奖励"
                fontSize: Theme.fontHeading
                bold: true
                color: Theme.text
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.spacing

                Repeater {
                    model: 4

                    RewardSlot {
                        objectName: "levelReward"
                        picture: "Icon/energy"
                        amount: "x30"
                    }
                }
            }
        }
        GlossButton {
            objectName: "levelStartBtn"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            width: 280
            height: 100
            text: "继续努力"
        }
    }
}
