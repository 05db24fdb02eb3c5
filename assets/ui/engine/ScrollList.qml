import QtQuick

// A scrolling list. Its rows go into the group named "content": a column, a row (`horizontal`) or a grid (`columns`).
// The engine drags it (`interactive` off holds it still); layouts hold no mouse areas.
Flickable {
    id: root

    default property alias rows: content.data
    property bool horizontal: false
    property int columns: 1
    property alias spacing: content.spacing
    property alias padding: content.padding
    property alias topPadding: content.topPadding
    property alias bottomPadding: content.bottomPadding
    property alias leftPadding: content.leftPadding
    property alias rightPadding: content.rightPadding

    clip: true
    contentWidth: horizontal ? content.width : width
    contentHeight: horizontal ? height : content.height
    flickableDirection: horizontal ? Flickable.HorizontalFlick : Flickable.VerticalFlick
    boundsBehavior: Flickable.StopAtBounds

    Grid {
        id: content

        objectName: "content"
        columns: root.horizontal ? 0 : root.columns
        rows: root.horizontal ? 1 : 0
        width: root.horizontal ? implicitWidth : root.width
    }
}
