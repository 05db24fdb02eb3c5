import QtQuick
import engine
import kit

// A story step's order handed out: what the resident asks for, and the keepsake that serving brings, which flies to
// the board's button when the page closes. Either button hands the order out.
Item {
    id: root

    anchors.fill: parent

    Backdrop {
    }
    WindowFrame {
        objectName: "panel"
        anchors.centerIn: parent
        width: 640
        height: 640
        title: "接受委托"

        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            y: Theme.spacing
            spacing: Theme.spacing

            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "请帮忙准备这些物品"
                fontSize: Theme.fontBody
                bold: true
                color: Theme.text
            }
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 420
                height: 120
                radius: Theme.radius
                color: Theme.well
                border.color: Theme.wellEdge
                border.width: 3

                Label {
                    objectName: "specialGoods"
                    anchors.centerIn: parent
                    text: "<sprite=Piece/1503><sprite=Piece/1502>"
                    fontSize: 88
                }
            }
            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "完成后可获得"
                fontSize: Theme.fontSmall
                color: Theme.textSoft
            }
            Item {
                objectName: "specialOrder"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 160
                height: 160

                Rectangle {
                    anchors.fill: parent
                    radius: width / 2
                    color: Theme.disc
                }
                Picture {
                    objectName: "specialReward"
                    anchors.centerIn: parent
                    width: 130
                    height: 130
                    key: "Piece/5300"
                }
            }
        }
        GlossButton {
            objectName: "specialConfirmBtn"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            width: 280
            text: "好的"
        }
    }
}
