import QtQuick
import engine
import kit

// The calendar decoration event's window: the time left and the points held, the decorations exchanged so far and
// the final reward, and the steps one under another, each with its decorations and the reward for all of them. Later
// steps stay locked until the one before is complete. The rules and the final reward's detail open over it.
Item {
    id: root

    anchors.fill: parent

    Backdrop {
    }
    WindowFrame {
        objectName: "panel"
        // Below the top bar, which stays readable over the backdrop.
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 40
        width: 710
        height: 1250
        title: "装扮节"

        Picture {
            objectName: "eventBanner"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 8
            width: 640
            height: 200
            key: "MonthEVent/3/banner"
        }
        CountdownChip {
            objectName: "mainDecorCountDown"
            x: 12
            y: 150
            text: "12日23时"
        }
        Rectangle {
            x: parent.width - width - 12
            y: 150
            width: 200
            height: Theme.chipHeight
            radius: height / 2
            color: Theme.chipFace
            border.color: Theme.chipEdge
            border.width: 3

            Picture {
                objectName: "mainDecorPointIcon"
                x: 6
                anchors.verticalCenter: parent.verticalCenter
                width: 52
                height: 52
                key: "Piece/2903"
            }
            Label {
                objectName: "mainDecorPoint"
                x: 64
                anchors.verticalCenter: parent.verticalCenter
                text: "0"
                fontSize: Theme.fontCaption
                bold: true
                color: Theme.text
            }
        }
        Item {
            x: 20
            y: 226
            width: parent.width - 40
            height: 130

            ProgressBar {
                objectName: "mainDecorProgress"
                x: 10
                y: 44
                width: 470
                height: 40
                color: Theme.frame
                fontSize: Theme.fontMin
            }
            Label {
                objectName: "mainDecorProgressTxt"
                x: 10
                y: 92
                width: 470
                horizontalAlignment: Text.AlignHCenter
                text: "0/13"
                fontSize: Theme.fontSmall
                bold: true
                color: Theme.text
            }
            TapArea {
                objectName: "mainDecorRewardDetailBtn"
                x: parent.width - width
                y: 0
                width: 120
                height: 130

                Rectangle {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 104
                    height: 104
                    radius: 52
                    color: Theme.disc
                    border.color: Theme.frame
                    border.width: 5

                    Picture {
                        objectName: "mainDecorRewardIcon"
                        anchors.centerIn: parent
                        width: 78
                        height: 78
                        key: "Piece/3601"
                    }
                }
                Caption {
                    objectName: "mainDecorRewardNum"
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.bottom
                    text: "x50"
                    fontSize: Theme.fontSmall
                }
            }
        }
        KitList {
            objectName: "mainDecorList"
            listName: "mainDecorScroll"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 372
            width: 650
            height: 650
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 8
            spacing: 20

            GlossButton {
                objectName: "mainDecorRulesBtn"
                width: 110
                height: 92
                tone: "blue"
                text: "?"
            }
            GlossButton {
                objectName: "mainDecorStartBtn"
                captionName: "mainDecorStartLabel"
                width: 240
                height: 92
                tone: "green"
                text: "开始"
            }
            GlossButton {
                objectName: "mainDecorAllPreviewBtn"
                width: 220
                height: 92
                tone: "orange"
                text: "全部预览"
            }
        }
    }
    Template {
        objectName: "mainDecorGroup"

        Item {
            width: 610
            height: groupColumn.height + 24

            Card {
                anchors.fill: parent
            }
            Column {
                id: groupColumn

                x: 12
                y: 12
                width: parent.width - 24
                spacing: 10

                Item {
                    width: parent.width
                    height: 96

                    Caption {
                        objectName: "title"
                        x: 8
                        anchors.verticalCenter: parent.verticalCenter
                        text: "阶段1"
                        fontSize: Theme.fontTitle
                        outline: Theme.frameDark
                    }
                    Label {
                        anchors.right: rewardRow.left
                        anchors.rightMargin: 10
                        anchors.verticalCenter: parent.verticalCenter
                        text: "全部兑换得"
                        fontSize: Theme.fontSmall
                        bold: true
                        color: Theme.textSoft
                    }
                    Row {
                        id: rewardRow

                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 8

                        Repeater {
                            model: 2

                            RewardSlot {
                                objectName: "reward"
                                iconSize: 48
                                picture: "Piece/3602"
                                amount: "x30"
                            }
                        }
                    }
                }
                Grid {
                    objectName: "content"
                    anchors.horizontalCenter: parent.horizontalCenter
                    columns: 3
                    spacing: 12
                }
            }
            Rectangle {
                objectName: "_lock"
                anchors.fill: parent
                radius: Theme.radius
                color: "#88503018"

                // Just under the stage's head, on one line, so that it shows whole while only the top of a locked
                // stage is in view.
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 104
                    spacing: 8

                    Picture {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 64
                        height: 64
                        key: "Icon/lock"
                    }
                    Caption {
                        anchors.verticalCenter: parent.verticalCenter
                        text: "完成上一阶段后解锁"
                        fontSize: Theme.fontBody
                    }
                }
            }
        }
    }
    Template {
        objectName: "mainDecorItem"

        Card {
            width: 186
            height: 290

            Rectangle {
                objectName: "frame"
                anchors.fill: parent
                anchors.margins: -4
                radius: Theme.radius + 4
                color: "transparent"
                border.color: Theme.frame
                border.width: 5
            }
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 12
                width: 126
                height: 126
                radius: 63
                color: Theme.disc

                Picture {
                    objectName: "icon"
                    anchors.centerIn: parent
                    width: 114
                    height: 114
                }
            }
            Label {
                objectName: "title"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 146
                width: parent.width - 12
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                text: "贝壳风铃"
                fontSize: Theme.fontSmall
                bold: true
                color: Theme.text
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 180
                spacing: 4

                Picture {
                    objectName: "point"
                    width: 36
                    height: 36
                    key: "Piece/2903"
                }
                Label {
                    objectName: "price"
                    anchors.verticalCenter: parent.verticalCenter
                    text: "150"
                    fontSize: Theme.fontSmall
                    bold: true
                    color: Theme.text
                }
            }
            GlossButton {
                id: exchange

                objectName: "exchangeBtn"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 10
                width: 156
                height: 66
                // An item already taken shows its tag in the button's place, not a grey button.
                opacity: interactable ? 1 : 0
                fontSize: Theme.fontBody
                tone: "green"
                text: "预览"
            }
            Rectangle {
                visible: !exchange.interactable
                anchors.fill: exchange
                radius: Theme.radius
                color: "#e3f6d8"
                border.color: Theme.green.lip
                border.width: 3

                Label {
                    anchors.centerIn: parent
                    text: "已兑换"
                    fontSize: Theme.fontSmall
                    bold: true
                    color: Theme.green.ink
                }
            }
            Picture {
                objectName: "check"
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: 6
                width: 56
                height: 56
                key: "Icon/check"
            }
            Picture {
                objectName: "_lock"
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: 6
                width: 48
                height: 48
                key: "Icon/lock"
            }
        }
    }
    // The final reward's detail and the rules are built the first time each opens.
    Item {
        objectName: "mainDecorRewardLayer"
        anchors.fill: parent
        visible: false
    }
    Item {
        objectName: "mainDecorRulesPage"
        anchors.fill: parent
        visible: false
    }
    Template {
        objectName: "mainDecorRewardTemplate"

        Item {
            anchors.fill: parent

            TapArea {
                objectName: "mainDecorRewardBlock"
                anchors.fill: parent

                Rectangle {
                    anchors.fill: parent
                    color: Theme.dim
                }
                Rectangle {
                    anchors.centerIn: parent
                    width: 520
                    height: 380
                    radius: Theme.radiusLarge
                    color: Theme.cream
                    border.color: Theme.frame
                    border.width: 8

                    Label {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 30
                        text: "完成全部阶段的大奖"
                        fontSize: Theme.fontHeading
                        bold: true
                        color: Theme.text
                    }
                    Picture {
                        objectName: "mainDecorRewardDetailIcon"
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 96
                        width: 150
                        height: 150
                        key: "Piece/3601"
                    }
                    Label {
                        objectName: "mainDecorRewardDetailNum"
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 252
                        text: "x50"
                        fontSize: Theme.fontHeading
                        bold: true
                        color: Theme.text
                    }
                    Label {
                        anchors.horizontalCenter: parent.horizontalCenter
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 22
                        text: "点击任意处关闭"
                        fontSize: Theme.fontMin
                        color: Theme.textSoft
                    }
                }
            }
        }
    }
    Template {
        objectName: "mainDecorRulesTemplate"

        RulesPanel {
            closeName: "mainDecorRulesCloseBtn"
            title: "活动规则"

            RulesStep {
                objectName: "step1"
                row: 0
                key: "Icon/task"
                text: "完成订单获得装扮积分。周四、周六、周日的第一小时积分翻倍！"
            }
            RulesArrow {
                objectName: "arrow1"
                row: 0
            }
            RulesStep {
                objectName: "step2"
                row: 1
                key: "MonthEvent/3/0_3"
                text: "用积分兑换这一阶段的装饰，全部兑换后进入下一阶段"
            }
            RulesArrow {
                objectName: "arrow2"
                row: 1
            }
            RulesStep {
                objectName: "step3"
                row: 2
                key: "Piece/3601"
                text: "每个阶段都有奖励，完成最后一个阶段还有大奖"
            }
        }
    }
}
