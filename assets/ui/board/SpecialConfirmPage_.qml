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
        id: frame

        objectName: "panel"
        anchors.centerIn: parent
        width: 640
        // As tall as what it shows, so that the button stands below the keepsake.
        height: content.y + content.height + 2 * Theme.spacing + confirm.height + frame.chrome
        title: "接受委托"

        Column {
            id: content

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

                Row {
                    objectName: "specialGoods"
                    anchors.centerIn: parent
                    spacing: Theme.spacing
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
            id: confirm

            objectName: "specialConfirmBtn"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            width: 280
            text: "好的"
        }
    }
    Template {
        objectName: "goodsItem"

        Picture {
            width: 96
            height: 96
            key: "Piece/1503"

            // The level, over the piece's own badge, which is too small to read at this size.
            Picture {
                objectName: "levelBadge"
                visible: false
                x: -6
                y: -6
                width: 36
                height: 36
            }
        }
    }
}
