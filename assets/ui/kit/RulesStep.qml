import QtQuick
import engine

// One step of a RulesPanel: its numbered picture on one side and a few lines that explain it on the other. `row` is
// its place from the top, and `side` ("left" or "right") the side of its picture; steps usually alternate. The game
// may swap the picture through `key`, as on any picture.
Item {
    id: root

    property int row: 0
    property string side: row % 2 === 0 ? "left" : "right"
    property alias key: art.key
    property alias text: words.text
    readonly property bool onLeft: root.side === "left"

    x: 0
    y: root.row * Theme.rulesRow
    width: parent ? parent.width : 572
    height: Theme.rulesRow - Theme.rulesGap

    Card {
        id: tile

        x: root.onLeft ? 0 : root.width - width
        width: Theme.rulesPicture
        height: root.height

        Picture {
            id: art

            anchors.centerIn: parent
            width: parent.width - 2 * Theme.spacing
            height: parent.height - 2 * Theme.spacing
        }
    }
    // The step's number, on the picture's outer top corner.
    Rectangle {
        x: root.onLeft ? -12 : root.width - width + 12
        y: -12
        width: 56
        height: 56
        radius: width / 2
        color: Theme.orange.face
        border.color: Theme.white
        border.width: 4

        Caption {
            anchors.centerIn: parent
            text: root.row + 1
            fontSize: Theme.fontCaption
            outline: Theme.orange.ink
        }
    }
    Label {
        id: words

        x: root.onLeft ? tile.width + Theme.padding : 0
        anchors.verticalCenter: parent.verticalCenter
        width: root.width - tile.width - Theme.padding
        fontSize: Theme.fontBody
        bold: true
        color: Theme.text
        wrapMode: Text.Wrap
        horizontalAlignment: root.onLeft ? Text.AlignLeft : Text.AlignRight
    }
}
