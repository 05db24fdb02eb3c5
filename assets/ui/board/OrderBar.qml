import QtQuick
import engine
import kit

// The order bar under the HUD: the customers' cards side by side on a counter, scrolling sideways when more come
// than fit. The game builds the cards from `orderPre`. Ten fixed places come first, each hidden until its widget
// shows: they hold the widgets and cards that the features put in the bar.
Item {
    id: root

    // A holder of a feature's widget; it takes the widget's size, and takes no room while hidden.
    component BarPlace: Item {
        visible: false
        width: childrenRect.width
        height: childrenRect.height
    }

    anchors.fill: parent

    // While the bar has room, the next customers wait in line far back behind the counter, small and pale, so that
    // no one takes them for a customer whose card is missing.
    Skeleton {
        x: scroll.contentWidth + 26
        y: root.height - 150
        visible: x + 160 <= root.width
        width: 200
        height: 300
        scale: 0.4
        transformOrigin: Item.TopLeft
        opacity: 0.5
        skeleton: "Benorder"
        animation: "Ben_appear_loop"
    }
    Skeleton {
        x: scroll.contentWidth + 238
        y: root.height - 150
        visible: x + 160 <= root.width
        width: 200
        height: 300
        scale: 0.4
        transformOrigin: Item.TopLeft
        opacity: 0.5
        skeleton: "Cocoorder"
        animation: "Coco_appear_loop"
    }
    // The counter that the trays stand on.
    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 2
        height: 30
        radius: 12
        color: "#c98a4b"
        border.color: "#9a6434"
        border.width: 2

        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: 4
            height: 8
            radius: 4
            color: "#e2ac6e"
        }
    }
    ScrollList {
        id: scroll

        objectName: "scroll"
        anchors.fill: parent
        horizontal: true
        spacing: 8
        leftPadding: 4
        rightPadding: 4

        BarPlace {
            objectName: "barPlace0"
        }
        BarPlace {
            objectName: "barPlace1"
        }
        BarPlace {
            objectName: "barPlace2"
        }
        BarPlace {
            objectName: "barPlace3"
        }
        BarPlace {
            objectName: "barPlace4"
        }
        BarPlace {
            objectName: "barPlace5"
        }
        BarPlace {
            objectName: "barPlace6"
        }
        BarPlace {
            objectName: "barPlace7"
        }
        BarPlace {
            objectName: "barPlace8"
        }
        BarPlace {
            objectName: "barPlace9"
        }
    }
    Rectangle {
        objectName: "emptyTip"
        visible: false
        anchors.centerIn: parent
        width: tip.implicitWidth + 2 * Theme.padding
        height: tip.implicitHeight + Theme.padding
        radius: Theme.radius
        color: Theme.cream
        border.color: Theme.frame
        border.width: 4

        Label {
            id: tip

            anchors.centerIn: parent
            text: "客人们都满意而归啦\n升级后会有新的客人上门"
            fontSize: Theme.fontBody
            bold: true
            color: Theme.text
            horizontalAlignment: Text.AlignHCenter
        }
    }
    Template {
        objectName: "orderPre"

        OrderCard {
        }
    }
}
