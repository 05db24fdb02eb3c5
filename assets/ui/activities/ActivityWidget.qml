import QtQuick
import engine
import kit

// An activity's widget on the board's event bar, in the narrow column beside the customers: its picture on a band of
// its own colour with the step shown on a badge, and a bar with its points beneath. Each activity names the bar, its
// text and the step text after the fields that drive them, and may add its reward button under the tile. The widget
// takes taps: an activity whose widget is its button on the board binds them, and may show a countdown under the bar.
TapArea {
    id: root

    property alias icon: picture.key
    property alias iconName: picture.objectName
    property alias barName: bar.objectName
    property alias textName: progressText.objectName
    property alias stepName: stepText.objectName
    property bool stepped: true
    property bool barShown: true
    property color accent: Theme.frameLight
    property string tone: "orange"
    // The countdown's name; without one the tile has none.
    property string countdownName: ""
    default property alias extra: below.data

    implicitWidth: 124
    implicitHeight: tile.height + (below.children.length > 0 ? below.height + 4 : 0)

    Rectangle {
        id: tile

        width: parent.width
        height: root.countdownName.length > 0 ? 152 : 118
        radius: Theme.radius
        color: Theme.cream
        border.color: Theme.frame
        border.width: 4

        Rectangle {
            x: 6
            y: 6
            width: parent.width - 12
            height: 62
            radius: 16
            color: root.accent
        }
        Picture {
            id: picture

            objectName: "widgetIcon"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 4
            width: 66
            height: 66
        }
        Rectangle {
            visible: root.stepped
            anchors.right: parent.right
            anchors.rightMargin: 2
            y: 40
            width: Math.max(36, stepText.implicitWidth + 14)
            height: 36
            radius: 18
            color: Theme.frameDark
            border.color: Theme.white
            border.width: 3

            Caption {
                id: stepText

                anchors.centerIn: parent
                text: "1"
                fontSize: Theme.fontMin
            }
        }
        KitBar {
            id: bar

            visible: root.barShown
            x: 6
            y: 76
            width: parent.width - 12
            height: 34
            tone: root.tone
        }
        // Without a bar the count sits on a chip.
        Rectangle {
            visible: !root.barShown
            anchors.fill: bar
            radius: height / 2
            color: Theme.barTrack
            border.color: Theme.barEdge
            border.width: 3
        }
        Caption {
            id: progressText

            anchors.horizontalCenter: parent.horizontalCenter
            anchors.verticalCenter: bar.verticalCenter
            text: "0/1"
            fontSize: Theme.fontMin
        }
        Label {
            visible: root.countdownName.length > 0
            objectName: root.countdownName
            anchors.horizontalCenter: parent.horizontalCenter
            y: 114
            text: "1日1时"
            fontSize: Theme.fontMin
            bold: true
            color: Theme.text
        }
        // Inside the tile's corner: the column shows whole entries edge to edge, and a dot standing out of its entry
        // would peek over the page above.
        RedDot {
            x: parent.width - width - 2
            y: 2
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
