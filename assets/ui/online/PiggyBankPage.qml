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

            CountdownChip {
                objectName: "countDown"
                anchors.horizontalCenter: parent.horizontalCenter
                text: "6日23时"
            }
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 300
                height: 300
                radius: 150
                color: "#ffd6e6"

                // The pig is its own rig: its clips move it, and the game picks its picture by how full it is.
                Skeleton {
                    objectName: "bankSpine"
                    anchors.centerIn: parent
                    width: 260
                    height: 260
                    skeleton: "PiggyBank"
                    animation: "idle"

                    Picture {
                        objectName: "bankArt"
                        anchors.fill: parent
                        key: "Offer/piggy_1"
                    }
                }
            }
            Label {
                objectName: "coinText"
                anchors.horizontalCenter: parent.horizontalCenter
                text: "<sprite=4>450"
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
                // The milestones stand on the bar where their coins are; the game places them.
                Item {
                    objectName: "marker0"
                    x: 250
                    y: 0
                    width: 80
                    height: 90

                    Rectangle {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 0
                        width: 6
                        height: 40
                        color: Theme.frameDark
                    }
                    Label {
                        objectName: "milestone0"
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 48
                        text: "300"
                        fontSize: Theme.fontSmall
                        bold: true
                        color: Theme.text
                    }
                }
                Item {
                    objectName: "marker1"
                    x: 520
                    y: 0
                    width: 80
                    height: 90

                    Rectangle {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 0
                        width: 6
                        height: 40
                        color: Theme.frameDark
                    }
                    Label {
                        objectName: "milestone1"
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 48
                        text: "600"
                        fontSize: Theme.fontSmall
                        bold: true
                        color: Theme.text
                    }
                }
            }
            // A dark plate, so that the gold of the gem counts reads.
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 560
                height: 96
                radius: Theme.radius
                color: "#8a5a34"

                Label {
                    objectName: "infoText"
                    anchors.centerIn: parent
                    width: parent.width - 32
                    horizontalAlignment: Text.AlignHCenter
                    text: "打开存钱罐立刻获得<color=#FBE251>300钻</color>"
                    fontSize: Theme.fontBody
                    bold: true
                    color: "#ffffff"
                    wrapMode: Text.Wrap
                }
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
