import QtQuick
import engine
import kit

// The hamburger week's notice: as it begins, and once it is over and the points left became energy. Its one button
// closes it.
Item {
    anchors.fill: parent

    Backdrop {
    }
    WindowFrame {
        objectName: "panel"
        anchors.centerIn: parent
        width: 640
        height: 780
        title: "汉堡美食节"

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 10
            width: 560
            height: 320
            key: "Hamburger/notice"
        }
        Label {
            objectName: "weekNoticeContent"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 360
            width: parent.width - 60
            text: "在有限的时间内尽可能获得更多的奖励！"
            fontSize: Theme.fontBody
            bold: true
            color: Theme.text
            wrapMode: Text.Wrap
            balanced: true
            horizontalAlignment: Text.AlignHCenter
        }
        GlossButton {
            objectName: "startBtn"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 10
            width: 280
            height: 104
            text: "开始"
        }
    }
}
