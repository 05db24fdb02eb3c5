import QtQuick
import engine
import kit
import ".."

// The points ladder's widget: the shared event widget with the next step's first reward on a lilac badge at the
// tile's top left, and its count beneath.
CookSlider {
    id: root

    Rectangle {
        id: badge

        x: 0
        y: 0
        width: 52
        height: 52
        radius: width / 2
        color: "#f4dcff"
        border.color: "#b67ad8"
        border.width: 3

        Picture {
            objectName: "img_reward"
            anchors.centerIn: parent
            width: 40
            height: 40
            key: "Icon/coin"
        }
        Caption {
            objectName: "tmp_count"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: parent.bottom
            anchors.topMargin: -12
            text: "x1"
            fontSize: Theme.fontMin
        }
    }
}
