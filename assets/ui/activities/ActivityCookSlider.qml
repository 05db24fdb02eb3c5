import QtQuick
import engine
import kit

// The board activity's widget: its picture (the type's), the stage's coins over its cost, the stage's rewards under
// the tile, and the serve button that lights and pulses once the stage is paid for.
ActivityWidget {
    id: root

    icon: "Hud/activity_CashDash"
    iconName: "activityIcon"
    barName: "activityProgress"
    textName: "activityProgressText"
    stepName: "activityStep"
    stepped: false
    accent: "#ffd27a"
    tone: "green"

    Item {
        width: 124
        height: 64

        Rectangle {
            objectName: "activityHighLight"
            visible: false
            anchors.fill: parent
            anchors.margins: -4
            radius: 24
            color: "#80ffe37a"
        }
        Rectangle {
            anchors.fill: parent
            radius: Theme.radius
            color: Theme.cardFace
            border.color: Theme.frameDark
            border.width: 3
        }
        Row {
            objectName: "activityRewardPanel"
            anchors.centerIn: parent
            spacing: 2

            Picture {
                width: 38
                height: 38
            }
            Picture {
                width: 38
                height: 38
            }
            Picture {
                width: 38
                height: 38
            }
        }
        GlossButton {
            objectName: "activityServeBtn"
            visible: false
            anchors.fill: parent
            tone: "orange"

            Caption {
                anchors.centerIn: parent
                text: "领取"
                fontSize: Theme.fontSmall
            }
        }
        Skeleton {
            objectName: "activityFlower"
            visible: false
            anchors.centerIn: parent
            width: 120
            height: 120
            skeleton: "OrderFlower"
        }
    }
}
