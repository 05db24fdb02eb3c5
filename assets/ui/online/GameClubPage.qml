import QtQuick
import engine
import kit

// The game club: four club rewards on the first tab, and on the second the friends invited, three at a time, with
// the reward for each tier of friends that joined.
Item {
    anchors.fill: parent

    Backdrop {
    }
    WindowFrame {
        objectName: "panel"
        anchors.centerIn: parent
        width: 680
        height: 980
        title: "游戏圈"

        TabRow {
            id: tabs

            anchors.horizontalCenter: parent.horizontalCenter
            y: 8

            TabButton {
                objectName: "clubTab"
                text: "福利"
                checked: true
            }
            TabButton {
                objectName: "clubTab"
                text: "邀请"

                RedDot {
                }
            }
        }
        // Where a platform would lay its own game-club button; nothing is drawn here.
        Item {
            objectName: "gameClubRect"
            anchors.right: parent.right
            y: 0
            width: 120
            height: 64
        }
        Column {
            objectName: "clubContent"
            anchors.fill: parent
            anchors.topMargin: tabs.height + 28
            spacing: Theme.spacing

            Repeater {
                model: ["每日首次进入游戏圈", "在游戏圈点赞", "在游戏圈评论", "在游戏圈发帖"]

                Card {
                    id: clubCard

                    required property string modelData

                    objectName: "clubItem"
                    width: 600
                    height: 140

                    Picture {
                        x: 16
                        y: 14
                        width: 110
                        height: 110
                        key: "Offer/club"
                    }
                    Label {
                        objectName: "title"
                        x: 140
                        y: 18
                        text: clubCard.modelData
                        fontSize: Theme.fontSmall
                        bold: true
                        color: Theme.text
                    }
                    // What the task pays.
                    Row {
                        objectName: "rewards"
                        x: 140
                        y: 66
                        spacing: 16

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
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: "x20"
                                    fontSize: Theme.fontSmall
                                    bold: true
                                    color: Theme.text
                                }
                            }
                        }
                    }
                    GlossButton {
                        objectName: "unReceivedBtn"
                        x: 420
                        y: 30
                        width: 160
                        height: 80
                        tone: "orange"
                        text: "领取"
                    }
                }
            }
        }
        Column {
            objectName: "clubContent"
            anchors.fill: parent
            anchors.topMargin: tabs.height + 28
            spacing: Theme.spacing

            Label {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: "邀请好友加入，领取升级奖励"
                fontSize: Theme.fontBody
                color: Theme.text
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.spacing

                Repeater {
                    model: 3

                    Card {
                        objectName: "shareItem"
                        width: 180
                        height: 220

                        Picture {
                            objectName: "avatar"
                            anchors.centerIn: parent
                            width: 120
                            height: 120
                            key: "Icon/avatar"
                        }
                        GlossButton {
                            objectName: "addBtn"
                            anchors.centerIn: parent
                            width: 120
                            height: 120
                            tone: "blue"
                            text: "+"
                        }
                    }
                }
            }
            // What every friend's grant pays.
            Card {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 560
                height: 190

                Label {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 12
                    text: "每位好友奖励"
                    fontSize: Theme.fontSmall
                    bold: true
                    color: Theme.text
                }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 50
                    spacing: 40

                    RewardSlot {
                        iconSize: 60
                        picture: "Icon/energy"
                        amount: "x50"
                    }
                    RewardSlot {
                        iconSize: 60
                        blue: true
                        picture: "Icon/gem"
                        amount: "x20"
                    }
                    RewardSlot {
                        iconSize: 60
                        picture: "Piece/2500"
                        amount: "x1"
                    }
                }
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.spacing

                Label {
                    text: "当前档位"
                    fontSize: Theme.fontBody
                    color: Theme.text
                }
                Label {
                    objectName: "shareReceiveCount"
                    text: "1"
                    fontSize: Theme.fontBody
                    bold: true
                    color: Theme.text
                }
            }
            GlossButton {
                objectName: "shareReceiveBtn"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 300
                tone: "orange"
                text: "领取"
            }
        }
    }
}
