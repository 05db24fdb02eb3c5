import QtQuick
import engine
import kit

// The strip below the board that describes the selected piece: its name and level, a tip on what it does, the blue
// "i" that opens its detail, and at the right the one operation the piece offers. While a timer runs on it, the time
// left shows above the speed-up buttons.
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
            anchors.bottomMargin: 6
            spacing: 6

            GlossButton {
                objectName: "deleteBtn"
                visible: false
                width: 80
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
                width: 104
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
                width: 80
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
                // Speed-ups by video take half an hour off.
                Rectangle {
                    objectName: "videoBadge"
                    visible: false
                    x: parent.width - 40
                    y: -14
                    width: 58
                    height: 28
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
                width: 96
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
                width: 104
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
        // The time left of the running timer, over the speed-up buttons.
        Rectangle {
            objectName: "countDown"
            visible: false
            anchors.horizontalCenter: operations.horizontalCenter
            anchors.bottom: operations.top
            anchors.bottomMargin: -6
            width: countDownRow.implicitWidth + 16
            height: 30
            radius: 15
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
        GlossButton {
            id: info

            objectName: "detailBtn"
            anchors.right: operations.left
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            width: 64
            height: 64
            tone: "blue"
            text: "i"
            fontSize: Theme.fontTitle
        }
        Column {
            anchors.left: parent.left
            anchors.leftMargin: 16
            anchors.right: info.left
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            spacing: 0

            Label {
                objectName: "detailTitle"
                width: parent.width
                text: "购物袋 (等级 4)"
                fontSize: Theme.fontBody
                bold: true
                color: Theme.text
                elide: Text.ElideRight
            }
            Label {
                objectName: "detailTip"
                width: parent.width
                text: "合成相同棋子，进行升级。\n点击以生成新棋子。"
                fontSize: Theme.fontMin
                color: Theme.textSoft
                wrapMode: Text.Wrap
                balanced: true
                maximumLineCount: 3
                elide: Text.ElideRight
                // Two lines under the name stay clear of the strip's edges.
                lineHeight: 0.85
            }
        }
    }
}
