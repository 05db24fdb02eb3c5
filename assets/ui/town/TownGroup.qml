import QtQuick

// A container of the town map: a story day's pieces, or the previews of a decoration event.
Item {
    anchors.fill: parent
}
