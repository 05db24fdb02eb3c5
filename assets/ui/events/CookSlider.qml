import QtQuick
import engine
import kit

// One timed event's widget on the board's event bar: the event's picture on a round tile with its count and red dot,
// the progress bar with its text beneath, and the countdown. The whole widget is the button `btn_activty`, hidden
// until its event shows it; the event sets the picture, the counts and the bar.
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
            color: Theme.cream
            border.color: Theme.frame
            border.width: 5

            Picture {
                objectName: "icon"
                anchors.centerIn: parent
                width: 88
                height: 88
            }
            // Where the event's points fly to.
            Item {
                objectName: "tran_currency"
                anchors.centerIn: parent
                width: 1
                height: 1
            }
            Caption {
                objectName: "tmp_rank"
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.rightMargin: -6
                text: "1"
                fontSize: Theme.fontSmall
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
        KitBar {
            objectName: "slider_progress"
            anchors.horizontalCenter: parent.horizontalCenter
            y: tile.y + tile.height + 4
            width: 124
            height: 30
            tone: "orange"
            value: 0
        }
        Caption {
            objectName: "tmp_progress"
            anchors.horizontalCenter: parent.horizontalCenter
            y: tile.y + tile.height + 3
            text: "1"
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
