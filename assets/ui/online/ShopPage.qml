import QtQuick
import engine
import kit

// The shop: the daily and hot sales of board pieces for gems, and the page of real-money offers: the weekly special,
// the VIP entry and the gem packs. Two tabs switch the scrolled page.
Item {
    id: root

    anchors.fill: parent

    Backdrop {
    }
    WindowFrame {
        objectName: "panel"
        anchors.centerIn: parent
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
                width: 660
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
            Column {
                objectName: "specialPage"
                width: 660
                spacing: Theme.spacing

                Card {
                    objectName: "weeklySpecial"
                    tone: "blue"
                    width: 660
                    height: 230

                    Picture {
                        x: 16
                        y: 16
                        width: 160
                        height: 160
                        key: "Offer/weekly_special"
                    }
                    Label {
                        x: 196
                        y: 20
                        text: "每周特惠：600钻 + 500体力 + 红宝箱"
                        fontSize: Theme.fontSmall
                        bold: true
                        color: Theme.text
                    }
                    Label {
                        objectName: "weeklyCountDown"
                        x: 196
                        y: 70
                        text: "3日4时"
                        fontSize: Theme.fontSmall
                        color: Theme.red.face
                    }
                    GlossButton {
                        objectName: "weeklySpecialInfoBtn"
                        tone: "blue"
                        x: 196
                        y: 120
                        width: 120
                        height: 80
                        text: "详情"
                    }
                    GlossButton {
                        objectName: "weeklySpecialBtn"
                        x: 440
                        y: 120
                        width: 200
                        height: 80
                        text: "￥68"
                    }
                }
                Card {
                    width: 660
                    height: 150

                    Picture {
                        x: 16
                        y: 10
                        width: 120
                        height: 120
                        key: "Offer/vip"
                    }
                    Label {
                        x: 156
                        y: 20
                        text: "VIP特权"
                        fontSize: Theme.fontBody
                        bold: true
                        color: Theme.text
                    }
                    Item {
                        objectName: "vipTime"
                        x: 156
                        y: 70
                        width: 200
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
                        x: 440
                        y: 34
                        width: 200
                        height: 80
                        text: "查看"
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
                            width: 209
                            height: 260

                            Picture {
                                anchors.horizontalCenter: parent.horizontalCenter
                                y: 12
                                width: 130
                                height: 130
                                key: "Offer/gems_" + gemCard.index
                            }
                            Label {
                                anchors.horizontalCenter: parent.horizontalCenter
                                y: 140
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
                                width: 180
                                height: 80
                                text: "￥12"
                            }
                        }
                    }
                }
            }
        }
    }
}
