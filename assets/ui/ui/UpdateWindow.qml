import QtQuick
import engine
import kit

// A newer version of the game is needed to go on; the button leads to the store.
Item {
    anchors.fill: parent

    Backdrop {
    }
    WindowFrame {
        objectName: "panel"
        anchors.centerIn: parent
        width: 620
        height: 560
        title: "版本更新"

        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 0
            width: parent.width
            spacing: Theme.spacing

            Picture {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 140
                height: 140
                key: "Icon/arrow_up"
            }
            Label {
                width: parent.width
                text: "贝壳湾有新版本啦！\n更新后就能继续装扮小镇。"
                fontSize: Theme.fontBody
                bold: true
                color: Theme.text
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
            }
        }
        GlossButton {
            objectName: "updateBtn"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            width: 280
            height: 100
            text: "立即更新"
        }
    }
}
