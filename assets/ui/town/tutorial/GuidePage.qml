import QtQuick
import engine
import kit

// The tutorial's overlay: four dark panes leave one opening where the step wants a tap or a drag, a talk step takes
// its tap anywhere, a lifted control shows above the panes, and the bubble and the hand say what to do.
Item {
    id: root

    anchors.fill: parent

    TouchBlocker {
        objectName: "maskTop"
        width: 750
        height: 1500
        color: "#a6201208"
    }
    TouchBlocker {
        objectName: "maskBottom"
        width: 0
        height: 0
        color: "#a6201208"
    }
    TouchBlocker {
        objectName: "maskLeft"
        width: 0
        height: 0
        color: "#a6201208"
    }
    TouchBlocker {
        objectName: "maskRight"
        width: 0
        height: 0
        color: "#a6201208"
    }
    TapArea {
        objectName: "stepBtn"
        anchors.fill: parent
    }
    Item {
        objectName: "liftLayer"
        anchors.fill: parent
    }
    Item {
        objectName: "dialogBubble"
        anchors.centerIn: parent
        width: 620
        height: 160

        // One picture, not a rounded rectangle: in a scaled window the renderer draws those in pieces, and a line of
        // the mask showed through where the pieces met.
        Picture {
            anchors.fill: parent
            key: "Story/guideBubble"
        }
        // Mira looks out of a round frame on the bubble's corner.
        Rectangle {
            x: -44
            y: -50
            width: 150
            height: 150
            radius: 75
            color: Theme.disc
            border.color: Theme.frame
            border.width: 6

            Picture {
                anchors.centerIn: parent
                width: 136
                height: 136
                key: "Portrait/Mira"
            }
        }
        Label {
            objectName: "dialog"
            x: 120
            y: 16
            width: 480
            height: 128
            fontSize: 28
            bold: true
            color: Theme.text
            wrapMode: Text.Wrap
            balanced: true
            verticalAlignment: Text.AlignVCenter
        }
        Caption {
            objectName: "tapCue"
            visible: false
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: parent.bottom
            anchors.topMargin: 12
            text: "点击任意位置继续"
            fontSize: Theme.fontSmall
        }
    }
    Item {
        width: 0
        height: 0

        // The fingertip, not the hand's middle, rests on the place it shows, so the label there stays readable.
        Item {
            objectName: "clickPointer"
            width: 110
            height: 110

            Picture {
                x: 8
                y: 46
                width: 110
                height: 110
                key: "Story/hand"
            }
        }
    }
    Item {
        objectName: "dragPointer"
        width: 110
        height: 110

        Picture {
            x: 8
            y: 46
            width: 110
            height: 110
            key: "Story/hand"
        }
    }
    // The game moves it to a corner that covers nothing the step points at.
    GlossButton {
        objectName: "btn_jump"
        x: 540
        y: 200
        width: 170
        height: 80
        tone: "blue"
        text: "跳过"
    }
}
