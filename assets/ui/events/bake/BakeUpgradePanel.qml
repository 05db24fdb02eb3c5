import QtQuick
import engine
import kit

// The bake's news of a new level of its chain: the new pastry's picture and the words, then the close.
Item {
    anchors.fill: parent

    Backdrop {
    }
    Item {
        objectName: "tran_chessUpgradeReward"
        anchors.centerIn: parent
        width: 560
        height: 620

        Card {
            anchors.fill: parent
        }
        Ribbon {
            anchors.horizontalCenter: parent.horizontalCenter
            y: -30
            text: "新糕点出炉"
        }
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 90
            width: 260
            height: 260
            radius: 130
            color: "#ffe0b0"
            border.color: Theme.frame
            border.width: 6
        }
        Picture {
            objectName: "img_upgradeIcon"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 110
            width: 220
            height: 220
            key: "Bake/piece1"
        }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 380
            text: "烤盘上又多了一道美味！"
            color: Theme.text
            fontSize: Theme.fontBody
        }
        Label {
            objectName: "go_upgradeTip"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 430
            text: "继续合成，解锁更多糕点"
            color: Theme.textSoft
            fontSize: Theme.fontSmall
        }
        GlossButton {
            objectName: "btn_upgradeClose"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 30
            width: 240
            height: 90
            tone: "orange"
            text: "好的"
        }
    }
}
