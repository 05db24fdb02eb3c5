import QtQuick
import engine
import kit

// The piggy bank: the pig fills with coins from served orders; bought, it pays its first milestone's gems, and
// broken full it pays the rest.
Item {
    anchors.fill: parent

    Backdrop {
    }
    WindowFrame {
        objectName: "panel"
        anchors.centerIn: parent
        width: 660
        height: 960
        title: "存钱罐"

        Column {
            anchors.fill: parent
            anchors.topMargin: Theme.spacing
            spacing: Theme.spacing

            Label {
                objectName: "countDown"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: "6日23时"
                fontSize: Theme.fontBody
                bold: true
                color: Theme.red.face
            }
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 300
                height: 300
                radius: 150
                color: "#ffd6e6"

                Picture {
                    objectName: "bankArt"
                    anchors.centerIn: parent
                    width: 260
                    height: 260
                    key: "Offer/piggy_1"
                }
            }
            Label {
                objectName: "coinText"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: "<sprite=0>450"
                fontSize: Theme.fontTitle
                bold: true
                color: Theme.text
            }
            Item {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 560
                height: 90

                KitBar {
                    objectName: "bar"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    y: 0
                    height: 40
                    value: 0.75
                    tone: "orange"
                }
                Label {
                    objectName: "milestone0"
                    x: 270
                    y: 48
                    text: "300"
                    fontSize: Theme.fontSmall
                    color: Theme.text
                }
                Label {
                    objectName: "milestone1"
                    anchors.right: parent.right
                    y: 48
                    text: "600"
                    fontSize: Theme.fontSmall
                    color: Theme.text
                }
            }
            Label {
                objectName: "infoText"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: "打开存钱罐立刻获得<color=#FBE251>300钻</color>"
                fontSize: Theme.fontBody
                color: Theme.text
                wrapMode: Text.Wrap
            }
        }
        Item {
            objectName: "buyPanel"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            width: 320
            height: 100

            GlossButton {
                objectName: "buyBtn"
                anchors.fill: parent
                text: "￥6"
            }
        }
        GlossButton {
            objectName: "breakBtn"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            width: 320
            height: 100
            tone: "orange"
            text: "砸开存钱罐"
        }
    }
}
