import QtQuick
import engine
import kit

// One step of the one-day task: its reward on a framed tile, the points towards the step on a bar, and the tick of a
// paid step. The pictures of an open and a paid step wait in `frames` and `rects`.
Item {
    id: root

    width: 600
    height: 120

    Picture {
        objectName: "rect"
        anchors.fill: parent
        key: "OneDay/rect_open"
    }
    Picture {
        objectName: "rects"
        visible: false
        key: "OneDay/rect_open"
    }
    Picture {
        objectName: "rects"
        visible: false
        key: "OneDay/rect_paid"
    }
    Picture {
        objectName: "frames"
        visible: false
        key: "OneDay/frame_open"
    }
    Picture {
        objectName: "frames"
        visible: false
        key: "OneDay/frame_paid"
    }
    Picture {
        objectName: "frame"
        x: 14
        y: 10
        width: 100
        height: 100
        key: "OneDay/frame_open"

        Picture {
            objectName: "icon"
            anchors.centerIn: parent
            width: 72
            height: 72
            key: "Piece/3602"
        }
        Picture {
            objectName: "check"
            anchors.centerIn: parent
            visible: false
            width: 70
            height: 70
            key: "Icon/check"
        }
        Caption {
            objectName: "num"
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            text: "x10"
            fontSize: Theme.fontSmall
        }
    }
    Label {
        x: 134
        y: 16
        text: "赚取金币"
        fontSize: Theme.fontBody
        bold: true
        color: Theme.text
    }
    KitBar {
        objectName: "progress"
        x: 134
        y: 60
        width: 440
        height: 42
        value: 0.5
        tone: "blue"
    }
    Caption {
        objectName: "progressTxt"
        x: 134
        y: 62
        width: 440
        horizontalAlignment: Text.AlignHCenter
        text: "50/100"
        fontSize: Theme.fontBody
    }
}
