import QtQuick
import engine
import kit

// The question before an exchange: what the entry gives, its price in points, and the button to take it, which shows
// only while the points suffice.
Item {
    anchors.fill: parent

    Backdrop {
    }
    WindowFrame {
        objectName: "panel"
        anchors.centerIn: parent
        width: 600
        height: 640
        title: "兑换"
        closeName: "monopolyConfirmCloseBtn"

        Label {
            objectName: "monopolyConfirmTitle"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 10
            text: "金币"
            fontSize: Theme.fontHeading
            bold: true
            color: Theme.text
        }
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 60
            width: 220
            height: 220
            radius: 110
            color: Theme.disc

            Picture {
                objectName: "monopolyConfirmIcon"
                anchors.centerIn: parent
                width: 170
                height: 170
                key: "Piece/3600"
            }
            Label {
                objectName: "monopolyConfirmNum"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 176
                text: "x1"
                fontSize: Theme.fontHeading
                bold: true
                color: Theme.white
                outline: Theme.text
                outlineWidth: 2
            }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 300
            spacing: 8

            Label {
                anchors.verticalCenter: parent.verticalCenter
                text: "需要"
                fontSize: Theme.fontBody
                bold: true
                color: Theme.text
            }
            Picture {
                width: 56
                height: 56
                key: "Piece/3618"
            }
            Label {
                objectName: "monopolyConfirmPrice"
                anchors.verticalCenter: parent.verticalCenter
                text: "50"
                fontSize: Theme.fontHeading
                bold: true
                color: Theme.text
            }
        }
        GlossButton {
            objectName: "monopolyConfirmBtn"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 10
            width: 260
            height: 100
            text: "兑换"
        }
    }
}
