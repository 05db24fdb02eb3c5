import QtQuick
import engine
import kit

// The reward for starting the game from the platform's sidebar: energy, gems and a starter chest.
Item {
    anchors.fill: parent

    Backdrop {
    }
    WindowFrame {
        objectName: "panel"
        anchors.centerIn: parent
        width: 620
        height: 800
        title: "侧边栏奖励"

        Column {
            anchors.fill: parent
            anchors.topMargin: Theme.spacing
            spacing: Theme.spacing

            Picture {
                objectName: "bg"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 260
                height: 260
                key: "Offer/sidebar_0"
            }
            Label {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: "从侧边栏进入游戏即可领取"
                fontSize: Theme.fontBody
                color: Theme.text
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.spacing

                RewardSlot {
                    picture: "Icon/energy"
                    amount: "x100"
                }
                RewardSlot {
                    picture: "Icon/gem"
                    amount: "x50"
                }
                RewardSlot {
                    picture: "Piece/2800"
                    amount: "x1"
                }
            }
        }
        GlossButton {
            objectName: "sideBarRewardReceiveBtn"
            captionName: "sideBarRewardReceiveTxt"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            width: 300
            tone: "orange"
            text: "去完成"
        }
    }
}
