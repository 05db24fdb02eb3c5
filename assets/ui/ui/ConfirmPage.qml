import QtQuick
import engine
import kit

// The game's yes-or-no question: a title, the question in `confirmContent`, above it a piece in its bubble when the
// question is about one, and a green button that agrees beside a red one that declines. It is also the pattern for
// every window: a backdrop that fills the screen, then a WindowFrame named `panel` in its middle, whose close button is
// `closeBtn`; controls are named after the fields that hold them.
Item {
    id: root

    anchors.fill: parent

    Backdrop {
    }
    WindowFrame {
        objectName: "panel"
        anchors.centerIn: parent
        width: 640
        height: question.height + buttons.height + Theme.ribbonHeight / 2 + 3 * Theme.padding + 2 * Theme.frameWidth + Theme.spacing + 24
        title: "提示"

        Column {
            id: question

            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            spacing: Theme.spacing
            topPadding: Theme.spacing

            // The piece's frame, a pale disc; its picture is the bubble, which the game leaves out for a piece that is
            // not in one.
            Picture {
                objectName: "confirmBubble"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 180
                height: 180
                key: "Icon/bubble"

                Rectangle {
                    z: -1
                    anchors.fill: parent
                    radius: width / 2
                    color: Theme.disc
                }

                Picture {
                    objectName: "confirmIcon"
                    anchors.centerIn: parent
                    width: 180
                    height: 180
                    scale: 0.6
                    key: "Piece/101"
                }
            }
            Label {
                objectName: "confirmContent"
                width: parent.width
                text: "你正在出售的物品比较难获得，确定要这么做吗？"
                fontSize: Theme.fontBody
                bold: true
                color: Theme.text
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
            }
        }
        Row {
            id: buttons

            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            spacing: Theme.padding

            GlossButton {
                objectName: "cancelBtn"
                width: 240
                height: 104
                tone: "red"
                text: "取消"
            }
            GlossButton {
                objectName: "confirmBtn"
                captionName: "confirmTxt"
                width: 240
                height: 104
                text: "确定"
            }
        }
    }
}
