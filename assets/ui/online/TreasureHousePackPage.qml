import QtQuick
import engine
import kit

// The treasure-house pack: one chest of goods a day at a deep discount, its old price struck out.
Item {
    anchors.fill: parent

    Backdrop {
    }
    WindowFrame {
        objectName: "panel"
        anchors.centerIn: parent
        width: 660
        height: 900
        title: "宝藏礼包"

        Column {
            anchors.fill: parent
            anchors.topMargin: Theme.spacing
            spacing: 20

            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 260
                height: 260
                radius: 130
                color: "#ffe1a8"
                border.color: "#f5b82e"
                border.width: 6

                Picture {
                    anchors.centerIn: parent
                    width: 230
                    height: 230
                    key: "Offer/treasure"
                }
            }
            Label {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: "今日特惠，限购一份"
                fontSize: Theme.fontBody
                bold: true
                color: "#b5651d"
            }
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 560
                height: 190
                radius: Theme.radius
                color: "#fff0cc"
                border.color: "#f0cf8a"
                border.width: 3

                Row {
                    objectName: "rewards"
                    anchors.centerIn: parent
                    spacing: 12

                    Repeater {
                        model: 4

                        TapArea {
                            objectName: "rewardBtn"
                            width: 124
                            height: 160

                            RewardSlot {
                                anchors.centerIn: parent
                                iconSize: 80
                                picture: "Icon/gem"
                                amount: "x300"
                            }
                        }
                    }
                }
            }
        }
        GlossButton {
            objectName: "payBtn"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 10
            width: 320
            height: 100
            text: "￥30"

            Item {
                objectName: "originPrice"

                property alias text: origin.text

                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.top
                anchors.bottomMargin: 10
                width: origin.implicitWidth
                height: origin.implicitHeight

                Label {
                    id: origin

                    text: "￥88"
                    fontSize: Theme.fontBody
                    color: Theme.textSoft
                }
                // The old price, struck out.
                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width
                    height: 3
                    color: Theme.red.face
                }
            }
            Item {
                objectName: "discount"

                property alias text: off.text

                x: parent.width - 60
                y: -50
                width: 110
                height: 110
                rotation: 12

                Rectangle {
                    anchors.fill: parent
                    radius: width / 2
                    color: Theme.red.face
                    border.color: Theme.white
                    border.width: 5
                }
                Caption {
                    id: off

                    anchors.centerIn: parent
                    text: "<size=53>3</size>折"
                    fontSize: Theme.fontSmall
                    outline: Theme.red.ink
                }
            }
        }
    }
}
