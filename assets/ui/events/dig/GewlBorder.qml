import QtQuick
import engine

// One outline of the crown bar: a ring in the layout's colour around a pale picture of the treat still to be found,
// and the treat's own picture once it is found.
Item {
    width: 92
    height: 92

    Picture {
        objectName: "border"
        anchors.fill: parent
        key: "Dig/outline"

        Picture {
            objectName: "ghost"
            anchors.centerIn: parent
            width: 64
            height: 64
            opacity: 0.45
            key: "Dig/crown_biscuits"
        }
    }
    Picture {
        objectName: "icon"
        visible: false
        x: 0
        y: 0
        width: 92
        height: 92
        key: "Dig/crown_biscuits"
    }
}
