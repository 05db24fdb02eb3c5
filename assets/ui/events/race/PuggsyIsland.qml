import QtQuick
import engine
import kit

// One island of the race's map, built into its place on the map: its picture, its name, the two rewards of passing
// it, and the boat's marker while the boat stands by it.
Item {
    id: island

    property string caption
    property real tipX: 150

    anchors.fill: parent

    Picture {
        objectName: "img"
        anchors.centerIn: parent
        width: 230
        height: 180
    }
    Caption {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 4
        text: island.caption
        fontSize: Theme.fontSmall
    }
    Row {
        objectName: "rewards"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 150
        spacing: 4

        RewardSlot {
            objectName: "reward0"
            iconSize: 48
            amountSize: Theme.fontMin
            picture: "Icon/coin"
            amount: "x100"
        }
        RewardSlot {
            objectName: "reward1"
            iconSize: 48
            amountSize: Theme.fontMin
            picture: "Icon/energy"
            amount: "x10"
        }
    }
    Picture {
        objectName: "tip"
        visible: false
        x: island.tipX
        y: 40
        width: 110
        height: 110
        key: "Race/marker"
    }
}
