import QtQuick
import engine
import kit

// The bake event's own board: the countdown, the rules and gift buttons, the milestone bar with a picture for every
// level of the chain, the 5 x 5 tray of cells with the pieces over it, the gain button that places the waiting
// pieces and the way back to the main board. The gift shop, the upgrade window and the rules lie over it, hidden.
Item {
    id: root

    anchors.fill: parent

    Backdrop {
    }
    EventFrame {
        width: 712
        height: 1300
        title: "创意烘焙"
        closeName: "btn_close"

        Rectangle {
            // The warm kitchen behind the tray.
            anchors.fill: parent
            radius: 24
            gradient: Gradient {
                GradientStop {
                    position: 0
                    color: "#ffe6c4"
                }
                GradientStop {
                    position: 1
                    color: "#ffd3a1"
                }
            }
        }
        CountdownChip {
            objectName: "tmp_time"
            x: 8
            y: 8
            text: "2日20时"
        }
        GlossButton {
            objectName: "btn_rule"
            x: parent.width - 2 * width - 24
            y: 0
            width: 84
            height: 84
            tone: "blue"
            text: "?"
        }
        TapArea {
            objectName: "btn_giftShop"
            x: parent.width - width
            y: -6
            width: 96
            height: 96
            visible: false

            Picture {
                anchors.fill: parent
                key: "Bake/gift"
            }
        }
        // The milestone bar: one picture per level of the chain, lit once reached.
        Item {
            y: 104
            width: parent.width
            height: 120

            KitBar {
                objectName: "slider_milestone"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 76
                width: 600
                height: 30
                tone: "orange"
                value: 0
            }
            Row {
                objectName: "tran_milestonePanel"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 0
                spacing: 2

                Repeater {
                    model: 11

                    Picture {
                        required property int index

                        objectName: "milestone" + index
                        width: 54
                        height: 54
                        tint: "#8c7a66"
                        key: "Bake/piece" + index
                    }
                }
            }
        }
        // The tray: cells row by row from the top left, and the pieces over them.
        Rectangle {
            id: tray

            anchors.horizontalCenter: parent.horizontalCenter
            y: 240
            width: 610
            height: 610
            radius: 28
            color: "#c98a4b"
            border.color: "#8f5a2a"
            border.width: 6

            Grid {
                objectName: "tran_slotParent"
                anchors.centerIn: parent
                columns: 5

                Repeater {
                    model: 25

                    TapArea {
                        id: cell

                        required property int index

                        objectName: "cell" + index
                        width: 116
                        height: 116

                        Rectangle {
                            anchors.fill: parent
                            anchors.margins: 3
                            radius: 18
                            color: (cell.index + Math.floor(cell.index / 5)) % 2 === 0 ? "#fff3d9" : "#fbe3bb"
                            border.color: "#e8c48f"
                            border.width: 2
                        }
                    }
                }
            }
            Rectangle {
                objectName: "img_selectBox"
                width: 116
                height: 116
                visible: false
                radius: 20
                color: "transparent"
                border.color: Theme.white
                border.width: 6
            }
            Item {
                objectName: "tran_chessParent"
                anchors.fill: parent
            }
        }
        // The gain button with the top waiting piece and their count; the way to the board while none wait.
        TapArea {
            objectName: "btn_bubble"
            x: 60
            y: 880
            width: 170
            height: 170
            visible: false

            Picture {
                anchors.fill: parent
                key: "Bake/oven"
            }
            Picture {
                objectName: "img_bubbleChess"
                anchors.centerIn: parent
                anchors.verticalCenterOffset: 10
                width: 92
                height: 92
                key: "Bake/piece0"
            }
            Rectangle {
                id: badge

                x: parent.width - width - 4
                y: 4
                width: 56
                height: 56
                radius: 28
                color: Theme.alert
                border.color: Theme.white
                border.width: 4

                Caption {
                    objectName: "tmp_bubble"
                    anchors.centerIn: parent
                    text: "2"
                    fontSize: Theme.fontSmall
                }
            }
        }
        Label {
            anchors.left: parent.left
            anchors.leftMargin: 250
            anchors.right: parent.right
            y: 900
            text: "点击烤箱放出糕点，两个相同的糕点合成更好的一个。"
            color: Theme.text
            fontSize: Theme.fontBody
            wrapMode: Text.Wrap
        }
        GlossButton {
            objectName: "btn_start"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.horizontalCenterOffset: 140
            y: 1010
            width: 280
            height: 96
            tone: "orange"
            text: "去生产"
        }
        Template {
            objectName: "bakeChessPre"

            Item {
                width: 110
                height: 110

                Picture {
                    objectName: "img_icon"
                    anchors.centerIn: parent
                    width: 100
                    height: 100
                }
                Picture {
                    objectName: "crown"
                    x: parent.width - 40
                    y: -6
                    width: 44
                    height: 44
                    visible: false
                    key: "Bake/crown"
                }
                Picture {
                    objectName: "produceTip"
                    x: parent.width - 38
                    y: parent.height - 38
                    width: 40
                    height: 40
                    visible: false
                    key: "Bake/spark"
                }
                Skeleton {
                    objectName: "createTip"
                    anchors.fill: parent
                    visible: false
                    skeleton: "Effect"
                }
            }
        }
    }
    // While a panel shows over the page, the board takes no touch.
    TouchBlocker {
        objectName: "go_mask"
        anchors.fill: parent
        visible: false
        color: Theme.dim
    }
    BakeGiftPanel {
        objectName: "go_giftPage"
        anchors.centerIn: parent
        visible: false
    }
    // A new level of the chain: its picture and the news, then the close.
    Item {
        objectName: "tran_chessUpgradePage"
        anchors.fill: parent
        visible: false

        Backdrop {
        }
        Item {
            objectName: "tran_chessUpgradeReward"
            anchors.centerIn: parent
            width: 560
            height: 620

            Card {
                anchors.fill: parent
            }
            Ribbon {
                anchors.horizontalCenter: parent.horizontalCenter
                y: -30
                text: "新糕点出炉"
            }
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 90
                width: 260
                height: 260
                radius: 130
                color: "#ffe0b0"
                border.color: Theme.frame
                border.width: 6
            }
            Picture {
                objectName: "img_upgradeIcon"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 110
                width: 220
                height: 220
                key: "Bake/piece1"
            }
            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 380
                text: "烤盘上又多了一道美味！"
                color: Theme.text
                fontSize: Theme.fontBody
            }
            Label {
                objectName: "go_upgradeTip"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 430
                text: "继续合成，解锁更多糕点"
                color: Theme.textSoft
                fontSize: Theme.fontSmall
            }
            GlossButton {
                objectName: "btn_upgradeClose"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 30
                width: 240
                height: 90
                tone: "orange"
                text: "好的"
            }
        }
    }
    RulesPanel {
        objectName: "go_rulePage"
        visible: false
        title: "烘焙规则"
        closeName: "btn_closeRule"

        RulesStep {
            objectName: "rule1"
            row: 0
            key: "Bake/oven"
            text: "在主棋盘上花体力生产，有机会得到烘焙材料"
        }
        RulesArrow {
            objectName: "rule2"
            row: 0
        }
        RulesStep {
            objectName: "rule3"
            row: 1
            key: "Bake/piece4"
            text: "把材料放上烤盘，相同的两个合成更好的一个"
        }
        RulesArrow {
            objectName: "rule4"
            row: 1
        }
        RulesStep {
            objectName: "rule5"
            row: 2
            key: "Icon/coin"
            text: "点击烤好的糕点，收下金币、钻石和体力"
        }
    }
}
