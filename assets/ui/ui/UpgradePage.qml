import QtQuick
import engine
import kit

// A level-up: the banner plays and the burst reveals the new level with the rewards it brought, a badge that offers
// energy for sharing, and the button that takes them.
Item {
    anchors.fill: parent

    Backdrop {
    }
    Item {
        objectName: "panel"
        anchors.centerIn: parent
        width: 700
        height: 1000

        Skeleton {
            objectName: "upgradeBloomSpine"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 120
            width: 600
            height: 600
            skeleton: "Burst"
        }
        // A room of the rig's own size, scaled here: a rig fitted into a larger room grows about its own corner.
        Skeleton {
            objectName: "upgradePageSpine"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 0
            width: 120
            height: 120
            scale: 2.5
            skeleton: "Banner"
        }
        Ribbon {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 210
            text: "恭喜升级"
            fontSize: Theme.fontBig
        }
        Item {
            objectName: "upgradePageContent"
            anchors.left: parent.left
            anchors.right: parent.right
            y: 330
            height: 560

            // A warm glow behind the new level, which keeps the town's own signs from showing beside it.
            Picture {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 90 - height / 2
                width: 420
                height: 420
                key: "Fx/levelGlow"
            }
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 180
                height: 180
                radius: width / 2
                color: "#8b5cf6"
                border.color: Theme.white
                border.width: 10

                Caption {
                    objectName: "upgradeLevelText"
                    anchors.centerIn: parent
                    text: "5"
                    fontSize: 88
                    outline: "#4c2a99"
                }
            }
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 210
                width: 640
                height: 250
                radius: Theme.radiusLarge
                color: Theme.cream
                border.color: Theme.frame
                border.width: 8

                Row {
                    anchors.centerIn: parent
                    spacing: Theme.spacing

                    Repeater {
                        model: 4

                        RewardSlot {
                            objectName: "upgradeReward"
                            picture: "Icon/energy"
                            amount: "x30"
                        }
                    }
                }
            }
            // The share bonus, while it is still to be had.
            Item {
                objectName: "upgradeShareIcon"
                x: parent.width - 150
                y: 10
                width: 130
                height: 64

                Rectangle {
                    anchors.fill: parent
                    radius: height / 2
                    color: Theme.orange.face
                    border.color: Theme.white
                    border.width: 4
                }
                Caption {
                    anchors.centerIn: parent
                    text: "+25<sprite=2>"
                    fontSize: Theme.fontBody
                    outline: Theme.orange.ink
                }
            }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            spacing: Theme.padding

            GlossButton {
                objectName: "upgradeShareBtn"
                width: 240
                height: 104
                tone: "blue"
                text: "分享"
            }
            GlossButton {
                objectName: "closeBtn"
                width: 280
                height: 104
                tone: "orange"
                text: "太棒了"
            }
        }
    }
}
