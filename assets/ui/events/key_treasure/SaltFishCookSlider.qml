import QtQuick
import engine
import kit

// The event's widget on the board: the chest over the points towards the next key, the keys held on a badge, and
// the countdown, in the board's event bar. Hidden until the event shows it.
Item {
    id: root

    width: 150
    height: 196
    visible: false

    TapArea {
        objectName: "btn_activty"
        anchors.fill: parent

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 0
            width: 112
            height: 112
            key: "SaltFish/widget"
        }
        Item {
            objectName: "tran_currency"
            x: 56
            y: 56
        }
        // The keys held.
        Rectangle {
            objectName: "keyBadge"
            x: 76
            y: 0
            width: 52
            height: 40
            radius: 20
            color: Theme.alert
            border.color: Theme.white
            border.width: 3

            Label {
                objectName: "tmp_rank"
                anchors.centerIn: parent
                text: "2"
                fontSize: Theme.fontMin
                bold: true
                color: Theme.white
            }
        }
        KitBar {
            objectName: "slider_progress"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 112
            width: 140
            height: 34
            tone: "orange"
            value: 0.3
        }
        Label {
            objectName: "tmp_progress"
            anchors.centerIn: parent
            anchors.verticalCenterOffset: 31
            text: "3/8"
            fontSize: Theme.fontMin
            bold: true
            color: Theme.white
            outline: "#a4561a"
        }
        CountdownChip {
            objectName: "tmp_time"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 150
            text: "1日1时"
        }
        RedDot {
            objectName: "go_redPoint"
            visible: false
            x: 92
            y: 2
        }
    }
}
