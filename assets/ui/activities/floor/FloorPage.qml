import QtQuick
import engine
import kit

// The floor tower: its banner with the time left and the rules, the heads of the free line and the two pack lines,
// the tower itself (one storey a row, the top floor first) with the climb beside it, and the two packs that open the
// paid lines. The rules lie over it.
Item {
    id: root

    anchors.fill: parent

    Backdrop {
    }
    WindowFrame {
        objectName: "panel"
        anchors.centerIn: parent
        width: 710
        height: 1280
        title: "海湾高塔"

        Picture {
            id: banner

            anchors.horizontalCenter: parent.horizontalCenter
            y: 4
            width: 650
            height: 180
            key: "Floor/banner"

            Caption {
                x: 24
                y: 22
                text: "收集猫玩具 登上高塔"
                fontSize: Theme.fontHeading
            }
            Caption {
                x: 24
                y: 70
                width: 360
                text: "每登一层都有奖励"
                fontSize: Theme.fontSmall
            }
            CountdownChip {
                objectName: "floorCountDown"
                x: 20
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 14
                text: "6天23时"
            }
            GlossButton {
                objectName: "floorRulesBtn"
                anchors.right: parent.right
                anchors.rightMargin: 16
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 14
                width: 124
                height: 76
                tone: "blue"
                text: "规则"
                fontSize: Theme.fontBody
            }
        }
        // The heads of the three lines, over their columns.
        Row {
            id: heads

            x: 200
            y: banner.y + banner.height + 10
            spacing: 12

            Repeater {
                model: [["免费", "#6b4223"], ["礼包一", "#2c7fb8"], ["礼包二", "#b8509b"]]

                Label {
                    id: head

                    required property var modelData

                    width: 136
                    text: head.modelData[0]
                    fontSize: Theme.fontBody
                    bold: true
                    color: head.modelData[1]
                    horizontalAlignment: Text.AlignHCenter
                }
            }
        }
        KitList {
            id: tower

            listName: "floorScroll"
            anchors.horizontalCenter: parent.horizontalCenter
            y: heads.y + 44
            width: 650
            height: packs.y - y - 12
            spacing: 8
        }
        // The climb: how many of the floors are reached, beside the tower.
        Item {
            objectName: "floorProgress"

            property real value: 0

            x: tower.x + 10
            y: tower.y + 16
            width: 20
            height: tower.height - 32

            Rectangle {
                anchors.fill: parent
                radius: width / 2
                color: Theme.barTrack
                border.color: Theme.barEdge
                border.width: 2
            }
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 3
                width: parent.width - 6
                height: (parent.height - 6) * Math.max(0, Math.min(1, parent.value))
                radius: width / 2
                color: "#7fb2ff"
            }
        }
        Row {
            id: packs

            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 4
            spacing: 24

            GlossButton {
                objectName: "floorUnlockBtn"
                width: 300
                height: 96
                tone: "green"
                text: "￥68 开启礼包一"
                fontSize: Theme.fontBody
            }
            GlossButton {
                objectName: "floorUnlockBtn"
                width: 300
                height: 96
                tone: "green"
                text: "￥30 开启礼包二"
                fontSize: Theme.fontBody
            }
        }
    }
    // The rules are built the first time they open.
    Item {
        objectName: "floorRulesPage"
        visible: false
        anchors.fill: parent
    }
    // One storey: its number on a badge, its window (lit when it is the highest floor reached), and the rewards of the
    // three lines, each with its claim button, its claimed mark and, on the paid lines, the lock of its pack.
    Template {
        objectName: "floorItem"

        Item {
            width: 620
            height: 160

            Picture {
                x: 28
                width: parent.width - 28
                height: parent.height
                key: "Floor/storey"
            }
            Item {
                x: 40
                width: 120
                height: parent.height

                Picture {
                    objectName: "window"
                    anchors.centerIn: parent
                    width: 96
                    height: 96
                    key: "Floor/window"
                }
                Skeleton {
                    objectName: "spine"
                    anchors.centerIn: parent
                    width: 96
                    height: 96
                    skeleton: "FloorWindow"
                    visible: false
                }
                Rectangle {
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 6
                    width: 76
                    height: 36
                    radius: 18
                    color: Theme.frameDark
                    border.color: Theme.white
                    border.width: 3

                    Caption {
                        objectName: "step"
                        anchors.centerIn: parent
                        text: "1"
                        fontSize: Theme.fontSmall
                    }
                }
            }
            Row {
                x: 178
                anchors.verticalCenter: parent.verticalCenter
                spacing: 12

                Repeater {
                    model: 3

                    Card {
                        id: line

                        required property int index

                        objectName: "item"
                        width: 136
                        height: 146
                        tone: line.index === 0 ? "cream" : "blue"

                        TapArea {
                            objectName: "detailBtn"
                            x: 22
                            y: 2
                            width: 92
                            height: 72

                            Picture {
                                objectName: "icon"
                                anchors.centerIn: parent
                                width: 64
                                height: 64
                                key: "Piece/3600"
                            }
                        }
                        Label {
                            objectName: "num"
                            anchors.right: parent.right
                            anchors.rightMargin: 8
                            y: 40
                            text: "x20"
                            fontSize: Theme.fontSmall
                            bold: true
                            color: Theme.text
                            outline: Theme.white
                        }
                        GlossButton {
                            objectName: "receiveBtn"
                            visible: false
                            anchors.horizontalCenter: parent.horizontalCenter
                            anchors.bottom: parent.bottom
                            anchors.bottomMargin: 6
                            width: 124
                            height: 64
                            tone: "orange"
                            fontSize: Theme.fontSmall
                            text: "领取"
                        }
                        Picture {
                            objectName: "check"
                            visible: false
                            anchors.horizontalCenter: parent.horizontalCenter
                            anchors.bottom: parent.bottom
                            anchors.bottomMargin: 6
                            width: 56
                            height: 56
                            key: "Floor/done"
                        }
                        Picture {
                            objectName: "lockIcon"
                            visible: line.index > 0
                            x: 92
                            y: -8
                            width: 52
                            height: 52
                            key: "Floor/lock"
                        }
                    }
                }
            }
        }
    }
}
