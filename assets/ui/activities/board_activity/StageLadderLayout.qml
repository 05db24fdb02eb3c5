import QtQuick
import engine
import kit

// The window of a ladder activity: a banner of the activity's own colour and picture with the countdown, the stage's
// bar and rewards, the ladder of every stage, the start button and the instruction sub-page. Each activity's layout
// names the parts (the game finds them by those names) and chooses its ladder: items pooled into `ladderName`, items
// drawn here (`layoutItems` of them), or a scrolled list of `scrolledItems` children.
Item {
    id: root

    property string title
    property string banner
    property color accent
    property string intro
    property string startName
    property string insName
    property string insCloseName
    property string insPageName: "instructionPage"
    property string countdownName
    property string noticeCountdownName
    property string beganName
    property string noticeName
    property string progressName
    property string progressTextName
    property string rewardPanelName
    property string ladderName
    property string markerName
    property string figureName
    property string figureSkeleton
    property string divider
    property bool pooledLadder: true
    property int layoutItems: 0
    property int scrolledItems: 0
    property string scrolledPicture
    property var steps: []

    anchors.fill: parent

    Backdrop {
    }
    WindowFrame {
        id: frame

        objectName: "panel"
        anchors.centerIn: parent
        width: 710
        // As tall as its contents: the start button closes the panel.
        height: ladder.y + ladder.height + 24 + Theme.buttonHeight + Theme.padding + frame.chrome
        title: root.title

        // ---- The banner ----
        Rectangle {
            id: banner

            anchors.horizontalCenter: parent.horizontalCenter
            y: 6
            width: 630
            height: 300
            radius: Theme.radiusLarge
            color: root.accent
            border.color: Qt.darker(root.accent, 1.25)
            border.width: 4

            Picture {
                anchors.right: parent.right
                anchors.rightMargin: 4
                anchors.verticalCenter: parent.verticalCenter
                width: 280
                height: 280
                key: root.banner
                visible: root.figureName === ""
            }
            // The figure's rig is drawn at the effects' size, and scaled up to the banner's picture.
            Skeleton {
                objectName: root.figureName
                visible: root.figureName !== ""
                x: parent.width - 144 - 60
                anchors.verticalCenter: parent.verticalCenter
                width: 120
                height: 120
                scale: 2.2
                skeleton: root.figureSkeleton
            }
            Label {
                x: 24
                y: 24
                width: 320
                text: root.intro
                wrapMode: Text.WordWrap
                fontSize: Theme.fontBody
                bold: true
                color: Theme.text
            }
            // The running window's countdown; its parent hides while the activity does not run.
            Item {
                id: running

                x: 24
                y: 214
                width: 300
                height: Theme.chipHeight

                CountdownChip {
                    objectName: root.countdownName
                    text: "2日5时"
                }
            }
            Row {
                id: notice

                objectName: root.noticeName
                visible: false
                x: 24
                y: 214
                spacing: 10

                Caption {
                    anchors.verticalCenter: parent.verticalCenter
                    text: "即将开始"
                    fontSize: Theme.fontCaption
                }
                CountdownChip {
                    objectName: root.noticeCountdownName
                    text: "5时0分"
                }
            }
            // The window that the end shows: neither running nor announced.
            Caption {
                visible: !running.visible && !notice.visible
                x: 24
                y: 214
                height: Theme.chipHeight
                verticalAlignment: Text.AlignVCenter
                text: "活动已结束"
                fontSize: Theme.fontCaption
            }
            GlossButton {
                objectName: root.insName
                anchors.left: parent.left
                anchors.leftMargin: 24
                y: 128
                width: 120
                height: 68
                tone: "blue"
                text: "说明"
                fontSize: Theme.fontBody
            }
        }

        // ---- The stage ----
        Card {
            id: stage

            objectName: root.beganName
            anchors.horizontalCenter: parent.horizontalCenter
            y: banner.y + banner.height + 16
            width: 630
            height: 180

            Label {
                x: 22
                y: 14
                // A page without the stage's reward pictures shows its progress alone.
                text: root.rewardPanelName === "" ? "本阶段进度" : "本阶段奖励"
                fontSize: Theme.fontBody
                bold: true
                color: Theme.text
            }
            KitBar {
                objectName: root.progressName
                x: 22
                y: 60
                width: root.rewardPanelName === "" ? 584 : 330
                height: 44
                value: 0.3
                tone: "green"
            }
            Caption {
                objectName: root.progressTextName
                x: 22
                y: 62
                width: root.rewardPanelName === "" ? 584 : 330
                horizontalAlignment: Text.AlignHCenter
                text: "0/100"
                fontSize: Theme.fontBody
            }
            Row {
                objectName: root.rewardPanelName
                visible: root.rewardPanelName !== ""
                x: 372
                y: 44
                spacing: 8

                Picture {
                    width: 72
                    height: 72
                    key: "Piece/3600"
                }
                Picture {
                    width: 72
                    height: 72
                    key: "Piece/3602"
                }
                Picture {
                    width: 72
                    height: 72
                    key: "Piece/3601"
                }
            }
            Label {
                x: 22
                y: 126
                text: "完成阶段后在棋盘上领取奖励"
                fontSize: Theme.fontSmall
                color: Theme.textSoft
            }
        }

        // In the notice, where the stage will show.
        Card {
            visible: root.beganName !== "" && !stage.visible
            anchors.fill: stage

            Caption {
                anchors.centerIn: parent
                text: "活动即将开始，敬请期待！"
                fontSize: Theme.fontCaption
            }
        }

        // ---- The ladder ----
        Rectangle {
            id: ladder

            anchors.horizontalCenter: parent.horizontalCenter
            y: stage.y + stage.height + 16
            width: 630
            height: 250
            radius: Theme.radius
            color: Theme.well
            border.color: Theme.wellEdge
            border.width: 3

            Label {
                x: 20
                y: 10
                text: "全部阶段"
                fontSize: Theme.fontBody
                bold: true
                color: Theme.text
            }
            KitBar {
                objectName: root.markerName
                visible: root.markerName !== ""
                x: 24
                y: 84
                width: 582
                height: 22
                value: 0.2
                tone: "orange"
            }
            Row {
                objectName: root.pooledLadder ? root.ladderName : ""
                visible: root.pooledLadder
                x: 8
                y: 64

                // The copies of a template are made in this file's context, so they read the layout's own
                // properties; the linter cannot follow a template's contents there and is told so line by line.
                Template {
                    objectName: "activityProgressItem"

                    LadderItem {
                        divider: root.divider // qmllint disable unqualified
                    }
                }
            }
            Row {
                objectName: root.layoutItems > 0 ? root.ladderName : ""
                visible: root.layoutItems > 0
                x: 8
                y: 64

                Repeater {
                    model: root.layoutItems

                    LadderItem {
                        required property int index

                        objectName: "progressItem"
                        number: index + 1
                        divider: root.divider // qmllint disable unqualified
                    }
                }
            }
            ScrollList {
                objectName: root.scrolledItems > 0 ? root.ladderName : ""
                visible: root.scrolledItems > 0
                x: 8
                y: 52
                width: 614
                height: 230
                horizontal: true
                spacing: 6

                Repeater {
                    model: root.scrolledItems

                    Item {
                        id: stop

                        required property int index

                        width: 96
                        height: 220

                        Picture {
                            anchors.horizontalCenter: parent.horizontalCenter
                            y: 10
                            width: 90
                            height: 110
                            key: stop.index === 0 ? "Activity/balloon_goal" : root.scrolledPicture // qmllint disable unqualified
                        }
                        Caption {
                            anchors.horizontalCenter: parent.horizontalCenter
                            y: 130
                            text: stop.index === 0 ? "终点" : (root.scrolledItems - stop.index) // qmllint disable unqualified
                            fontSize: Theme.fontBody
                        }
                    }
                }
            }
        }

        GlossButton {
            objectName: root.startName
            anchors.horizontalCenter: parent.horizontalCenter
            y: ladder.y + ladder.height + 24
            width: 300
            height: Theme.buttonHeight
            tone: "green"
            text: "去合成"
        }
    }
    RulesPanel {
        objectName: root.insPageName
        closeName: root.insCloseName
        title: "活动说明"
        visible: false

        RulesStep {
            objectName: "step1"
            row: 0
            key: root.steps.length > 0 ? root.steps[0][0] : ""
            text: root.steps.length > 0 ? root.steps[0][1] : ""
        }
        RulesArrow {
            objectName: "arrow1"
            row: 0
        }
        RulesStep {
            objectName: "step2"
            row: 1
            key: root.steps.length > 1 ? root.steps[1][0] : ""
            text: root.steps.length > 1 ? root.steps[1][1] : ""
        }
        RulesArrow {
            objectName: "arrow2"
            row: 1
        }
        RulesStep {
            objectName: "step3"
            row: 2
            key: root.steps.length > 2 ? root.steps[2][0] : ""
            text: root.steps.length > 2 ? root.steps[2][1] : ""
        }
    }
}
