import QtQuick
import engine
import kit

// What the story order brings: the resident's keepsake and a few words about it.
Item {
    id: root

    anchors.fill: parent

    Backdrop {
    }
    WindowFrame {
        objectName: "panel"
        anchors.centerIn: parent
        width: 620
        height: 660
        title: "委托奖励"

        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            y: Theme.spacing
            spacing: Theme.padding

            Item {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 200
                height: 200

                Picture {
                    anchors.fill: parent
                    key: "Order/glow"
                }
                Picture {
                    objectName: "rewardIcon"
                    anchors.centerIn: parent
                    width: 150
                    height: 150
                    key: "Piece/5300"
                }
            }
            Label {
                objectName: "specialRewardText"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 520
                text: "小狗在码头安了家，阿本每天傍晚都带它去海边散步。这枚贝壳项圈是他送你的谢礼。"
                fontSize: Theme.fontBody
                color: Theme.text
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
            }
        }
        GlossButton {
            objectName: "specialRewardStartPage"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            width: 260
            tone: "orange"
            text: "知道了"
        }
    }
}
