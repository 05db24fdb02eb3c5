import QtQuick
import engine
import kit

// The player community's group: a few words and the button that opens its page.
Item {
    anchors.fill: parent

    Backdrop {
    }
    WindowFrame {
        objectName: "panel"
        anchors.centerIn: parent
        width: 620
        height: 620
        title: "玩家群"

        Column {
            anchors.fill: parent
            anchors.topMargin: Theme.spacing
            spacing: Theme.spacing

            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 220
                height: 220
                radius: 110
                color: "#c8ecff"

                Picture {
                    anchors.centerIn: parent
                    width: 180
                    height: 180
                    key: "Offer/group"
                }
            }
            Label {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: "和岛民们一起聊天、交换心得"
                fontSize: Theme.fontBody
                color: Theme.text
                wrapMode: Text.Wrap
            }
        }
        GlossButton {
            objectName: "groupBtn"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            width: 300
            tone: "blue"
            text: "加入玩家群"
        }
    }
}
