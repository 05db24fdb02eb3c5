import QtQuick
import engine
import kit

// A card received from a friend, face up, with the new-card mark when it is the first of its kind.
Item {
    anchors.fill: parent

    Backdrop {
    }
    WindowFrame {
        objectName: "panel"
        anchors.centerIn: parent
        width: 600
        height: 760
        title: "收到卡牌"

        Picture {
            anchors.centerIn: face
            width: 520
            height: 520
            key: "CardBox/halo"
        }
        CardFace {
            id: face

            frameName: "cardFront"
            iconName: "cardIcon"
            nameName: "cardTitle"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 20

            Picture {
                objectName: "cardRewardNewTip"
                visible: false
                x: parent.width - 60
                y: -20
                width: 84
                height: 84
                key: "Icon/new"
            }
        }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 40
            text: "好友送你的卡牌已放入卡册"
            fontSize: Theme.fontBody
            bold: true
            color: Theme.text
        }
    }
}
