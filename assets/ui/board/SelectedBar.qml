import QtQuick
import engine
import kit

// The strip below the board that describes the selected piece: its name and level, a tip on what it does, the blue
// "i" that opens its detail, and at the right the one operation the piece offers. While a timer runs on it, the time
// left takes the tip's place under the name, clear of the buttons and their badge. A strip too narrow for the tip
// (the story task's button beside it, two speed-up buttons in it) gives the name two lines instead.
Item {
    id: root

    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        anchors.topMargin: 4
        radius: Theme.radius + 4
        color: Theme.cardLip
    }
    Rectangle {
        id: face

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: parent.height - 4
        radius: Theme.radius + 4
        color: Theme.cardFace
        border.color: Theme.cardEdge
        border.width: 3
    }
    Label {
        objectName: "noDetailTip"
        anchors.centerIn: face
        width: face.width - 2 * Theme.spacing
        text: "点击棋盘上的物品，查看它的信息"
        // One line also when the story task's button narrows the strip.
        fontSize: Theme.fontMin
        color: Theme.textSoft
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
    }
    Item {
        objectName: "detailContainer"
        visible: false
        anchors.fill: face

        Row {
            id: operations

            anchors.right: parent.right
            anchors.rightMargin: 8
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 8
            spacing: 4

            GlossButton {
                objectName: "deleteBtn"
                visible: false
                width: 76
                height: 72
                tone: "red"
                text: ""

                Picture {
                    anchors.centerIn: parent
                    anchors.verticalCenterOffset: -3
                    width: 46
                    height: 46
                    key: "Icon/trash"
                }
            }
            GlossButton {
                objectName: "sellBtn"
                visible: false
                width: 96
                height: 72
                tone: "orange"
                text: ""

                Column {
                    anchors.centerIn: parent
                    anchors.verticalCenterOffset: -3

                    Caption {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: "出售"
                        fontSize: Theme.fontMin
                        outline: Theme.orange.ink
                    }
                    Row {
                        anchors.horizontalCenter: parent.horizontalCenter

                        Picture {
                            width: 28
                            height: 28
                            key: "Icon/coin"
                        }
                        Caption {
                            objectName: "sellPrice"
                            text: "+2"
                            fontSize: Theme.fontMin
                            outline: Theme.orange.ink
                        }
                    }
                }
            }
            GlossButton {
                objectName: "breakBtn"
                visible: false
                width: 72
                height: 72
                tone: "red"
                text: ""

                Column {
                    anchors.centerIn: parent
                    anchors.verticalCenterOffset: -3

                    Picture {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 30
                        height: 30
                        key: "Icon/hammer"
                    }
                    Caption {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: "打破"
                        fontSize: Theme.fontMin
                        outline: Theme.red.ink
                    }
                }
            }
            GlossButton {
                objectName: "videoBtn"
                visible: false
                width: 76
                height: 72
                tone: "blue"
                text: ""

                Column {
                    anchors.centerIn: parent
                    anchors.verticalCenterOffset: -3

                    Picture {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 30
                        height: 30
                        key: "Icon/video"
                    }
                    Caption {
                        objectName: "videoOperation"
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: "加速"
                        fontSize: Theme.fontMin
                        outline: Theme.blue.ink
                    }
                }
                // Speed-ups by video take half an hour off; the badge stays over its own button.
                Rectangle {
                    objectName: "videoBadge"
                    visible: false
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: -16
                    width: 62
                    height: 30
                    radius: 14
                    color: Theme.alert
                    border.color: Theme.white
                    border.width: 2

                    Caption {
                        anchors.centerIn: parent
                        text: "30分"
                        fontSize: Theme.fontMin
                        outline: Theme.red.ink
                    }
                }
            }
            GlossButton {
                objectName: "payBtn"
                visible: false
                width: 88
                height: 72
                text: ""

                Column {
                    anchors.centerIn: parent
                    anchors.verticalCenterOffset: -3

                    Row {
                        anchors.horizontalCenter: parent.horizontalCenter

                        Picture {
                            objectName: "payGem"
                            width: 28
                            height: 28
                            key: "Icon/gem"
                        }
                        Caption {
                            objectName: "payCost"
                            text: "5"
                            fontSize: Theme.fontMin
                            outline: Theme.green.ink
                        }
                    }
                    Caption {
                        objectName: "payOperation"
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: "加速"
                        fontSize: Theme.fontMin
                        outline: Theme.green.ink
                    }
                }
            }
            GlossButton {
                objectName: "unlockBtn"
                visible: false
                width: 100
                height: 72
                tone: "orange"
                text: ""

                Column {
                    anchors.centerIn: parent
                    anchors.verticalCenterOffset: -3

                    Caption {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: "开启"
                        fontSize: Theme.fontMin
                        outline: Theme.orange.ink
                    }
                    Row {
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: 2

                        Picture {
                            width: 26
                            height: 26
                            key: "Icon/clock"
                        }
                        Caption {
                            objectName: "unlockTime"
                            text: "3分"
                            fontSize: Theme.fontMin
                            outline: Theme.orange.ink
                        }
                    }
                }
            }
        }
        GlossButton {
            id: info

            objectName: "detailBtn"
            anchors.right: operations.left
            anchors.rightMargin: 6
            anchors.verticalCenter: parent.verticalCenter
            width: 64
            height: 64
            tone: "blue"
            text: "i"
            fontSize: Theme.fontTitle
        }
        Column {
            id: texts

            // Below this the tip would break into a column of a few characters.
            readonly property bool roomForTip: width >= 190

            anchors.left: parent.left
            anchors.leftMargin: 14
            anchors.right: info.left
            anchors.rightMargin: 6
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2

            Label {
                objectName: "detailTitle"
                width: parent.width
                text: "购物袋 (等级 4)"
                fontSize: Theme.fontSmall
                bold: true
                color: Theme.text
                wrapMode: Text.Wrap
                maximumLineCount: texts.roomForTip || countDown.visible ? 1 : 2
                elide: Text.ElideRight
            }
            Label {
                objectName: "detailTip"
                visible: texts.roomForTip && !countDown.visible
                width: parent.width
                text: "合成相同棋子，进行升级。\n点击以生成新棋子。"
                fontSize: Theme.fontMin
                color: Theme.textSoft
                wrapMode: Text.Wrap
                balanced: true
                maximumLineCount: 2
                elide: Text.ElideRight
                // Two lines under the name stay inside the strip.
                lineHeight: 0.85
            }
            // The time left of the running timer.
            Rectangle {
                id: countDown

                objectName: "countDown"
                visible: false
                width: Math.min(parent.width, countDownRow.implicitWidth + 16)
                height: 32
                radius: 16
                color: Theme.chipFace
                border.color: Theme.chipEdge
                border.width: 2

                Row {
                    id: countDownRow

                    anchors.centerIn: parent
                    spacing: 4

                    Picture {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 22
                        height: 22
                        key: "Icon/clock"
                    }
                    Label {
                        objectName: "countDownText"
                        anchors.verticalCenter: parent.verticalCenter
                        text: "4分30秒"
                        fontSize: Theme.fontMin
                        bold: true
                        color: Theme.text
                    }
                }
            }
        }
    }
}
