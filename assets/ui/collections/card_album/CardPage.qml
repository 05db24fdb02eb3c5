import QtQuick
import engine
import kit

// The card album: the season's picture, how many of its 81 cards are owned and the time left; the season's groups as
// tiles on the first tab and the earlier seasons, block by block, on the second; a rules page; and the gift records,
// whose entry the game keeps hidden.
Item {
    id: root

    anchors.fill: parent

    Backdrop {
    }
    WindowFrame {
        objectName: "panel"
        anchors.centerIn: parent
        // Below the counters of the top bar, which stay in sight over the album.
        anchors.verticalCenterOffset: 70
        width: 710
        height: 1230
        title: "卡牌收藏"

        // The season's head: its picture, the count of cards owned and the time left.
        Rectangle {
            id: head

            anchors.left: parent.left
            anchors.right: parent.right
            y: 0
            height: 190
            radius: Theme.radius
            gradient: Gradient {
                GradientStop {
                    position: 0
                    color: "#ffe7b0"
                }
                GradientStop {
                    position: 1
                    color: "#ffc978"
                }
            }
            border.color: Theme.frameDark
            border.width: 3

            Picture {
                objectName: "picture"
                x: 14
                anchors.verticalCenter: parent.verticalCenter
                width: 250
                height: 150
                key: "Card/season_0"
            }
            Label {
                objectName: "cardCountDown"
                x: 280
                y: 18
                text: "剩余时间：6天23时"
                fontSize: Theme.fontSmall
                bold: true
                color: Theme.text
            }
            KitBar {
                objectName: "cardProgress"
                x: 280
                y: 64
                width: 240
                height: 44
                value: 0.2
                tone: "orange"

                Label {
                    objectName: "cardProgressTxt"
                    anchors.centerIn: parent
                    text: "16/81"
                    fontSize: Theme.fontSmall
                    bold: true
                    color: Theme.white
                    outline: Theme.orange.ink
                }
            }
            GlossButton {
                objectName: "cardRulesBtn"
                x: 280
                y: 118
                width: 150
                height: 64
                tone: "blue"
                fontSize: Theme.fontSmall
                text: "规则"
            }
            // The entry of the gift records; the game hides it.
            Item {
                x: 440
                y: 118
                width: 150
                height: 64

                GlossButton {
                    objectName: "cardRecordBtn"
                    anchors.fill: parent
                    tone: "blue"
                    fontSize: Theme.fontSmall
                    text: "记录"
                }
            }
            Picture {
                anchors.right: parent.right
                anchors.rightMargin: 8
                y: 58
                width: 90
                height: 90
                key: "Piece/6103"
            }
        }
        TabRow {
            id: tabs

            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: head.bottom
            anchors.topMargin: Theme.spacing

            TabButton {
                objectName: "cardToggles"
                width: 260
                checked: true
                text: "海湾初夏"
            }
            TabButton {
                objectName: "cardToggles"
                width: 260
                text: "往期"
            }
        }
        // Each tab's content, shown while its tab is chosen.
        Item {
            objectName: "cardScorllContents"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: tabs.bottom
            anchors.topMargin: Theme.spacing
            anchors.bottom: parent.bottom

            KitList {
                listName: "cardScorll"
                anchors.fill: parent

                Grid {
                    objectName: "cardItemPanel"
                    columns: 3
                    spacing: 18
                }
            }
        }
        Item {
            objectName: "cardScorllContents"
            visible: false
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: tabs.bottom
            anchors.topMargin: Theme.spacing
            anchors.bottom: parent.bottom

            KitList {
                listName: "cardSeasonScroll"
                anchors.fill: parent

                Column {
                    objectName: "cardSeasonList"
                    spacing: Theme.spacing
                }
                Item {
                    objectName: "cardSeasonEmpty"
                    visible: false
                    width: 600
                    height: 400

                    Label {
                        anchors.centerIn: parent
                        text: "还没有往期的卡册"
                        fontSize: Theme.fontBody
                        bold: true
                        color: Theme.textSoft
                    }
                }
            }
        }
    }
    Template {
        objectName: "cardItem"

        CardTile {
        }
    }
    // One earlier season: its title over its groups.
    Template {
        objectName: "cardSeasonPanel"

        Rectangle {
            width: 600
            height: seasonColumn.height + 2 * Theme.spacing
            radius: Theme.radius
            color: Theme.cardFace
            border.color: Theme.cardEdge
            border.width: 3

            Column {
                id: seasonColumn

                x: Theme.spacing
                y: Theme.spacing
                spacing: 12

                Label {
                    objectName: "seasonTitle"
                    text: "海湾初夏"
                    fontSize: Theme.fontHeading
                    bold: true
                    color: Theme.text
                }
                Grid {
                    objectName: "seasonTiles"
                    columns: 3
                    spacing: 12
                }
            }
        }
    }
    // The rules, built into this from their part below the first time they open.
    Item {
        objectName: "cardRulesHolder"
        anchors.fill: parent
    }
    // The gift records: cards given to friends and cards received from them.
    Item {
        objectName: "cardRecordPage"
        visible: false
        anchors.fill: parent

        Backdrop {
        }
        WindowFrame {
            objectName: "panel"
            closeName: "cardRecordCloseBtn"
            anchors.centerIn: parent
            width: 680
            height: 1100
            title: "赠送记录"

            TabRow {
                id: recordTabs

                anchors.horizontalCenter: parent.horizontalCenter
                y: 0

                TabButton {
                    objectName: "cardRecordToggles"
                    width: 240
                    text: "我送出的"
                }
                TabButton {
                    objectName: "cardRecordToggles"
                    width: 240
                    text: "我收到的"
                }
            }
            KitList {
                listName: "cardRecordList"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: recordTabs.bottom
                anchors.topMargin: Theme.spacing
                anchors.bottom: parent.bottom

                Column {
                    objectName: "cardRecordItemPanel"
                    spacing: 12
                }
            }
        }
    }
    Template {
        objectName: "cardRecordItem"

        CardRecordRow {
        }
    }
    Template {
        objectName: "cardRulesPart"

        RulesPanel {
            objectName: "cardRulesPage"
            closeName: "cardRulesCloseBtn"
            title: "收藏规则"
            visible: false

            RulesStep {
                objectName: "rule1"
                row: 0
                key: "Piece/6103"
                text: "点开棋盘上的卡牌礼盒，每次得到一张卡牌"
            }
            RulesArrow {
                objectName: "ruleArrow1"
                row: 0
            }
            RulesStep {
                objectName: "rule2"
                row: 1
                key: "Icon/energy"
                text: "每张新卡牌都能领取一次体力奖励"
            }
            RulesArrow {
                objectName: "ruleArrow2"
                row: 1
            }
            RulesStep {
                objectName: "rule3"
                row: 2
                key: "Icon/gift"
                text: "集齐一组九张卡牌，领取卡组大奖"
            }
        }
    }
}
