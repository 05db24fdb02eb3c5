import QtQuick
import engine
import kit

// "You received": a banner with its title, then a tray of rewards that pops in, and the hint that a tap anywhere
// closes the window. The whole screen is the close button, enabled once the rewards are shown.
Item {
    anchors.fill: parent

    Backdrop {
    }
    Item {
        objectName: "panel"
        anchors.centerIn: parent
        width: 700
        height: 760

        // A room of the rig's own size, scaled here: a rig fitted into a larger room grows about its own corner.
        Skeleton {
            objectName: "rewardBanner"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 0
            width: 120
            height: 120
            scale: 280 / 120
            skeleton: "Banner"
        }
        Ribbon {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 190
            text: " "
            fontSize: Theme.fontBig

            Caption {
                objectName: "rewardTitle"
                anchors.centerIn: parent
                anchors.verticalCenterOffset: -4
                text: "领取成功"
                fontSize: Theme.fontBig
                outline: Theme.ribbon.ink
            }
        }
        Rectangle {
            id: tray

            anchors.horizontalCenter: parent.horizontalCenter
            y: 310
            width: 660
            height: rewards.height + 2 * Theme.padding
            radius: Theme.radiusLarge
            color: Theme.cream
            border.color: Theme.frame
            border.width: 8

            Grid {
                id: rewards

                objectName: "rewardPanel"
                anchors.centerIn: parent
                columns: 4
                spacing: Theme.spacing

                Repeater {
                    model: 8

                    RewardSlot {
                        iconSize: 96
                        picture: "Icon/coin"
                        amount: "x1"
                    }
                }
            }
        }
        // Right under the tray, on a pill of its own, so that it never reads as part of the buttons of the window
        // beneath.
        Rectangle {
            objectName: "rewardTip"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: tray.bottom
            anchors.topMargin: 28
            width: tip.implicitWidth + 48
            height: tip.implicitHeight + 20
            radius: height / 2
            color: "#996b4223"

            Caption {
                id: tip

                anchors.centerIn: parent
                text: "点击任意位置继续"
                fontSize: Theme.fontBody
            }
        }
    }
    // A tap anywhere closes the window, once it may be closed.
    TapArea {
        objectName: "closeBtn"
        anchors.fill: parent
    }
}
