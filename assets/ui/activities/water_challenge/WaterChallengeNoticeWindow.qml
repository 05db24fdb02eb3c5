import QtQuick
import engine
import kit

// The water challenge's notice: at the opening of a day's challenge it invites the player to the race, at its end it
// says that the day is over. Its one button closes it.
Item {
    anchors.fill: parent

    Backdrop {
    }
    WindowFrame {
        objectName: "panel"
        anchors.centerIn: parent
        width: 640
        height: 800
        title: "水上挑战"

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 10
            width: 560
            height: 320
            key: "WaterChallenge/banner"
        }
        // What is left of the day's challenge; the notice of its end has none.
        CountdownChip {
            objectName: "noticeCountDown"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 300
            text: "14时0分"
        }
        Label {
            objectName: "noticeContent"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 380
            width: parent.width - 40
            text: "这是一场激烈的竞争，准备好为胜利而战了吗？"
            fontSize: Theme.fontBody
            bold: true
            color: Theme.text
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
        }
        GlossButton {
            objectName: "noticeStartBtn"
            captionName: "noticeStartTxt"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 10
            width: 280
            height: 104
            text: "开始"
        }
    }
}
