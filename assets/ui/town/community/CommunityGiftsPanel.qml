import QtQuick
import engine
import kit

// The gifts held, over the community; a tap anywhere closes them.
Item {
    anchors.fill: parent

    TapArea {
        objectName: "communityBlockerBtn"
        anchors.fill: parent

        Rectangle {
            anchors.fill: parent
            color: Theme.dim
        }
        Card {
            anchors.centerIn: parent
            width: 640
            height: 420

            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 24
                text: "我的礼物"
                fontSize: Theme.fontHeading
                bold: true
                color: Theme.text
            }
            Grid {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 90
                columns: 3
                columnSpacing: 40
                rowSpacing: 14

                Repeater {
                    model: ["Piece/5200", "Piece/5201", "Piece/5202", "Piece/5203", "Piece/5204", "Piece/5205"]

                    Column {
                        id: heldGift

                        required property string modelData

                        Picture {
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: 100
                            height: 100
                            key: heldGift.modelData
                        }
                        Label {
                            objectName: "giftNums"
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: "x0"
                            fontSize: Theme.fontBody
                            bold: true
                            color: Theme.text
                        }
                    }
                }
            }
            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 16
                text: "点击任意处关闭"
                fontSize: Theme.fontMin
                color: Theme.textSoft
            }
        }
    }
}
