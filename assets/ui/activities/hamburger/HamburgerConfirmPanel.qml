import QtQuick
import engine
import kit

// The burger stand's purchase confirmation: the item, its amount, its price in burgers and the two answers.
Item {
    anchors.fill: parent

    TapArea {
        anchors.fill: parent

        Rectangle {
            anchors.fill: parent
            radius: Theme.radius
            color: Theme.dim
        }
    }
    Card {
        anchors.centerIn: parent
        width: 560
        height: 600

        Label {
            objectName: "hamburgConfirmTitle"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 24
            width: parent.width - 40
            text: "金币"
            fontSize: Theme.fontHeading
            bold: true
            color: Theme.text
            horizontalAlignment: Text.AlignHCenter
        }
        Picture {
            objectName: "hamburgConfirmIcon"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 90
            width: 180
            height: 180
            key: "Piece/3600"
        }
        Label {
            objectName: "hamburgConfirmNum"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 280
            text: "x150"
            fontSize: Theme.fontHeading
            bold: true
            color: Theme.text
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 340
            spacing: 8

            Label {
                anchors.verticalCenter: parent.verticalCenter
                text: "需要"
                fontSize: Theme.fontBody
                color: Theme.textSoft
            }
            Picture {
                anchors.verticalCenter: parent.verticalCenter
                width: 52
                height: 52
                key: "Hud/hamburger"
            }
            Label {
                objectName: "hamburgConfirmPrice"
                anchors.verticalCenter: parent.verticalCenter
                text: "40"
                fontSize: Theme.fontHeading
                bold: true
                color: Theme.text
            }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 24
            spacing: 24

            GlossButton {
                objectName: "hamburgConfirmCloseBtn"
                width: 210
                height: 96
                tone: "red"
                text: "再想想"
            }
            GlossButton {
                objectName: "hamburgConfirmBtn"
                width: 210
                height: 96
                text: "兑换"
            }
        }
    }
}
