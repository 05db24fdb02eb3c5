import QtQuick
import engine
import kit

// What a chest or a producer holds: its name, how many pieces it gives, and each piece it may yield with its chance.
Item {
    anchors.fill: parent

    Backdrop {
    }
    WindowFrame {
        objectName: "panel"
        anchors.centerIn: parent
        width: 660
        height: grid.height + 360
        title: "内含物品"

        Label {
            objectName: "detailProbabilityTitle"
            anchors.horizontalCenter: parent.horizontalCenter
            y: Theme.spacing
            text: "购物袋"
            fontSize: Theme.fontHeading
            bold: true
            color: Theme.text
        }
        Label {
            objectName: "detailProbabilityCount"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 70
            text: "包含的棋子数量：  12"
            fontSize: Theme.fontBody
            color: Theme.textSoft
        }
        // The count is of pieces given; each of them is one of the kinds below, at its chance.
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 118
            text: "每个棋子可能是："
            fontSize: Theme.fontBody
            color: Theme.textSoft
        }
        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            y: 170
            height: grid.height + 2 * Theme.spacing
            radius: Theme.radius
            color: Theme.well
            border.color: Theme.wellEdge
            border.width: 3

            Grid {
                id: grid

                objectName: "detailProbabilityItemPanel"
                anchors.centerIn: parent
                columns: 4
                spacing: Theme.spacing

                Repeater {
                    model: 12

                    RewardSlot {
                        iconSize: 84
                        picture: "Piece/101"
                        amount: "25%"
                    }
                }
            }
        }
    }
}
