import QtQuick
import engine
import kit

// Every kit part at once, for screenshots and for checking the look after a change to the theme: a shop window on the
// left with the parts below it, a rules page and some of the town's people on the right.
Rectangle {
    id: root

    width: 1500
    height: 1500

    gradient: Gradient {
        GradientStop {
            position: 0
            color: Theme.blue.light
        }
        GradientStop {
            position: 1
            color: Theme.cream
        }
    }

    WindowFrame {
        x: 36
        y: 70
        width: 678
        height: 900
        title: "商店"

        Column {
            anchors.fill: parent
            spacing: Theme.spacing

            Item {
                width: parent.width
                height: Theme.chipHeight

                Label {
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    text: "每日特惠"
                    fontSize: Theme.fontHeading
                    bold: true
                    color: Theme.text
                }
                CountdownChip {
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    text: "9时41分"
                }
            }
            Row {
                spacing: Theme.spacing

                Card {
                    width: 186
                    height: 290

                    RewardSlot {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 18
                        picture: "Icon/coin"
                        amount: "剩余 1"
                    }
                    GlossButton {
                        anchors.horizontalCenter: parent.horizontalCenter
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 16
                        width: 158
                        height: 72
                        fontSize: Theme.fontCaption
                        text: "<sprite=0> 20"
                    }
                }
                Card {
                    width: 186
                    height: 290

                    RewardSlot {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 18
                        picture: "Icon/energy"
                        amount: "剩余 1"
                    }
                    GlossButton {
                        anchors.horizontalCenter: parent.horizontalCenter
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 16
                        width: 158
                        height: 72
                        tone: "orange"
                        fontSize: Theme.fontCaption
                        text: "免费"
                    }
                    RedDot {
                    }
                }
                Card {
                    width: 186
                    height: 290
                    tone: "blue"

                    RewardSlot {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 18
                        blue: true
                        picture: "Icon/gem"
                        amount: "x120"
                    }
                    GlossButton {
                        anchors.horizontalCenter: parent.horizontalCenter
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 16
                        width: 158
                        height: 72
                        fontSize: Theme.fontCaption
                        text: "￥12"
                    }
                    PriceTag {
                        x: parent.width - width + 14
                        y: -20
                        text: "￥6"
                    }
                }
            }
            TabRow {
                TabButton {
                    text: "钻石"
                    checked: true
                }
                TabButton {
                    text: "礼包"

                    RedDot {
                    }
                }
                TabButton {
                    text: "金币"
                }
            }
            KitBar {
                width: parent.width
                value: 0.62
                text: "120/200"
            }
            KitList {
                listName: "rewardList"
                width: parent.width
                height: 196
                horizontal: true

                RewardSlot {
                    iconSize: 72
                    picture: "Icon/star"
                    amount: "x3"
                }
                RewardSlot {
                    iconSize: 72
                    picture: "Icon/exp"
                    amount: "x50"
                }
                RewardSlot {
                    iconSize: 72
                    picture: "Icon/token"
                    amount: "x5"
                }
                RewardSlot {
                    iconSize: 72
                    picture: "Icon/video"
                    amount: "x1"
                }
                RewardSlot {
                    iconSize: 72
                    picture: "Icon/lock"
                    amount: "未解锁"
                }
                RewardSlot {
                    iconSize: 72
                    picture: "Icon/check"
                    amount: "已领取"
                }
            }
        }
    }
    Column {
        x: 36
        y: 1010
        width: 678
        spacing: 24

        Row {
            spacing: Theme.spacing

            GlossButton {
                width: 156
                text: "确定"
            }
            GlossButton {
                width: 156
                tone: "orange"
                text: "领取"
            }
            GlossButton {
                width: 156
                tone: "blue"
                text: "详情"
            }
            GlossButton {
                width: 156
                tone: "red"
                text: "关闭"
            }
        }
        Row {
            spacing: Theme.spacing

            GlossButton {
                width: 230
                interactable: false
                text: "已领取"
            }
            GlossButton {
                width: 230
                tone: "orange"
                text: "<sprite=3> 看广告"

                RedDot {
                }
            }
            CloseButton {
                anchors.verticalCenter: parent.verticalCenter
                objectName: "sampleClose"
            }
        }
        Row {
            spacing: Theme.padding

            Caption {
                anchors.verticalCenter: parent.verticalCenter
                text: "去合成"
                fontSize: Theme.fontTitle
            }
            Caption {
                anchors.verticalCenter: parent.verticalCenter
                text: "23时5分"
                fontSize: Theme.fontSmall
            }
            Ribbon {
                text: "活动规则"
            }
        }
        Row {
            spacing: Theme.spacing

            Repeater {
                model: ["Icon/coin", "Icon/gem", "Icon/energy", "Icon/exp", "Icon/star", "Icon/video", "Icon/token", "Icon/clock"]

                Picture {
                    required property string modelData

                    width: 68
                    height: 68
                    key: modelData
                }
            }
        }
    }
    // The rules page dims only its own half of the sheet.
    Item {
        x: 750
        y: 0
        width: 750
        height: 1100

        RulesPanel {
            RulesStep {
                objectName: "top"
                row: 0
                key: "Icon/chest"
                text: "拖动两个相同的物品，合成更高级的物品"
            }
            RulesArrow {
                objectName: "arrow1"
                row: 0
            }
            RulesStep {
                objectName: "mid"
                row: 1
                key: "Icon/bag"
                text: "点击购物袋产出食材，每次消耗体力"
            }
            RulesArrow {
                objectName: "arrow2"
                row: 1
            }
            RulesStep {
                objectName: "bottom"
                row: 2
                key: "Icon/gift"
                text: "完成顾客的订单，领取金币和礼物"
            }
        }
    }
    Row {
        x: 790
        y: 1150
        spacing: 0

        Repeater {
            model: [["Mira", "smile"], ["Hai", "talk"], ["Elsie", "happy"], ["Marnie", "surprise"]]

            PersonRig {
                required property var modelData

                width: 170
                height: 255
                scale: 0.85
                transformOrigin: Item.TopLeft
                person: modelData[0]
                mood: modelData[1]
            }
        }
    }
}
