import QtQuick
import engine
import kit

// An activity's widget on the board's event bar: its picture on a cream tile with the step shown, and a bar with
// its points beneath. Each activity names the bar, its text and the step text after the fields that drive them, and
// may add its reward button under the bar.
Item {
    id: root

    property alias icon: picture.key
    property alias barName: bar.objectName
    property alias textName: progressText.objectName
    property alias stepName: stepText.objectName
    property bool stepped: true
    property bool barShown: true
    default property alias extra: below.data

    implicitWidth: 150
    implicitHeight: tile.height + below.childrenRect.height + 8

    Rectangle {
        id: tile

        width: parent.width
        height: 146
        radius: 22
        color: Theme.cream
        border.color: Theme.frame
        border.width: 4

        Picture {
            id: picture

            anchors.horizontalCenter: parent.horizontalCenter
            y: 6
            width: 84
            height: 84
        }
        Caption {
            id: stepText

            visible: root.stepped
            anchors.right: parent.right
            anchors.rightMargin: 14
            y: 56
            text: "1"
            fontSize: Theme.fontSmall
        }
        KitBar {
            id: bar

            visible: root.barShown
            anchors.horizontalCenter: parent.horizontalCenter
            y: 98
            width: parent.width - 16
            height: 36
            tone: "orange"
        }
        Caption {
            id: progressText

            anchors.centerIn: bar
            text: "0/1"
            fontSize: Theme.fontMin
        }
        RedDot {
            visible: false
        }
    }
    Column {
        id: below

        anchors.top: tile.bottom
        anchors.topMargin: 4
        anchors.horizontalCenter: parent.horizontalCenter
    }
}
