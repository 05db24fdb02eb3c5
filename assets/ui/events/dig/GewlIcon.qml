import QtQuick
import engine

// One buried treat's picture over its box of cells. `across` turns the picture's own box for a treat whose box is
// turned a quarter, so that the turned picture covers it.
Item {
    id: root

    property bool across: false

    width: 100
    height: 100

    Item {
        objectName: "parent"
        anchors.centerIn: parent
        width: root.across ? root.height : root.width
        height: root.across ? root.width : root.height

        Picture {
            objectName: "icon"
            anchors.centerIn: parent
            width: parent.width
            height: parent.height
            key: "Dig/treat_0"
        }
    }
}
