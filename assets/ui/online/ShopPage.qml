import QtQuick
import engine
import kit

// The shop: the daily and hot sales of board pieces for gems, and the page of real-money offers: the weekly special,
// the daily packs, the VIP entry, the monthly card's days, the season pass and the gem packs. Two tabs switch the
// scrolled page.
Item {
    id: root

    anchors.fill: parent

    Backdrop {
    }
    WindowFrame {
        objectName: "panel"
        anchors.centerIn: parent
        // The frame is as wide as the screen allows: shifted left by a little, its close button stays whole on the
        // screen.
        anchors.horizontalCenterOffset: -8
        width: 720
        height: 1160
        title: "商店"

        TabRow {
            id: tabs

            anchors.horizontalCenter: parent.horizontalCenter
            y: 8

            TabButton {
                objectName: "shopTab"
                text: "集市"
                checked: true

                RedDot {
                }
            }
            TabButton {
                objectName: "shopTab"
                text: "特惠"

                RedDot {
                }
            }
        }
        ScrollList {
            objectName: "scroll"
            anchors.fill: parent
            anchors.topMargin: tabs.height + 24
            clip: true

            Column {
                objectName: "dailyPage"
                width: 632
                spacing: Theme.spacing

                Row {
                    objectName: "dailyPanel"
                    spacing: Theme.spacing

                    Label {
                        text: "每日特卖"
                        fontSize: Theme.fontTitle
                        bold: true
                        color: Theme.text
                    }
                    CountdownChip {
                        objectName: "dailyCountDown"
                        text: "9时41分"
                    }
                }
                Row {
                    spacing: Theme.spacing

                    Repeater {
                        model: 3

                        GoodsRow {
                            objectName: "daliyGoods"
                        }
                    }
                }
                Row {
                    objectName: "hotPanel"
                    spacing: Theme.spacing

                    Label {
                        text: "热卖"
                        fontSize: Theme.fontTitle
                        bold: true
                        color: Theme.text
                    }
                    CountdownChip {
                        objectName: "hotCountDown"
                        text: "9时41分"
                    }
                }
                Row {
                    spacing: Theme.spacing

                    Repeater {
                        model: 3

                        GoodsRow {
                            objectName: "hotGoods"
                        }
                    }
                }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: Theme.spacing

                    GlossButton {
                        objectName: "gemRefreshBtn"
                        tone: "blue"
                        width: 260
                        height: 88
                        text: "<sprite=0>20 刷新"
                    }
                    GlossButton {
                        objectName: "videoRefreshBtn"
                        tone: "blue"
                        width: 260
                        height: 88
                        text: "<sprite=3>免费刷新"
                    }
                }
            }
            // The offers' tab: built into its place the first time it is chosen, from the template below.
            Column {
                objectName: "specialPage"
                visible: false
                width: 632
            }
        }
    }

    Template {
        objectName: "specialTemplate"

        Column {
            width: 632
            spacing: Theme.spacing

            Card {
                objectName: "weeklySpecial"
                tone: "blue"
                width: 632
                height: 230

                Picture {
                    x: 16
                    y: 16
                    width: 160
                    height: 160
                    key: "Offer/weekly_special"
                }
                Label {
                    x: 190
                    y: 20
                    width: 426
                    text: "每周特惠：600钻 + 500体力 + 红宝箱"
                    fontSize: Theme.fontSmall
                    bold: true
                    color: Theme.text
                    wrapMode: Text.Wrap
                }
                Label {
                    objectName: "weeklyCountDown"
                    x: 190
                    y: 80
                    text: "3日4时"
                    fontSize: Theme.fontSmall
                    color: Theme.red.face
                }
                GlossButton {
                    objectName: "weeklySpecialInfoBtn"
                    tone: "blue"
                    x: 190
                    y: 130
                    width: 140
                    height: 80
                    text: "详情"
                }
                GlossButton {
                    objectName: "weeklySpecialBtn"
                    x: 416
                    y: 130
                    width: 200
                    height: 80
                    text: "￥68"
                }
            }
            Card {
                objectName: "specialPanel"
                width: 632
                height: 190

                Picture {
                    x: 16
                    y: 14
                    width: 120
                    height: 120
                    key: "Offer/daily_0"
                }
                Label {
                    x: 150
                    y: 16
                    text: "每日礼包"
                    fontSize: Theme.fontBody
                    bold: true
                    color: Theme.text
                }
                Label {
                    x: 150
                    y: 58
                    width: 466
                    text: "小礼包：体力+钻石　大礼包：钻石+宝箱"
                    fontSize: Theme.fontMin
                    color: Theme.text
                    wrapMode: Text.Wrap
                }
                Row {
                    x: 150
                    y: 96
                    spacing: Theme.spacing

                    GlossButton {
                        objectName: "dailyPackBtn"
                        width: 200
                        height: 80
                        text: "￥6"
                    }
                    GlossButton {
                        objectName: "dailyPackBtn"
                        width: 200
                        height: 80
                        text: "￥18"
                    }
                }
            }
            Card {
                width: 632
                height: 150

                Picture {
                    x: 16
                    y: 10
                    width: 120
                    height: 120
                    key: "Offer/vip"
                }
                Label {
                    x: 150
                    y: 20
                    text: "VIP特权"
                    fontSize: Theme.fontBody
                    bold: true
                    color: Theme.text
                }
                // What VIP gives, in the place of the days left until the player has it.
                Label {
                    x: 150
                    y: 70
                    width: 250
                    visible: !vipTimeBox.visible
                    text: "每天6张广告卡，体力上限提升"
                    fontSize: Theme.fontMin
                    color: Theme.textSoft
                    wrapMode: Text.Wrap
                }
                Item {
                    id: vipTimeBox

                    objectName: "vipTime"
                    x: 150
                    y: 70
                    width: 220
                    height: 40

                    Label {
                        objectName: "vipCountDown"
                        text: "剩余30天"
                        fontSize: Theme.fontSmall
                        color: Theme.red.face
                    }
                }
                GlossButton {
                    objectName: "vipBtn"
                    tone: "blue"
                    x: 416
                    y: 34
                    width: 200
                    height: 80
                    text: "查看"
                }
            }
            Card {
                objectName: "monthCardTime"
                width: 632
                height: 120

                Picture {
                    x: 16
                    y: 10
                    width: 100
                    height: 100
                    key: "Offer/monthly"
                }
                Label {
                    x: 150
                    y: 18
                    text: "月卡"
                    fontSize: Theme.fontBody
                    bold: true
                    color: Theme.text
                }
                Label {
                    objectName: "monthCardCountDown"
                    x: 150
                    y: 62
                    text: "剩余30天"
                    fontSize: Theme.fontSmall
                    color: Theme.red.face
                }
            }
            Card {
                objectName: "seasonPanel"
                tone: "blue"
                width: 632
                height: 150

                Picture {
                    x: 16
                    y: 10
                    width: 120
                    height: 120
                    key: "Icon/season"
                }
                Label {
                    x: 150
                    y: 20
                    width: 250
                    text: "通行证高级奖励"
                    fontSize: Theme.fontBody
                    bold: true
                    color: Theme.text
                    wrapMode: Text.Wrap
                }
                GlossButton {
                    objectName: "seasonBtn"
                    tone: "blue"
                    x: 416
                    y: 34
                    width: 200
                    height: 80
                    text: "解锁"
                }
            }
            Grid {
                objectName: "gemPanel"
                columns: 3
                spacing: Theme.spacing

                Repeater {
                    model: [120, 330, 750, 1400, 3600, 7200]

                    Card {
                        id: gemCard

                        required property int index
                        required property int modelData

                        tone: "blue"
                        width: 200
                        height: 280

                        Picture {
                            anchors.horizontalCenter: parent.horizontalCenter
                            y: 12
                            width: 130
                            height: 130
                            key: "Offer/gems_" + gemCard.index
                        }
                        Label {
                            anchors.horizontalCenter: parent.horizontalCenter
                            y: 146
                            text: gemCard.modelData + "钻"
                            fontSize: Theme.fontSmall
                            bold: true
                            color: Theme.text
                        }
                        GlossButton {
                            objectName: "buyGemGoods"
                            anchors.horizontalCenter: parent.horizontalCenter
                            anchors.bottom: parent.bottom
                            anchors.bottomMargin: 12
                            width: 176
                            height: 80
                            text: "￥12"
                        }
                    }
                }
            }
        }
    }
}
