import QtQuick
import engine

// One tab of a TabRow. The chosen tab stands up in orange; the others lie flat in pale sand. Its `group` is the row it
// sits in, unless a layout names another.
TapArea {
    id: root

    readonly property Tone shade: Theme.orange

    checkable: true
    group: parent
    implicitWidth: 190
    implicitHeight: Theme.tabHeight

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: root.checked ? root.shade.lip : Theme.tabIdleLip
    }
    Rectangle {
        id: face

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: parent.height - (root.checked ? Theme.lip : 3)
        radius: Theme.radius

        gradient: Gradient {
            GradientStop {
                position: 0
                color: root.checked ? root.shade.light : Theme.tabIdle
            }
            GradientStop {
                position: 1
                color: root.checked ? root.shade.face : Theme.tabIdle
            }
        }
    }
    Label {
        anchors.centerIn: face
        text: root.text
        fontSize: Theme.fontHeading
        bold: true
        color: root.checked ? Theme.white : Theme.textSoft
        outline: root.checked ? root.shade.ink : "transparent"
        outlineWidth: Theme.rim
    }
}
