import QtQuick
import engine
import kit

// The purchase of a bought line: the pass's rig opens its chest, the price stands over the struck-through one, and
// the pay button buys. It is left only by its close button.
Item {
    anchors.fill: parent

    Backdrop {
    }
    WindowFrame {
        objectName: "panel"
        anchors.centerIn: parent
        width: 640
        height: 860
        title: "解锁通行证"

        Skeleton {
            objectName: "seasonUnlockSpine"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 10
            width: 420
            height: 380
            skeleton: "SeasonUnlock"
        }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 400
            width: parent.width - 60
            text: "解锁后，每一级都能多领一份奖励；赛季结束时未领的奖励会自动发放。"
            fontSize: Theme.fontBody
            color: Theme.text
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 500
            spacing: 24

            Label {
                objectName: "seasonUnlockOldPrice"
                anchors.verticalCenter: parent.verticalCenter
                text: "￥100"
                fontSize: Theme.fontHeading
                color: Theme.textSoft

                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width
                    height: 4
                    color: Theme.textSoft
                    rotation: -8
                }
            }
            Caption {
                objectName: "seasonUnlockPrice"
                text: "￥30"
                fontSize: Theme.fontBig
                color: "#ffcf3a"
            }
        }
        GlossButton {
            objectName: "payBtn"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 10
            width: 300
            height: 104
            text: "立即解锁"
        }
    }
}
