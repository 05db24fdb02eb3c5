import QtQuick
import engine
import kit

// A person of the opening with a speech bubble over the head. The bubble is hidden until a clip shows it
// ("bubble.opacity") and says the skeleton's `line`; the rest is the town's person rig, with the same parts and size.
Item {
    id: root

    property alias person: figure.person
    property alias mood: figure.mood
    property alias tint: figure.tint
    property string line

    implicitWidth: 200
    implicitHeight: 300
    transformOrigin: Item.Bottom

    PersonRig {
        id: figure

        anchors.fill: parent
    }
    Item {
        objectName: "bubble"
        opacity: 0
        anchors.horizontalCenter: parent.horizontalCenter
        y: -104
        width: words.implicitWidth + 48
        height: 80
        transformOrigin: Item.Bottom

        Rectangle {
            x: parent.width / 2 - 14
            y: parent.height - 20
            width: 28
            height: 28
            rotation: 45
            color: Theme.cream
            border.color: Theme.frame
            border.width: 4
        }
        Rectangle {
            anchors.fill: parent
            radius: 32
            color: Theme.cream
            border.color: Theme.frame
            border.width: 4
        }
        // Covers the tail's border where it meets the bubble.
        Rectangle {
            x: parent.width / 2 - 16
            y: parent.height - 12
            width: 32
            height: 8
            color: Theme.cream
        }
        Label {
            id: words

            anchors.centerIn: parent
            text: root.line
            fontSize: 30
            bold: true
            color: Theme.text
        }
    }
}
