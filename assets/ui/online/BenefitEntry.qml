import QtQuick
import engine
import kit

// One offer of the benefit hub: its picture on a band of its own colour, its name and a line on what it gives, and the
// button that opens it. Whatever is put inside goes onto the button (a red dot).
Card {
    id: root

    property alias picture: art.key
    property color accent: Theme.frame
    property alias name: title.text
    property alias line: detail.text
    property alias buttonName: button.objectName
    property alias buttonText: button.text
    property alias tone: button.tone
    default property alias extra: button.data

    width: 612
    height: 172

    Rectangle {
        x: 12
        y: 10
        width: 150
        height: 146
        radius: Theme.radius
        color: root.accent

        Picture {
            id: art

            anchors.centerIn: parent
            width: 130
            height: 130
        }
    }
    Column {
        x: 180
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: -3
        spacing: 8

        Label {
            id: title

            fontSize: Theme.fontBody
            bold: true
            color: Theme.text
        }
        Label {
            id: detail

            width: 240
            fontSize: Theme.fontMin
            color: Theme.textSoft
            wrapMode: Text.Wrap
        }
    }
    GlossButton {
        id: button

        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: -3
        width: 160
        height: 84
        tone: "blue"
        text: "查看"
    }
}
