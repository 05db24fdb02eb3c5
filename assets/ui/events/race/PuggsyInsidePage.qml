import QtQuick
import engine
import kit

// The standings of one gate of the race: five boats on five curved lanes that run up the sea from the start to the
// gate's island, the treasure by the island, the countdown, the rules and the way back to the board. Each lane's four
// points are its curve (the second is the start, the third the finish); the page draws the lanes' dots from them.
Item {
    id: root

    anchors.fill: parent

    Backdrop {
    }
    Rectangle {
        objectName: "panel"
        anchors.centerIn: parent
        width: 710
        height: 1340
        radius: 40
        color: Theme.frame
        border.color: Theme.frameDark
        border.width: 6

        Rectangle {
            anchors.fill: parent
            anchors.margins: 16
            radius: 30
            gradient: Gradient {
                GradientStop {
                    position: 0
                    color: "#8fdcff"
                }
                GradientStop {
                    position: 1
                    color: "#2f9fe0"
                }
            }
        }
        Picture {
            anchors.fill: parent
            anchors.margins: 16
            key: "Race/sea_waves"
        }
        Picture {
            objectName: "img_island"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 96
            width: 330
            height: 240
            key: "Race/island_0"
        }
        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 350
            width: 560
            height: 40
            key: "Race/finish"
        }
        Item {
            objectName: "tran_tracks"
            anchors.fill: parent

            Item {
                objectName: "track0"

                Item {
                    objectName: "p0"
                    x: 5
                    y: 1190
                }
                Item {
                    objectName: "p1"
                    x: 95
                    y: 1010
                }
                Item {
                    objectName: "p2"
                    x: 165
                    y: 380
                }
                Item {
                    objectName: "p3"
                    x: 105
                    y: 200
                }
            }
            Item {
                objectName: "track1"

                Item {
                    objectName: "p0"
                    x: 145
                    y: 1190
                }
                Item {
                    objectName: "p1"
                    x: 225
                    y: 1010
                }
                Item {
                    objectName: "p2"
                    x: 270
                    y: 380
                }
                Item {
                    objectName: "p3"
                    x: 240
                    y: 200
                }
            }
            Item {
                objectName: "track2"

                Item {
                    objectName: "p0"
                    x: 285
                    y: 1190
                }
                Item {
                    objectName: "p1"
                    x: 355
                    y: 1010
                }
                Item {
                    objectName: "p2"
                    x: 375
                    y: 380
                }
                Item {
                    objectName: "p3"
                    x: 375
                    y: 200
                }
            }
            Item {
                objectName: "track3"

                Item {
                    objectName: "p0"
                    x: 425
                    y: 1190
                }
                Item {
                    objectName: "p1"
                    x: 485
                    y: 1010
                }
                Item {
                    objectName: "p2"
                    x: 480
                    y: 380
                }
                Item {
                    objectName: "p3"
                    x: 510
                    y: 200
                }
            }
            Item {
                objectName: "track4"

                Item {
                    objectName: "p0"
                    x: 565
                    y: 1190
                }
                Item {
                    objectName: "p1"
                    x: 615
                    y: 1010
                }
                Item {
                    objectName: "p2"
                    x: 585
                    y: 380
                }
                Item {
                    objectName: "p3"
                    x: 645
                    y: 200
                }
            }
        }
        Item {
            objectName: "tran_dots"
            anchors.fill: parent
        }
        Item {
            objectName: "tran_treasure"
            anchors.fill: parent

            Item {
                objectName: "spot0"
                x: 560
                y: 250
            }
            Item {
                objectName: "spot1"
                x: 150
                y: 250
            }
            Item {
                objectName: "spot2"
                x: 560
                y: 280
            }
            Item {
                objectName: "spot3"
                x: 150
                y: 280
            }
            Item {
                objectName: "spot4"
                x: 575
                y: 240
            }
            Item {
                objectName: "spot5"
                x: 135
                y: 240
            }
            Item {
                objectName: "spot6"
                x: 560
                y: 270
            }
            Item {
                objectName: "spot7"
                x: 150
                y: 270
            }
            Item {
                objectName: "spot8"
                x: 575
                y: 250
            }
            Item {
                objectName: "spot9"
                x: 135
                y: 250
            }
            Item {
                objectName: "spot10"
                x: 560
                y: 260
            }
            Item {
                objectName: "spot11"
                x: 355
                y: 300
            }
        }
        TapArea {
            objectName: "btn_trasure"
            x: 510
            y: 200
            width: 104
            height: 104

            Picture {
                objectName: "treasureImg"
                anchors.centerIn: parent
                width: 104
                height: 104
                key: "Race/treasure"
            }
        }
        Item {
            objectName: "boat0"
            x: 45
            y: 960
            width: 100
            height: 100

            Picture {
                anchors.centerIn: parent
                width: 100
                height: 100
                key: "Race/boat_0"
            }
            Picture {
                objectName: "nameBg"
                anchors.horizontalCenter: parent.horizontalCenter
                y: -34
                width: 124
                height: 42
                key: "Race/plate_other"

                Label {
                    objectName: "name"
                    anchors.centerIn: parent
                    text: "玩家1"
                    fontSize: Theme.fontMin
                    color: Theme.white
                    outline: Theme.text
                    bold: true
                }
            }
            Rectangle {
                objectName: "grade"
                x: 66
                y: 8
                width: 46
                height: 46
                radius: 23
                color: Theme.frame
                border.color: Theme.white
                border.width: 3

                Label {
                    objectName: "grade"
                    anchors.centerIn: parent
                    text: "0"
                    fontSize: Theme.fontMin
                    color: Theme.white
                    bold: true
                }
            }
        }
        Item {
            objectName: "boat1"
            x: 175
            y: 960
            width: 100
            height: 100

            Picture {
                anchors.centerIn: parent
                width: 100
                height: 100
                key: "Race/boat_1"
            }
            Picture {
                objectName: "nameBg"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 92
                width: 124
                height: 42
                key: "Race/plate_other"

                Label {
                    objectName: "name"
                    anchors.centerIn: parent
                    text: "玩家2"
                    fontSize: Theme.fontMin
                    color: Theme.white
                    outline: Theme.text
                    bold: true
                }
            }
            Rectangle {
                objectName: "grade"
                x: 66
                y: 8
                width: 46
                height: 46
                radius: 23
                color: Theme.frame
                border.color: Theme.white
                border.width: 3

                Label {
                    objectName: "grade"
                    anchors.centerIn: parent
                    text: "0"
                    fontSize: Theme.fontMin
                    color: Theme.white
                    bold: true
                }
            }
        }
        Item {
            objectName: "boat2"
            x: 305
            y: 960
            width: 100
            height: 100

            Picture {
                anchors.centerIn: parent
                width: 100
                height: 100
                key: "Race/boat_2"
            }
            Picture {
                objectName: "nameBg"
                anchors.horizontalCenter: parent.horizontalCenter
                y: -34
                width: 124
                height: 42
                key: "Race/plate_other"

                Label {
                    objectName: "name"
                    anchors.centerIn: parent
                    text: "玩家3"
                    fontSize: Theme.fontMin
                    color: Theme.white
                    outline: Theme.text
                    bold: true
                }
            }
            Rectangle {
                objectName: "grade"
                x: 66
                y: 8
                width: 46
                height: 46
                radius: 23
                color: Theme.frame
                border.color: Theme.white
                border.width: 3

                Label {
                    objectName: "grade"
                    anchors.centerIn: parent
                    text: "0"
                    fontSize: Theme.fontMin
                    color: Theme.white
                    bold: true
                }
            }
        }
        Item {
            objectName: "boat3"
            x: 435
            y: 960
            width: 100
            height: 100

            Picture {
                anchors.centerIn: parent
                width: 100
                height: 100
                key: "Race/boat_3"
            }
            Picture {
                objectName: "nameBg"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 92
                width: 124
                height: 42
                key: "Race/plate_other"

                Label {
                    objectName: "name"
                    anchors.centerIn: parent
                    text: "玩家4"
                    fontSize: Theme.fontMin
                    color: Theme.white
                    outline: Theme.text
                    bold: true
                }
            }
            Rectangle {
                objectName: "grade"
                x: 66
                y: 8
                width: 46
                height: 46
                radius: 23
                color: Theme.frame
                border.color: Theme.white
                border.width: 3

                Label {
                    objectName: "grade"
                    anchors.centerIn: parent
                    text: "0"
                    fontSize: Theme.fontMin
                    color: Theme.white
                    bold: true
                }
            }
        }
        Item {
            objectName: "boat4"
            x: 565
            y: 960
            width: 100
            height: 100

            Picture {
                anchors.centerIn: parent
                width: 100
                height: 100
                key: "Race/boat_4"
            }
            Picture {
                objectName: "nameBg"
                anchors.horizontalCenter: parent.horizontalCenter
                y: -34
                width: 124
                height: 42
                key: "Race/plate_other"

                Label {
                    objectName: "name"
                    anchors.centerIn: parent
                    text: "玩家5"
                    fontSize: Theme.fontMin
                    color: Theme.white
                    outline: Theme.text
                    bold: true
                }
            }
            Rectangle {
                objectName: "grade"
                x: 66
                y: 8
                width: 46
                height: 46
                radius: 23
                color: Theme.frame
                border.color: Theme.white
                border.width: 3

                Label {
                    objectName: "grade"
                    anchors.centerIn: parent
                    text: "0"
                    fontSize: Theme.fontMin
                    color: Theme.white
                    bold: true
                }
            }
        }
        Ribbon {
            anchors.horizontalCenter: parent.horizontalCenter
            y: -30
            text: "海岛竞速"
        }
        CountdownChip {
            objectName: "tmp_timer"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 58
            text: "1日1时"
        }
        TapArea {
            objectName: "btn_rule"
            x: 36
            y: 40
            width: 80
            height: 80

            Rectangle {
                anchors.fill: parent
                radius: width / 2
                color: Theme.blue.face
                border.color: Theme.white
                border.width: 4

                Caption {
                    anchors.centerIn: parent
                    text: "规则"
                    fontSize: Theme.fontSmall
                }
            }
        }
        CloseButton {
            objectName: "btn_close"
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.rightMargin: -Theme.closeSize / 4
            anchors.topMargin: -Theme.closeSize / 4
        }
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 130
            width: 640
            height: 96
            radius: Theme.radius
            color: Theme.cream
            border.color: Theme.frame
            border.width: 4

            Label {
                objectName: "tmp_tip"
                anchors.fill: parent
                anchors.margins: 10
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                wrapMode: Text.WordWrap
                text: "率先达到<color=#FB7A09>10积分</color>的第1名,即可获取<color=#FB7A09>海岛宝藏</color>"
                fontSize: Theme.fontSmall
            }
        }
        GlossButton {
            objectName: "btn_collect"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 28
            width: 320
            height: 92
            tone: "orange"
            text: "去合成加速"
        }
        TapArea {
            objectName: "btn_trasureMask"
            visible: false
            anchors.fill: parent
        }
        Card {
            objectName: "tran_reward"
            visible: false
            x: 175
            y: 330
            width: 360
            height: 220

            Row {
                objectName: "slots"
                anchors.centerIn: parent
                spacing: 12

                RewardSlot {
                    objectName: "slot0"
                    iconSize: 72
                    amountSize: Theme.fontSmall
                    picture: "Icon/gem"
                    amount: "x10"
                }
                RewardSlot {
                    objectName: "slot1"
                    iconSize: 72
                    amountSize: Theme.fontSmall
                    picture: "Icon/energy"
                    amount: "x20"
                }
                RewardSlot {
                    objectName: "slot2"
                    iconSize: 72
                    amountSize: Theme.fontSmall
                    picture: "Icon/coin"
                    amount: "x1"
                }
            }
        }
        Template {
            objectName: "trackDot"

            Picture {
                width: 26
                height: 26
                key: "Race/dot"
            }
        }
    }
    TouchBlocker {
        objectName: "img_mask"
        visible: false
        anchors.fill: parent

        Rectangle {
            objectName: "shade"
            anchors.fill: parent
            color: "black"
            opacity: 0.7
        }
    }
    RulesPanel {
        objectName: "rulesPage"
        visible: false
        title: "竞速规则"
        closeName: "btn_ruleClose"

        RulesStep {
            objectName: "ruleMerge"
            row: 0
            key: "Race/boat_0"
            text: "在棋盘上合成，你的小船就会前进"
        }
        RulesArrow {
            objectName: "arrow1"
            row: 0
        }
        RulesStep {
            objectName: "ruleFirst"
            row: 1
            key: "Race/treasure"
            text: "第一个到达海岛的小船赢得海岛宝藏"
        }
        RulesArrow {
            objectName: "arrow2"
            row: 1
        }
        RulesStep {
            objectName: "rulePass"
            row: 2
            key: "Race/island_1"
            text: "驶过海岛领取通关奖励，再向下一座海岛出发"
        }
    }
}
