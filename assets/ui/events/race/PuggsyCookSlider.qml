import QtQuick
import engine
import kit
import ".."

// The race's widget on the board's event bar: the shared widget, with the flag button that shows once the player's
// boat has reached the gate's target and opens the race as the widget does.
Item {
    id: root

    implicitWidth: 124
    implicitHeight: 176

    CookSlider {
        anchors.fill: parent
    }
    TapArea {
        objectName: "btn_achieve"
        visible: false
        x: parent.width - width
        y: 0
        width: 64
        height: 64

        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: Theme.orange.face
            border.color: Theme.white
            border.width: 4

            Picture {
                anchors.centerIn: parent
                width: 44
                height: 44
                key: "Race/flag"
            }
        }
    }
}
