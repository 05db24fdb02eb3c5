import QtQuick
import engine

// A scrolling list in a sunken well: rows, cards or reward slots one after another, down the page or, with `vertical`
// off, across it. The rows go into the group named `content`, where a Template fills them; the list itself is named
// by `listName`, which is the name the game knows it by.
Rectangle {
    id: root

    property alias listName: list.objectName
    property bool vertical: true
    property int spacing: Theme.spacing
    default property alias rows: content.data

    implicitWidth: 560
    implicitHeight: 400
    radius: Theme.radius
    color: Theme.well
    border.color: Theme.wellEdge
    border.width: 3

    ScrollList {
        id: list

        anchors.fill: parent
        anchors.margins: Theme.spacing
        vertical: root.vertical
        contentWidth: content.width
        contentHeight: content.height

        Grid {
            id: content

            objectName: "content"
            columns: root.vertical ? 1 : -1
            rows: root.vertical ? -1 : 1
            spacing: root.spacing
        }
    }
}
