import QtQuick
import engine
import kit

// The card season's album: the banner with the season's title and countdown, the collection's progress and the
// season's reward, the nine groups in a grid, and the buttons of the rules, the star shop and the record. Over it lie
// the star shop and the rules, hidden until the game shows them.
Item {
    id: root

    anchors.fill: parent

    Backdrop {
    }
    WindowFrame {
        objectName: "panel"
        anchors.centerIn: parent
        width: 710
        height: 1330
        title: "集卡赛季"

        Picture {
            id: banner

            objectName: "img_picture"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 4
            width: 640
            height: 210
            key: "CardSeason/banner"

            Caption {
                objectName: "tmp_seasonTitle"
                x: 24
                y: 18
                text: "贝壳湾的四季"
                fontSize: Theme.fontHeading
            }
            CountdownChip {
                objectName: "tmp_time"
                anchors.right: parent.right
                anchors.rightMargin: 16
                y: 14
                text: "40日5时"
            }
            GlossButton {
                objectName: "btn_rule"
                anchors.right: parent.right
                anchors.rightMargin: 14
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 12
                width: 120
                height: 72
                tone: "blue"
                text: "规则"
            }
        }
        Card {
            id: progress

            anchors.horizontalCenter: parent.horizontalCenter
            y: banner.y + banner.height + 12
            width: 640
            height: 190

            Label {
                x: 20
                y: 12
                text: "集齐全部卡牌可得"
                fontSize: Theme.fontBody
                bold: true
                color: Theme.text
            }
            TapArea {
                objectName: "btn_gainAward"
                x: 16
                y: 48
                width: 370
                height: 130

                Row {
                    objectName: "transform_award"
                    spacing: 14

                    Repeater {
                        model: 4

                        RewardSlot {
                            iconSize: 58
                            amountSize: Theme.fontSmall
                            picture: "Piece/3601"
                            amount: "x300"
                        }
                    }
                }
            }
            KitBar {
                objectName: "slider_collectCard"
                anchors.right: parent.right
                anchors.rightMargin: 20
                y: 70
                width: 220
                tone: "orange"
                value: 0.3
            }
            Caption {
                objectName: "tmp_collectProgress"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.horizontalCenterOffset: 190
                y: 72
                text: "25/81"
                fontSize: Theme.fontSmall
            }
            Picture {
                anchors.right: parent.right
                anchors.rightMargin: 84
                y: 112
                width: 90
                height: 64
                key: "CardBag/3"
            }
        }
        Rectangle {
            id: well

            anchors.horizontalCenter: parent.horizontalCenter
            y: progress.y + progress.height + 12
            width: 640
            height: 660
            radius: Theme.radius
            color: Theme.well
            border.color: Theme.wellEdge
            border.width: 3

            ScrollList {
                objectName: "scroll_cardPage"
                anchors.fill: parent
                anchors.margins: 8
                columns: 3
                spacing: 14
                leftPadding: 34
                topPadding: 10
                bottomPadding: 10
            }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: well.y + well.height + 12
            spacing: 24

            GlossButton {
                objectName: "btn_shop"
                width: 260
                height: 96
                text: "星星商店"
            }
            GlossButton {
                objectName: "btn_record"
                width: 200
                height: 96
                tone: "orange"
                text: "记录"
            }
        }
    }
    Template {
        objectName: "prefab_cardItem"

        CardSeasonItem {
        }
    }
    // The star shop and the rules are built into these the first time they open.
    Item {
        objectName: "CardSeasonShop"
        visible: false
        anchors.fill: parent
    }
    Item {
        objectName: "go_rulePage"
        visible: false
        anchors.fill: parent
    }
}
