import QtQuick
import engine
import kit

// The surfing race: five lanes of sea, a surfer on each and the finish line on the right; the three prize chests
// stand beside the three leading surfers. Above them the stage, the target and the countdown; over them the result
// panel with the claim button, the prize detail of a chest and the rules sub-page.
Item {
    id: root

    anchors.fill: parent

    Backdrop {
    }
    WindowFrame {
        objectName: "panel"
        anchors.centerIn: parent
        width: 710
        height: 1110
        title: "冲浪大赛"

        Rectangle {
            id: head

            anchors.horizontalCenter: parent.horizontalCenter
            y: 4
            width: 630
            height: 190
            radius: Theme.radiusLarge
            color: "#7fd3f5"
            border.color: "#3f9fcf"
            border.width: 4

            Picture {
                anchors.right: parent.right
                anchors.rightMargin: 6
                anchors.verticalCenter: parent.verticalCenter
                width: 180
                height: 180
                key: "Surfing/banner"
            }
            Rectangle {
                x: 18
                y: 16
                width: 150
                height: 52
                radius: 26
                color: "#2e86b8"

                Caption {
                    objectName: "surfingStateTxt"
                    anchors.centerIn: parent
                    text: "阶段1"
                    fontSize: Theme.fontBody
                }
            }
            Row {
                x: 190
                y: 18
                spacing: 6

                Picture {
                    width: 48
                    height: 48
                    key: "Piece/3620"
                }
                Caption {
                    objectName: "tmp_target"
                    anchors.verticalCenter: parent.verticalCenter
                    text: "20"
                    fontSize: Theme.fontCaption
                }
            }
            Label {
                objectName: "tmp_titleTarget"
                x: 18
                y: 80
                width: 420
                text: "率先赚到<sprite=Piece/3620>x20，赢得赛段奖励！"
                wrapMode: Text.WordWrap
                fontSize: Theme.fontBody
                bold: true
                color: Theme.text
            }
            Item {
                x: 18
                y: 126
                width: 240
                height: Theme.chipHeight

                CountdownChip {
                    objectName: "surfingCountDown"
                    text: "2日5时"
                }
            }
            GlossButton {
                objectName: "surfingRulesBtn"
                x: 300
                y: 122
                width: 120
                height: 64
                tone: "blue"
                text: "规则"
                fontSize: Theme.fontBody
            }
        }
        Rectangle {
            id: sea

            objectName: "surfingBegin"
            // Hidden until the page finds the race running.
            visible: false
            anchors.horizontalCenter: parent.horizontalCenter
            y: head.y + head.height + 14
            width: 630
            height: 640
            radius: Theme.radius
            color: "#4fb8e6"
            border.color: "#2e86b8"
            border.width: 4

            Column {
                objectName: "trans_boats"
                x: 10
                y: 14
                spacing: 8

                SurfTrackView {
                    lane: 0
                }
                SurfTrackView {
                    lane: 1
                }
                SurfTrackView {
                    lane: 2
                }
                SurfTrackView {
                    lane: 3
                }
                SurfTrackView {
                    lane: 4
                }
            }
            Item {
                objectName: "trans_rankAwards"
                anchors.fill: parent

                SurfChestView {
                }
                SurfChestView {
                }
                SurfChestView {
                }
            }
        }
        Rectangle {
            objectName: "surfingNotice"
            visible: false
            anchors.fill: sea
            radius: Theme.radius
            color: "#d6f1ff"
            border.color: "#8fcdf0"
            border.width: 4

            Picture {
                anchors.centerIn: parent
                anchors.verticalCenterOffset: -60
                width: 300
                height: 300
                key: "Surfing/banner"
            }
            Caption {
                objectName: "surfingTip"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 440
                text: "即将开始"
                fontSize: Theme.fontTitle
            }
            Label {
                objectName: "surfingNoticeTip"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 510
                text: "活动开始后，完成订单就能冲浪前进"
                fontSize: Theme.fontBody
                color: Theme.text
            }
        }
        GlossButton {
            objectName: "surfingStartBtn"
            anchors.horizontalCenter: parent.horizontalCenter
            y: sea.y + sea.height + 24
            width: 300
            height: Theme.buttonHeight
            tone: "green"
            text: "去合成"
        }
    }
    TapArea {
        objectName: "surfingBlocker"
        visible: false
        anchors.fill: parent
    }
    Rectangle {
        objectName: "surfingAwardPanel"
        x: 200
        y: 600
        width: 300
        height: 140
        radius: Theme.radius
        color: Theme.cream
        border.color: Theme.frame
        border.width: 4
        scale: 0

        Row {
            anchors.centerIn: parent
            spacing: 12

            Repeater {
                model: 3

                Picture {
                    objectName: "surfingAwards"
                    width: 80
                    height: 80
                    key: "Piece/3600"

                    Caption {
                        objectName: "count"
                        anchors.horizontalCenter: parent.horizontalCenter
                        anchors.top: parent.bottom
                        anchors.topMargin: -14
                        text: "x50"
                        fontSize: Theme.fontSmall
                    }
                }
            }
        }
    }
    // The result takes every tap until its prize is claimed: the start button and the close button stay dimmed
    // beneath it.
    TouchBlocker {
        objectName: "tran_gameOver"
        visible: false
        anchors.fill: parent

        Rectangle {
            anchors.fill: parent
            color: Theme.dim
        }
        Rectangle {
            objectName: "gameOverBody"
            anchors.centerIn: parent
            width: 560
            height: 600
            radius: Theme.radiusFrame
            color: Theme.cream
            border.color: Theme.frame
            border.width: Theme.frameWidth

            // A room of the rig's own size, scaled here: a rig fitted into a larger room grows about its own corner.
            Skeleton {
                objectName: "spine_rank"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 80
                width: 120
                height: 120
                scale: 2
                skeleton: "SurfPrize"
            }
            Caption {
                objectName: "tmp_rank"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 280
                text: "第1名"
                fontSize: Theme.fontBig
            }
            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 350
                text: "冲过终点啦！领取本赛段奖励"
                fontSize: Theme.fontBody
                color: Theme.text
            }
            GlossButton {
                objectName: "btn_getRankAward"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 410
                width: 260
                height: Theme.buttonHeight
                tone: "orange"
                text: "领取"
            }
        }
    }
    RulesPanel {
        objectName: "surfingRulesPage"
        closeName: "surfingRulesCloseBtn"
        title: "活动规则"
        visible: false

        RulesStep {
            objectName: "step1"
            row: 0
            key: "Piece/3620"
            text: "活动期间的订单会附带冲浪板"
        }
        RulesArrow {
            objectName: "arrow1"
            row: 0
        }
        RulesStep {
            objectName: "step2"
            row: 1
            key: "Surfing/surfer_cheng"
            text: "完成订单，你的冲浪手就会向终点前进"
        }
        RulesArrow {
            objectName: "arrow2"
            row: 1
        }
        RulesStep {
            objectName: "step3"
            row: 2
            key: "Surfing/chest_jin"
            text: "冲过终点，按名次领取宝箱奖励"
        }
    }
}
