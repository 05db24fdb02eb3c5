import QtQuick
import engine
import kit

// The dig's widget on the board's event bar: the pickaxe on a sandy tile with the count badge that shows while any
// pickaxe is held, and the countdown; the points bar towards the next pickaxe shows while points come in. The whole widget is the button.
Item {
    id: root

    implicitWidth: 124
    implicitHeight: 176

    TapArea {
        objectName: "btn_activty"
        anchors.fill: parent
        visible: false

        Rectangle {
            id: tile

            anchors.horizontalCenter: parent.horizontalCenter
            y: 2
            width: 104
            height: 104
            radius: width / 2
            color: "#f7dc9c"
            border.color: "#2f9c8f"
            border.width: 5

            Picture {
                objectName: "icon"
                anchors.centerIn: parent
                width: 88
                height: 88
                key: "Hud/dig"
            }
            Item {
                objectName: "tran_currency"
                anchors.centerIn: parent
                width: 1
                height: 1
            }
            // The pickaxes held.
            Rectangle {
                objectName: "badge"
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.rightMargin: -10
                anchors.bottomMargin: -6
                width: 48
                height: 40
                radius: 20
                color: "#2f9c8f"
                border.color: Theme.white
                border.width: 3

                Caption {
                    objectName: "tmp_rank"
                    anchors.centerIn: parent
                    text: "1"
                    fontSize: Theme.fontMin
                }
            }
            Rectangle {
                objectName: "go_redPoint"
                visible: false
                // On the tile's top edge, not above it: the column shows whole entries edge to edge.
                x: parent.width - width * 0.8
                y: 0
                width: Theme.redDotSize
                height: Theme.redDotSize
                radius: width / 2
                color: Theme.alert
                border.color: Theme.white
                border.width: 3
            }
        }
        // The points towards a pickaxe, shown only while points come in.
        KitBar {
            objectName: "slider_progress"
            visible: false
            anchors.horizontalCenter: parent.horizontalCenter
            y: tile.y + tile.height + 4
            width: 124
            height: 30
            tone: "green"
            value: 0
        }
        Caption {
            objectName: "tmp_progress"
            visible: false
            anchors.horizontalCenter: parent.horizontalCenter
            y: tile.y + tile.height + 3
            text: "0/22"
            fontSize: Theme.fontMin
        }
        Caption {
            objectName: "tmp_time"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            text: "1日1时"
            fontSize: Theme.fontMin
        }
    }
}
