import QtQuick

// The pointer from the step in `row` to the one below it, in the gap between them, leaning from the upper step's side
// towards the lower one's.
Item {
    id: root

    property int row: 0
    property string side: row % 2 === 0 ? "left" : "right"
    readonly property int thickness: 22

    x: (parent ? parent.width : 572) / 2 - width / 2
    y: (root.row + 1) * Theme.rulesRow - Theme.rulesGap / 2 - height / 2
    width: 80
    height: 110
    rotation: root.side === "left" ? -50 : 50

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 0
        width: root.thickness
        height: root.height - 8
        radius: width / 2
        color: Theme.arrow
        border.color: Theme.arrowEdge
        border.width: 3
    }
    // The head: two bars that meet at the tip.
    Rectangle {
        x: root.width / 2 - width + root.thickness / 2
        y: root.height - root.thickness
        width: 56
        height: root.thickness
        radius: height / 2
        transformOrigin: Item.Right
        rotation: 40
        color: Theme.arrow
        border.color: Theme.arrowEdge
        border.width: 3
    }
    Rectangle {
        x: root.width / 2 - root.thickness / 2
        y: root.height - root.thickness
        width: 56
        height: root.thickness
        radius: height / 2
        transformOrigin: Item.Left
        rotation: -40
        color: Theme.arrow
        border.color: Theme.arrowEdge
        border.width: 3
    }
}
