import QtQuick
import engine
import kit

// The board's copies of the main screen's buttons: a column of event buttons under the HUD that scrolls when many
// show, and at the foot of the board the storage, the story task and the way back to the town. Their taps run
// the main screen's handlers.
Item {
    id: root

    // A column under the level badge, in the gap left of the first customer's card down to the board's top, so that
    // it covers no customer, no order and no cell. It shows whole entries only: every widget and button fits its width
    // and its height, and when more show than it holds at once, the page button under it turns to the next page of
    // whole entries (a drag scrolls it too, and ends on a whole page). The board cuts it to the whole entries of the page
    // shown, so that nothing shows in part and it takes no taps from what lies beneath where it has none.
    ScrollList {
        id: events

        readonly property bool paged: contentHeight > fullHeight + 1
        // Down to the board's top edge; a page leaves room for the page button. Entries stand edge to edge, so
        // that two of the buttons share a page.
        readonly property int fullHeight: 244
        readonly property int pageHeight: fullHeight - pageBtn.height - 4
        // The whole entries of the page shown, which the board sets as it turns the pages.
        property real shownHeight: pageHeight

        objectName: "boardEvents"
        x: -2
        y: 160
        width: 128
        height: Math.min(contentHeight, paged ? Math.min(shownHeight, pageHeight) : fullHeight)
        spacing: 0

        // The events' board widgets, built in by the features that own them, one under the other at the head of the
        // column; the panel shows while any of them does. The features' button copies that stand ahead come next. The
        // board puts its own reward box and energy boost at the head.
        Column {
            objectName: "weeklyActivityPanel"
            visible: false
            x: 2
            width: 124
            spacing: 0
        }

        HudButton {
            objectName: "specialBtn"
            visible: false
            tileSize: 54
            icon: "Special/Special_0"
            caption: "特别委托"
        }
    }
    // Turns the column to its next page of whole entries, and from the last back to the first; it tells the page shown
    // and how many there are.
    GlossButton {
        id: pageBtn

        objectName: "boardEventsPageBtn"
        x: 0
        y: events.y + events.pageHeight + 4
        width: 124
        height: 64
        visible: events.paged
        tone: "blue"
        captionName: "boardEventsPageText"
        fontSize: Theme.fontMin
        text: "▼ 1/1"
    }
    // The timed features' copies of their main-screen buttons, built into the column above after its own.
    Template {
        objectName: "boardEntryPre"

        HudButton {
            visible: false
            tileSize: 54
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
