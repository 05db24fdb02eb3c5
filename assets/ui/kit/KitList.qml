import QtQuick
import engine

// A scrolling list in a sunken well: rows, cards or reward slots one after another, down the page or, with
// `horizontal`, across it, or in a grid of `columns`. The rows go into the list's group named `content`, where a
// Template fills them; the list itself is named by `listName`, the name of the member that holds it.
Rectangle {
    id: root

    property alias listName: list.objectName
    property alias horizontal: list.horizontal
    property alias columns: list.columns
    property alias spacing: list.spacing
    default property alias rows: list.rows
    // How tall the rows stand, well margins included, for a well that closes under its rows.
    readonly property real rowsHeight: list.contentHeight + 2 * list.anchors.margins

    implicitWidth: 560
    implicitHeight: 400
    radius: Theme.radius
    color: Theme.well
    border.color: Theme.wellEdge
    border.width: 3

    ScrollList {
        id: list

        anchors.fill: parent
        anchors.margins: 6
        padding: Theme.spacing - 6
        spacing: Theme.spacing
    }
}
