import QtQuick
import engine

// One reward: its picture on a pale disc and the amount beneath. The game fills the `icon` picture and the `count`
// label; `picture` and `amount` give a layout's sample values. `blue` suits gems and other paid goods.
Column {
    id: root

    property alias picture: icon.key
    property alias amount: count.text
    property int iconSize: Theme.iconSize
    property int amountSize: Theme.fontBody
    property bool blue: false

    spacing: 6

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.round(root.iconSize * 1.4)
        height: width
        radius: width / 2
        color: root.blue ? Theme.discBlue : Theme.disc

        Picture {
            id: icon

            objectName: "icon"
            anchors.centerIn: parent
            width: root.iconSize
            height: root.iconSize

            // The level of a piece, over its own badge, which is too small to read at this size; shown by the game.
            Picture {
                objectName: "levelBadge"
                visible: false
                x: -6
                y: -6
                width: 32
                height: 32
            }
        }
    }
    Label {
        id: count

        objectName: "count"
        anchors.horizontalCenter: parent.horizontalCenter
        fontSize: root.amountSize
        bold: true
        color: Theme.text
    }
}
