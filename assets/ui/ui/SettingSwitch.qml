import QtQuick
import engine
import kit

// A setting's switch. It is an off-switch, as the game keeps it: checked means the feature is off, and the pill then
// turns grey with its knob to the left.
TapArea {
    id: root

    checkable: true
    implicitWidth: 132
    implicitHeight: 64

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: root.checked ? Theme.grey.face : Theme.green.face
        border.color: root.checked ? Theme.grey.lip : Theme.green.lip
        border.width: 3

        Caption {
            x: root.checked ? parent.width - width - 16 : 16
            anchors.verticalCenter: parent.verticalCenter
            text: root.checked ? "关" : "开"
            fontSize: Theme.fontSmall
            outline: root.checked ? Theme.grey.ink : Theme.green.ink
        }
        Rectangle {
            x: root.checked ? 6 : parent.width - width - 6
            anchors.verticalCenter: parent.verticalCenter
            width: 52
            height: 52
            radius: width / 2
            color: Theme.white
            border.color: Theme.creamEdge
            border.width: 2
        }
    }
}
