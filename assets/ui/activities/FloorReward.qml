import QtQuick
import engine
import kit

// The reward button under the floor and hamburger widgets: the round's reward bar with its count, a glow once the
// bar is full, and the tip with the points just gained, which rises above it.
TapArea {
    id: root

    implicitWidth: 146
    implicitHeight: 72

    Rectangle {
        objectName: "spine"
        visible: false
        anchors.fill: parent
        anchors.margins: -4
        radius: 22
        color: "#80ffe37a"
    }
    Rectangle {
        anchors.fill: parent
        radius: 20
        color: Theme.cardFace
        border.color: Theme.frameDark
        border.width: 3
    }
    Picture {
        x: 4
        anchors.verticalCenter: parent.verticalCenter
        width: 56
        height: 56
        key: "Icon/gift"
    }
    KitBar {
        objectName: "progress"
        x: 60
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - 66
        height: 32
        tone: "green"
    }
    Caption {
        objectName: "progressTxt"
        x: 60
        width: parent.width - 66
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
