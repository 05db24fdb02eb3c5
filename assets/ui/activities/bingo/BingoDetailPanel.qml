import QtQuick
import engine
import kit

// Bingo's prizes: a chest a line, two better chests a card, a decoration for the town at the end.
Item {
    anchors.fill: parent

    TapArea {
        anchors.fill: parent
    }
    Card {
        anchors.centerIn: parent
        width: 580
        height: 640

        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 22
            text: "宾果奖励"
            fontSize: Theme.fontHeading
            bold: true
            color: Theme.text
        }
        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 76
            width: 520
            height: 300
            key: "Bingo/detail"
        }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 390
            width: 500
            text: "每连成一条线：宝箱 x1\n填满一张卡：高级宝箱 x2\n完成全部卡片：小镇新装饰"
            fontSize: Theme.fontBody
            bold: true
            color: Theme.text
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
        }
        GlossButton {
            objectName: "bingoDetailCloseBtn"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 20
            width: 220
            height: 88
            tone: "blue"
            text: "知道了"
        }
    }
}
