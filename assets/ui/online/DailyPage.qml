import QtQuick
import engine
import kit

// The daily packs: two packs a day, and three rewards for packs bought in all.
Item {
    anchors.fill: parent

    Backdrop {
    }
    WindowFrame {
        objectName: "panel"
        anchors.centerIn: parent
        width: 680
        height: 1080
        title: "每日特价"

        Column {
            anchors.fill: parent
            spacing: Theme.spacing

            Label {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: "每款每天限购一次"
                fontSize: Theme.fontSmall
                bold: true
                color: Theme.text
            }
            CountdownChip {
                objectName: "countDown"
                anchors.horizontalCenter: parent.horizontalCenter
                text: "9时41分"
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.spacing

                OfferCard {
                    width: 290
                    picture: "Offer/daily_0"
                    accent: "#d8f0c0"
                    name: "体力小包"
                    buttonName: "payBtn"
                    rewardsName: "packRewards"
                    price: "￥6"
                    noteName: "boughtNote"
                    note: "今日已购买"
                    slots: 2
                }
                OfferCard {
                    width: 290
                    picture: "Offer/daily_1"
                    accent: "#ffd8b0"
                    name: "钻石大包"
                    buttonName: "payBtn"
                    rewardsName: "packRewards"
                    price: "￥18"
                    noteName: "boughtNote"
                    note: "今日已购买"
                    slots: 3
                }
            }
            Repeater {
                model: 3

                Card {
                    objectName: "dailyReward"
                    x: ((parent ? parent.width : width) - width) / 2
                    width: 600
                    height: 120

                    Label {
                        objectName: "title"
                        x: 16
                        y: 14
                        text: "累计购买每日特价<color=#00993E>0/3</color>次"
                        fontSize: Theme.fontSmall
                        bold: true
                        color: Theme.text
                    }
                    Row {
                        objectName: "rewards"
                        x: 16
                        y: 52
                        spacing: 6

                        Repeater {
                            model: 2

                            Row {
                                spacing: 4

                                Picture {
                                    objectName: "icon"
                                    width: 48
                                    height: 48
                                    key: "Icon/energy"
                                }
                                Label {
                                    objectName: "count"
                                    text: "x100"
                                    fontSize: Theme.fontSmall
                                    color: Theme.text
                                }
                            }
                        }
                    }
                    Picture {
                        objectName: "lock"
                        x: 470
                        y: 24
                        width: 72
                        height: 72
                        key: "Icon/lock"
                    }
                    Label {
                        objectName: "receivedMark"
                        x: 420
                        y: 36
                        width: 160
                        horizontalAlignment: Text.AlignHCenter
                        text: "已领取"
                        fontSize: Theme.fontBody
                        bold: true
                        color: "#2f8a3a"
                    }
                    GlossButton {
                        objectName: "claimBtn"
                        x: 420
                        y: 20
                        width: 160
                        height: 80
                        tone: "orange"
                        text: "领取"
                    }
                }
            }
        }
    }
}
