import QtQuick
import engine
import kit

// The calendar decoration event's final reward in detail, over its window; a tap anywhere puts it away.
Item {
    anchors.fill: parent

    TapArea {
        objectName: "mainDecorRewardBlock"
        anchors.fill: parent

        Rectangle {
            anchors.fill: parent
            color: Theme.dim
        }
        Rectangle {
            anchors.centerIn: parent
            width: 520
            height: 380
            radius: Theme.radiusLarge
            color: Theme.cream
            border.color: Theme.frame
            border.width: 8

            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 30
                text: "完成全部阶段的大奖"
                fontSize: Theme.fontHeading
                bold: true
                color: Theme.text
            }
            Picture {
                objectName: "mainDecorRewardDetailIcon"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 96
                width: 150
                height: 150
                key: "Piece/3601"
            }
            Label {
                objectName: "mainDecorRewardDetailNum"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 252
                text: "x50"
                fontSize: Theme.fontHeading
                bold: true
                color: Theme.text
            }
            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 22
                text: "点击任意处关闭"
                fontSize: Theme.fontMin
                color: Theme.textSoft
            }
        }
    }
}
