import QtQuick
import engine
import kit

// The reward button under the floor and hamburger widgets: the round's reward bar with its count, the gift at its
// left end, a glow once the bar is full, and the tip with the points just gained, which rises above it.
TapArea {
    id: root

    implicitWidth: 124
    implicitHeight: 64

    Rectangle {
        objectName: "spine"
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
    KitBar {
        objectName: "progress"
        x: 34
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - 40
        height: 32
        tone: "green"
    }
    Picture {
        x: 0
        anchors.verticalCenter: parent.verticalCenter
        width: 52
        height: 52
        key: "Icon/gift"
    }
    Caption {
        objectName: "progressTxt"
        x: 46
        width: parent.width - 50
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: Text.AlignHCenter
        text: "0/1"
        fontSize: Theme.fontMin
    }
    Item {
        objectName: "tip"
        visible: false
        anchors.horizontalCenter: parent.horizontalCenter
        width: 96
        height: 44

        Rectangle {
            anchors.fill: parent
            radius: 22
            color: Theme.green.face
            border.color: Theme.white
            border.width: 3
        }
        Caption {
            objectName: "tip_txt"
            anchors.centerIn: parent
            text: "+1"
            fontSize: Theme.fontSmall
        }
    }
}
