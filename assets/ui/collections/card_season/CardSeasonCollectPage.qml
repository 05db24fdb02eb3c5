import QtQuick
import engine
import kit

// One group of the album: its name and progress, its nine cards, the group's reward box, and arrows to the groups
// beside it.
Item {
    id: root

    anchors.fill: parent

    Backdrop {
    }
    WindowFrame {
        objectName: "panel"
        anchors.centerIn: parent
        width: 700
        height: 1200
        title: "卡组"

        Caption {
            objectName: "tmp_titleName"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 4
            text: "晨光码头(3/9)"
            fontSize: Theme.fontHeading
        }
        Rectangle {
            id: well

            anchors.horizontalCenter: parent.horizontalCenter
            y: 56
            width: 600
            height: 800
            radius: Theme.radius
            color: Theme.well
            border.color: Theme.wellEdge
            border.width: 3

            Grid {
                objectName: "layout_cardContent1"
                anchors.centerIn: parent
                columns: 3
                spacing: 10
            }
        }
        Card {
            anchors.horizontalCenter: parent.horizontalCenter
            y: well.y + well.height + 14
            width: 600
            height: 200

            Item {
                objectName: "img_reward"
                anchors.fill: parent

                Row {
                    x: 20
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 18

                    Picture {
                        width: 110
                        height: 110
                        key: "CardSeason/group_chest"
                    }
                    Row {
                        objectName: "layout_rewards"
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 12

                        Repeater {
                            model: 3

                            RewardSlot {
                                iconSize: 56
                                amountSize: Theme.fontSmall
                                picture: "Piece/3600"
                                amount: "x500"
                            }
                        }
                    }
                }
                Label {
                    anchors.right: parent.right
                    anchors.rightMargin: 18
                    y: 14
                    text: "集齐本组可得"
                    fontSize: Theme.fontSmall
                    color: Theme.textSoft
                }
                Picture {
                    visible: false
                    anchors.right: parent.right
                    anchors.rightMargin: 20
                    anchors.verticalCenter: parent.verticalCenter
                    width: 100
                    height: 100
                    key: "CardSeason/check"
                }
            }
        }
        GlossButton {
            objectName: "btn_gainReward"
            visible: false
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            width: 200
            height: 80
            tone: "orange"
            text: "领取"
        }
    }
    GlossButton {
        objectName: "btn_left"
        anchors.left: parent.left
        anchors.leftMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: -90
        width: 72
        height: 110
        tone: "blue"
        text: "<"
    }
    GlossButton {
        objectName: "btn_right"
        anchors.right: parent.right
        anchors.rightMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: -90
        width: 72
        height: 110
        tone: "blue"
        text: ">"
    }
    Template {
        objectName: "prefab_cardItem"

        CardSeasonItem {
        }
    }
}
