import QtQuick
import engine

// The small white pill with a clock that says how long an offer or event still runs ("9时41分"). The game sets `text`.
Item {
    id: root

    property alias text: time.text

    implicitWidth: row.implicitWidth + 44
    implicitHeight: Theme.chipHeight

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: Theme.chipEdge
    }
    Rectangle {
        id: face

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: parent.height - 4
        radius: height / 2
        color: Theme.chipFace
        border.color: Theme.chipEdge
        border.width: 3
    }
    Row {
        id: row

        anchors.centerIn: face
        spacing: 8

        Picture {
            anchors.verticalCenter: parent.verticalCenter
            key: "Icon/clock"
            width: root.height - 16
            height: root.height - 16
        }
        Label {
            id: time

            anchors.verticalCenter: parent.verticalCenter
            fontSize: Theme.fontSmall
            bold: true
            color: Theme.text
        }
    }
}
