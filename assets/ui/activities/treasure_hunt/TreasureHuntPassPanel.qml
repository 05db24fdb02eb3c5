import QtQuick
import engine
import kit

// The treasure hunt's pass, over its window: the bar of points towards the next rank, the rank number, the bar of
// the whole pass, its rules, and the list of its ranks, each with a free reward and one that the pass purchase opens.
Item {
    id: root

    anchors.fill: parent

    Backdrop {
    }
    WindowFrame {
        anchors.centerIn: parent
        width: 680
        height: 1200
        title: "寻宝通行证"
        closeName: "treasureHuntPassCloseBtn"

        Card {
            id: head

            anchors.horizontalCenter: parent.horizontalCenter
            y: 4
            width: 608
            height: 208
            tone: "blue"

            Picture {
                x: 12
                y: 14
                width: 120
                height: 120
                key: "TreasureHunt/pass_rank"

                Caption {
                    objectName: "treasureHuntPassRank"
                    anchors.centerIn: parent
                    text: "1"
                    fontSize: Theme.fontTitle
                }
            }
            Label {
                x: 148
                y: 16
                text: "寻到宝物就得寻宝点数"
                fontSize: Theme.fontBody
                bold: true
                color: Theme.text
            }
            KitBar {
                objectName: "treasureHuntPassProgress"
                x: 148
                y: 60
                width: 372
                tone: "orange"
            }
            Label {
                objectName: "treasureHuntPassProgressTxt"
                x: 148
                y: 60
                width: 372
                height: Theme.barHeight
                text: "0/100"
                fontSize: Theme.fontSmall
                bold: true
                color: Theme.white
                outline: Theme.text
                outlineWidth: 2
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
            Label {
                x: 12
                y: 150
                text: "总进度"
                fontSize: Theme.fontSmall
                bold: true
                color: Theme.textSoft
            }
            KitBar {
                objectName: "treasureHuntTotalProgress"
                x: 104
                y: 146
                width: 250
                tone: "green"
            }
            GlossButton {
                objectName: "treasureHuntPassRulesBtn"
                x: 530
                y: 44
                width: 64
                height: 64
                tone: "blue"
                text: "?"
                fontSize: Theme.fontBody
            }
            GlossButton {
                objectName: "treasureHuntUnlockBtn"
                visible: false
                anchors.right: parent.right
                anchors.rightMargin: 14
                y: 120
                width: 220
                height: 76
                text: "￥68 解锁"
            }
        }
        // The two lines' heads.
        Row {
            x: 130
            y: head.y + head.height + 10
            spacing: 36

            Label {
                width: 200
                text: "免费奖励"
                fontSize: Theme.fontBody
                bold: true
                color: Theme.text
                horizontalAlignment: Text.AlignHCenter
            }
            Label {
                width: 200
                text: "通行证奖励"
                fontSize: Theme.fontBody
                bold: true
                color: "#c0652a"
                horizontalAlignment: Text.AlignHCenter
            }
        }
        KitList {
            listName: "treasureHuntPassScroll"
            anchors.horizontalCenter: parent.horizontalCenter
            y: head.y + head.height + 56
            width: 608
            height: parent.height - y - 4
        }
    }
    // One row of the pass: its number and its two rewards, each with its claim button, its claimed mark and, on the
    // bought line, its lock.
    Template {
        objectName: "treasureHuntPassItem"

        Item {
            width: 580
            height: 168

            Picture {
                objectName: "rank"
                x: 6
                anchors.verticalCenter: parent.verticalCenter
                width: 96
                height: 96
                key: "TreasureHunt/pass_rank"

                Label {
                    objectName: "rankTxt"
                    anchors.centerIn: parent
                    text: "1"
                    fontSize: Theme.fontHeading
                    bold: true
                    color: Theme.white
                    outline: Theme.text
                    outlineWidth: 2
                }
            }
            Picture {
                objectName: "rankCompleted"
                visible: false
                key: "TreasureHunt/pass_rank_done"
            }
            Row {
                x: 120
                anchors.verticalCenter: parent.verticalCenter
                spacing: 36

                Repeater {
                    model: 2

                    Card {
                        id: line

                        required property int index

                        objectName: "item"
                        width: 200
                        height: 156
                        tone: line.index === 0 ? "cream" : "blue"

                        TapArea {
                            objectName: "detailBtn"
                            x: 50
                            y: 2
                            width: 100
                            height: 82

                            Picture {
                                objectName: "icon"
                                anchors.centerIn: parent
                                width: 72
                                height: 72
                                key: "Piece/3600"
                            }
                        }
                        Label {
                            objectName: "num"
                            anchors.right: parent.right
                            anchors.rightMargin: 10
                            y: 44
                            text: "x200"
                            fontSize: Theme.fontSmall
                            bold: true
                            color: Theme.text
                        }
                        GlossButton {
                            objectName: "receiveBtn"
                            visible: false
                            anchors.horizontalCenter: parent.horizontalCenter
                            anchors.bottom: parent.bottom
                            anchors.bottomMargin: 6
                            width: 150
                            height: 64
                            tone: "orange"
                            fontSize: Theme.fontBody
                            text: "领取"
                        }
                        Picture {
                            objectName: "check"
                            visible: false
                            anchors.horizontalCenter: parent.horizontalCenter
                            anchors.bottom: parent.bottom
                            anchors.bottomMargin: 6
                            width: 60
                            height: 60
                            key: "TreasureHunt/done"
                        }
                        Picture {
                            objectName: "lockIcon"
                            visible: line.index === 1
                            x: 146
                            y: -10
                            width: 58
                            height: 58
                            key: "TreasureHunt/lock"
                        }
                    }
                }
            }
        }
    }
    // The pass's rules.
    Item {
        objectName: "treasureHuntPassRulesPage"
        anchors.fill: parent
        visible: false

        Backdrop {
        }
        Card {
            anchors.centerIn: parent
            width: 580
            height: 560

            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 24
                text: "通行证说明"
                fontSize: Theme.fontHeading
                bold: true
                color: Theme.text
            }
            Picture {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 76
                width: 180
                height: 180
                key: "TreasureHunt/pass_rank"
            }
            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 270
                width: 520
                text: "寻到的宝物越高级，点数越多。每升一级可领免费奖励；解锁通行证后，还能领取每一级的通行证奖励。"
                fontSize: Theme.fontBody
                bold: true
                color: Theme.text
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
            }
            GlossButton {
                objectName: "treasureHuntPassRulesCloseBtn"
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
}
