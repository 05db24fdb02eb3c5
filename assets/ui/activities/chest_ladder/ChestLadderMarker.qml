import QtQuick
import engine
import kit

// The face of one row of the chest ladder, built into the row's place: its marker (gold every fifth row), the tick of a
// row passed, and the row's number.
Item {
    id: face

    property int number: 1

    objectName: "face"
    anchors.fill: parent

    Picture {
        objectName: "icon"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 10
        width: 84
        height: 84
        key: face.number % 5 === 0 ? "ChestLadder/marker_gold" : "ChestLadder/marker"
    }
    Picture {
        objectName: "done"
        visible: false
        x: 52
        y: 62
        width: 40
        height: 40
        key: "ChestLadder/done"
    }
    Caption {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 30
        text: face.number
        fontSize: Theme.fontHeading
    }
}
