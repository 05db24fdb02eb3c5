import QtQuick
import engine
import kit

// One stage of an activity's ladder: its number on a disc, the divider that joins it to the next stage, and its
// rewards, up to three, in a small tray under it.
Item {
    id: root

    property string divider: "Activity/divide_cash"
    property int number: 1

    width: 76
    height: 150

    Picture {
        objectName: "divide"
        x: 52
        y: 20
        width: 48
        height: 20
        key: root.divider
    }
    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 60
        height: 60
        radius: 30
        color: Theme.frameLight
        border.color: Theme.frameDark
        border.width: 4

        Caption {
            objectName: "stageNumber"
            anchors.centerIn: parent
            text: root.number
            fontSize: Theme.fontBody
        }
    }
    Rectangle {
        objectName: "reward"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 66
        width: 72
        height: 82
        radius: Theme.radiusSmall
        color: Theme.cardFace
        border.color: Theme.cardEdge
        border.width: 3

        Column {
            anchors.centerIn: parent
            spacing: -6

            Picture {
                objectName: "icon"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 44
                height: 44
                key: "Piece/3600"
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter

                Picture {
                    objectName: "icon"
                    width: 32
                    height: 32
                    visible: false
                }
                Picture {
                    objectName: "icon"
                    width: 32
                    height: 32
                    visible: false
                }
            }
        }
    }
}
