import QtQuick
import engine
import kit

// One gift record: the card on the left, its season and group, the friend, and on the right whether the friend took
// it, a button to offer it again, or the day it was received.
Rectangle {
    width: 556
    height: 170
    radius: Theme.radius
    color: Theme.cardFace
    border.color: Theme.cardEdge
    border.width: 3

    Picture {
        objectName: "cardFront"
        x: 14
        anchors.verticalCenter: parent.verticalCenter
        width: 108
        height: 144
        key: "CardFront/0"

        Picture {
            objectName: "icon"
            anchors.centerIn: parent
            width: 90
            height: 90
            key: "Card/0"
        }
    }
    Column {
        x: 136
        y: 12
        spacing: 4

        Label {
            objectName: "title"
            text: "渔船归港"
            fontSize: Theme.fontBody
            bold: true
            color: Theme.text
        }
        Row {
            spacing: 10

            Label {
                objectName: "season"
                text: "海湾初夏"
                fontSize: Theme.fontMin
                color: Theme.textSoft
            }
            Label {
                objectName: "group"
                text: "清晨码头"
                fontSize: Theme.fontMin
                color: Theme.textSoft
            }
        }
        Row {
            spacing: 8

            Label {
                objectName: "user"
                text: "领取者"
                fontSize: Theme.fontMin
                bold: true
                color: Theme.text
            }
            Label {
                objectName: "username"
                width: 190
                text: "player_1024"
                fontSize: Theme.fontMin
                color: Theme.text
                elide: Text.ElideRight
            }
        }
        Label {
            objectName: "createTime"
            text: "2027-01-05 12:00"
            fontSize: Theme.fontMin
            color: Theme.textSoft
        }
        Label {
            objectName: "receiveTime"
            visible: false
            text: "2027-01-05"
            fontSize: Theme.fontMin
            color: Theme.textSoft
        }
    }
    Picture {
        objectName: "check"
        visible: false
        anchors.right: parent.right
        anchors.rightMargin: 24
        anchors.verticalCenter: parent.verticalCenter
        width: 64
        height: 64
        key: "Icon/check"
    }
    Picture {
        objectName: "receive"
        visible: false
        anchors.right: parent.right
        anchors.rightMargin: 24
        anchors.verticalCenter: parent.verticalCenter
        width: 64
        height: 64
        key: "Icon/gift"
    }
    GlossButton {
        objectName: "presentBtn"
        anchors.right: parent.right
        anchors.rightMargin: 14
        anchors.verticalCenter: parent.verticalCenter
        width: 130
        height: 68
        tone: "orange"
        fontSize: Theme.fontSmall
        text: "再送"
    }
}
