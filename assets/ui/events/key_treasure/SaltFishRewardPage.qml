import QtQuick
import engine
import kit

// The grand prize of a gate, shown when its chest opens; the button takes it.
Item {
    anchors.fill: parent

    Backdrop {
    }
    WindowFrame {
        objectName: "panel"
        anchors.centerIn: parent
        width: 640
        height: 720
        title: "恭喜过关"

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 0
            width: 220
            height: 198
            key: "SaltFish/chest_open_jin"
        }
        RewardRow {
            objectName: "tran_curRewardParent"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 210
            spacing: 24
            samples: [["Piece/3601", "x30"], ["Piece/3602", "x40"], ["Piece/2500", "x1"]]
        }
        GlossButton {
            objectName: "btn_getClick"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 10
            width: 280
            height: 104
            tone: "orange"
            text: "领取"
        }
    }
}
