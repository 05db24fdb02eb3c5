import QtQuick
import engine
import kit

// The board's copies of the main screen's buttons: a column of event buttons under the HUD that scrolls when many
// show, and at the foot of the board the storage, the story task and the way back to the town. Their taps run
// the main screen's handlers.
Item {
    id: root

    // A column under the level badge, in the gap left of the first customer's card down to the board's top, so that
    // it covers no customer, no order and no cell; two or three entries show at once and the column scrolls when more
    // do, with an arrow at the edge past which more lies. As tall as what shows, so that it takes no taps from what
    // lies beneath where it has none.
    ScrollList {
        id: events

        objectName: "boardEvents"
        x: -4
        y: 160
        width: 128
        height: Math.min(contentHeight, 244)
        spacing: 4

        // The events' board widgets, built in by the features that own them, one under the other at the head of the
        // column; the panel shows while any of them does. The features' button copies that stand ahead come next.
        Column {
            objectName: "weeklyActivityPanel"
            visible: false
            x: 6
            width: 124
            spacing: 4
        }

        HudButton {
            objectName: "specialBtn"
            visible: false
            tileSize: 58
            icon: "Special/Special_0"
            caption: "特别委托"
        }
        HudButton {
            objectName: "costMultipleBtn"
            visible: false
            tileSize: 58
            icon: "Hud/boost"
            caption: "体力加倍"
        }
    }
    // The cues that more of the column lies above or below what shows, at the right of its top and bottom edges. They
    // take no taps, so the widget beneath them still does.
    Rectangle {
        x: events.x + events.width - width + 2
        y: events.y
        width: 40
        height: 30
        radius: height / 2
        color: Theme.arrow
        border.color: Theme.arrowEdge
        border.width: 3
        visible: events.contentY > 2

        Text {
            anchors.centerIn: parent
            text: "▲"
            color: Theme.white
            font.pixelSize: Theme.fontMin
        }
    }
    Rectangle {
        x: events.x + events.width - width + 2
        y: events.y + events.height - height
        width: 40
        height: 30
        radius: height / 2
        color: Theme.arrow
        border.color: Theme.arrowEdge
        border.width: 3
        visible: events.contentY + events.height < events.contentHeight - 2

        Text {
            anchors.centerIn: parent
            text: "▼"
            color: Theme.white
            font.pixelSize: Theme.fontMin
        }
    }
    // The timed features' copies of their main-screen buttons, built into the column above after its own.
    Template {
        objectName: "boardEntryPre"

        HudButton {
            visible: false
            tileSize: 58
        }
    }
    Item {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 124

        GlossButton {
            objectName: "inventoryBtn"
            x: 12
            anchors.verticalCenter: parent.verticalCenter
            width: 104
            height: 100
            tone: "blue"

            Picture {
                anchors.centerIn: parent
                anchors.verticalCenterOffset: -4
                width: 76
                height: 76
                key: "Icon/storage"
            }
        }
        GlossButton {
            objectName: "taskBtn"
            visible: false
            anchors.right: exit.left
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            width: 104
            height: 100
            tone: "orange"

            Picture {
                anchors.centerIn: parent
                anchors.verticalCenterOffset: -4
                width: 76
                height: 76
                key: "Icon/task"
            }
            Item {
                objectName: "noteBoard"
                anchors.fill: parent
                visible: false

                RedDot {
                    visible: true
                }
            }
        }
        GlossButton {
            id: exit

            objectName: "exitBtn"
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            width: 104
            height: 100
            tone: "orange"

            Picture {
                anchors.centerIn: parent
                anchors.verticalCenterOffset: -4
                width: 76
                height: 76
                key: "Icon/home"
            }
        }
    }
}
