import QtQuick
import engine
import kit

// The dig's page on the beach: the level and the countdown at the top, the crown bar with an outline for every treat
// of the level and the bar of those found, the field of sand over the soil and the treats buried in it, the pickaxes
// and the extra shop's button, and the rules, the record and the way back to the board. The extra shop opens over a
// dimmer; the rules over the page.
Item {
    id: root

    anchors.fill: parent

    Backdrop {
    }
    Item {
        objectName: "panel"
        anchors.centerIn: parent
        width: 710
        height: 1360

        Picture {
            anchors.fill: parent
            key: "Dig/beach"
        }
        Ribbon {
            anchors.horizontalCenter: parent.horizontalCenter
            y: -30
            text: "沙滩挖宝"
        }
        CloseButton {
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.rightMargin: -Theme.closeSize / 4
            anchors.topMargin: -Theme.closeSize / 4
        }
        Rectangle {
            x: 24
            y: 62
            width: 170
            height: 56
            radius: 28
            color: "#2f9c8f"
            border.color: Theme.white
            border.width: 3

            Caption {
                objectName: "tmp_gate"
                anchors.centerIn: parent
                text: "关卡1"
                fontSize: Theme.fontBody
            }
        }
        CountdownChip {
            objectName: "tmp_time"
            anchors.right: parent.right
            anchors.rightMargin: 24
            y: 66
            text: "2日5时"
        }
        // The crown bar: the crown over an outline for every treat of the level, and the share found.
        Rectangle {
            id: crownBar

            anchors.horizontalCenter: parent.horizontalCenter
            y: 134
            width: 662
            height: 206
            radius: 30
            color: Theme.cream
            border.color: "#2f9c8f"
            border.width: 5

            Skeleton {
                objectName: "spine_crown"
                anchors.horizontalCenter: parent.horizontalCenter
                y: -62
                width: 100
                height: 100
                skeleton: "GewlCrown"
            }
            Item {
                objectName: "tran_crown"
                x: parent.width / 2
                y: 92
                width: 1
                height: 1

                Item {
                    objectName: "crown0"
                    anchors.centerIn: parent
                    width: 1
                    height: 1
                }
                Item {
                    objectName: "crown1"
                    anchors.centerIn: parent
                    width: 1
                    height: 1
                }
                Item {
                    objectName: "crown2"
                    anchors.centerIn: parent
                    width: 1
                    height: 1
                }
                Item {
                    objectName: "crown3"
                    anchors.centerIn: parent
                    width: 1
                    height: 1
                }
                Item {
                    objectName: "crown4"
                    anchors.centerIn: parent
                    width: 1
                    height: 1
                }
                Item {
                    objectName: "crown5"
                    anchors.centerIn: parent
                    width: 1
                    height: 1
                }
            }
            KitBar {
                objectName: "slider_crown"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 16
                width: 500
                height: 34
                tone: "orange"
                value: 0
            }
        }
        // The field: the soil, the treats in it, the sand over them, the digger, and the mask while a dig plays.
        Item {
            objectName: "rect_chessbord"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 352
            width: 620
            height: 620

            Picture {
                anchors.fill: parent
                key: "Dig/soil"
            }
            Item {
                objectName: "rect_gewl"
                anchors.centerIn: parent
                width: 588
                height: 588
            }
            Grid {
                objectName: "grid"
                anchors.centerIn: parent
                columns: 4
                spacing: 0
            }
            Template {
                objectName: "prefab_brick"

                TapArea {
                    width: 100
                    height: 100

                    Picture {
                        objectName: "icon"
                        anchors.fill: parent
                        key: "Dig/sand"

                        // Soil between the grains, so that nothing below shows before the cell is dug. It reaches a
                        // unit past the cell, so that neighbours overlap and a scaled window shows no line between.
                        Rectangle {
                            z: -1
                            anchors.fill: parent
                            anchors.margins: -1
                            color: "#c9975a"
                        }
                    }
                }
            }
            TouchBlocker {
                objectName: "go_chessMask"
                visible: false
                anchors.fill: parent
            }
            Skeleton {
                objectName: "spine_dog"
                visible: false
                width: 140
                height: 140
                skeleton: "GewlDigger"
            }
        }
        // Where a found treat shows before it flies to its crown.
        Item {
            objectName: "tran_gewlShow"
            x: parent.width / 2
            y: 662
            width: 1
            height: 1
        }
        Item {
            objectName: "go_rewardTip"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 326
            width: 420
            height: 180

            Picture {
                anchors.fill: parent
                key: "Dig/tip_bubble"
            }
            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 4
                text: "通关奖励"
                fontSize: Theme.fontSmall
                bold: true
                color: Theme.text
            }
            RewardRow {
                objectName: "rewardItems"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 34
                iconSize: 56
                amountSize: Theme.fontMin
                spacing: 10
                samples: [["Icon/coin", "x200"], ["Icon/energy", "x20"]]
            }
        }
        Rectangle {
            x: 40
            y: 1000
            width: 260
            height: 96
            radius: 48
            color: Theme.cream
            border.color: "#2f9c8f"
            border.width: 5

            Picture {
                x: 8
                anchors.verticalCenter: parent.verticalCenter
                width: 84
                height: 84
                key: "Icon/pickaxe"
            }
            Caption {
                objectName: "tmp_pickaxeNum"
                x: 104
                anchors.verticalCenter: parent.verticalCenter
                text: "X1"
                fontSize: Theme.fontHeading
            }
        }
        GlossButton {
            objectName: "btn_addCount"
            anchors.right: parent.right
            anchors.rightMargin: 40
            y: 1002
            width: 240
            height: 92
            text: "补给"
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 40
            spacing: 16

            GlossButton {
                objectName: "btn_rule"
                width: 200
                height: 92
                tone: "blue"
                text: "规则"
            }
            GlossButton {
                objectName: "btn_record"
                width: 200
                height: 92
                tone: "blue"
                text: "记录"
            }
            GlossButton {
                objectName: "btn_collect"
                width: 200
                height: 92
                tone: "orange"
                text: "去合成"
            }
        }
    }
    TouchBlocker {
        objectName: "go_mask"
        visible: false
        anchors.fill: parent

        Rectangle {
            anchors.fill: parent
            color: "black"
            opacity: 0.7
        }
    }
    // The extra shop and the rules, each built into its place from its part below the first time it opens.
    Item {
        objectName: "extraPageHolder"
        anchors.fill: parent
    }
    Item {
        objectName: "rulesHolder"
        anchors.fill: parent
    }
    Template {
        objectName: "extraPagePart"

        WindowFrame {
            objectName: "go_extraPage"
            visible: false
            anchors.centerIn: parent
            width: 660
            height: 900
            title: "挖宝补给"
            closeName: "btn_close"

            Picture {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 0
                width: 600
                height: 140
                key: "Dig/shop_banner"

                Caption {
                    anchors.centerIn: parent
                    text: "今日限购"
                    fontSize: Theme.fontHeading
                }
            }
            CountdownChip {
                objectName: "tmp_time"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 150
                text: "2日5时"
            }
            Column {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 210
                spacing: 12

                Card {
                    objectName: "goods0"
                    width: 600
                    height: 190
                    tone: "cream"

                    Row {
                        objectName: "goodsPanel"
                        x: 16
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 6

                        Item {
                            objectName: "cell0"
                            width: 112
                            height: 160

                            RewardSlot {
                                anchors.centerIn: parent
                                iconSize: 64
                                amountSize: Theme.fontSmall
                                picture: "Icon/pickaxe"
                                amount: "x3"
                            }
                            TapArea {
                                objectName: "info"
                                visible: false
                                anchors.right: parent.right
                                y: 0
                                width: 64
                                height: 64

                                Rectangle {
                                    anchors.centerIn: parent
                                    width: 36
                                    height: 36
                                    radius: 18
                                    color: Theme.blue.face
                                    border.color: Theme.white
                                    border.width: 3

                                    Label {
                                        anchors.centerIn: parent
                                        text: "i"
                                        fontSize: Theme.fontMin
                                        color: Theme.white
                                        bold: true
                                    }
                                }
                            }
                        }
                        Item {
                            objectName: "cell1"
                            width: 112
                            height: 160

                            RewardSlot {
                                anchors.centerIn: parent
                                iconSize: 64
                                amountSize: Theme.fontSmall
                                picture: "Icon/pickaxe"
                                amount: "x3"
                            }
                            TapArea {
                                objectName: "info"
                                visible: false
                                anchors.right: parent.right
                                y: 0
                                width: 64
                                height: 64

                                Rectangle {
                                    anchors.centerIn: parent
                                    width: 36
                                    height: 36
                                    radius: 18
                                    color: Theme.blue.face
                                    border.color: Theme.white
                                    border.width: 3

                                    Label {
                                        anchors.centerIn: parent
                                        text: "i"
                                        fontSize: Theme.fontMin
                                        color: Theme.white
                                        bold: true
                                    }
                                }
                            }
                        }
                        Item {
                            objectName: "cell2"
                            width: 112
                            height: 160

                            RewardSlot {
                                anchors.centerIn: parent
                                iconSize: 64
                                amountSize: Theme.fontSmall
                                picture: "Icon/pickaxe"
                                amount: "x3"
                            }
                            TapArea {
                                objectName: "info"
                                visible: false
                                anchors.right: parent.right
                                y: 0
                                width: 64
                                height: 64

                                Rectangle {
                                    anchors.centerIn: parent
                                    width: 36
                                    height: 36
                                    radius: 18
                                    color: Theme.blue.face
                                    border.color: Theme.white
                                    border.width: 3

                                    Label {
                                        anchors.centerIn: parent
                                        text: "i"
                                        fontSize: Theme.fontMin
                                        color: Theme.white
                                        bold: true
                                    }
                                }
                            }
                        }
                    }
                    Column {
                        anchors.right: parent.right
                        anchors.rightMargin: 18
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 8

                        PriceTag {
                            objectName: "price"
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: "￥6"
                        }
                        GlossButton {
                            objectName: "payBtn"
                            width: 180
                            height: 80
                            text: "购买"
                        }
                    }
                }
                Card {
                    objectName: "goods1"
                    width: 600
                    height: 190
                    tone: "cream"

                    Row {
                        objectName: "goodsPanel"
                        x: 16
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 6

                        Item {
                            objectName: "cell0"
                            width: 112
                            height: 160

                            RewardSlot {
                                anchors.centerIn: parent
                                iconSize: 64
                                amountSize: Theme.fontSmall
                                picture: "Icon/pickaxe"
                                amount: "x3"
                            }
                            TapArea {
                                objectName: "info"
                                visible: false
                                anchors.right: parent.right
                                y: 0
                                width: 64
                                height: 64

                                Rectangle {
                                    anchors.centerIn: parent
                                    width: 36
                                    height: 36
                                    radius: 18
                                    color: Theme.blue.face
                                    border.color: Theme.white
                                    border.width: 3

                                    Label {
                                        anchors.centerIn: parent
                                        text: "i"
                                        fontSize: Theme.fontMin
                                        color: Theme.white
                                        bold: true
                                    }
                                }
                            }
                        }
                        Item {
                            objectName: "cell1"
                            width: 112
                            height: 160

                            RewardSlot {
                                anchors.centerIn: parent
                                iconSize: 64
                                amountSize: Theme.fontSmall
                                picture: "Icon/pickaxe"
                                amount: "x3"
                            }
                            TapArea {
                                objectName: "info"
                                visible: false
                                anchors.right: parent.right
                                y: 0
                                width: 64
                                height: 64

                                Rectangle {
                                    anchors.centerIn: parent
                                    width: 36
                                    height: 36
                                    radius: 18
                                    color: Theme.blue.face
                                    border.color: Theme.white
                                    border.width: 3

                                    Label {
                                        anchors.centerIn: parent
                                        text: "i"
                                        fontSize: Theme.fontMin
                                        color: Theme.white
                                        bold: true
                                    }
                                }
                            }
                        }
                        Item {
                            objectName: "cell2"
                            width: 112
                            height: 160

                            RewardSlot {
                                anchors.centerIn: parent
                                iconSize: 64
                                amountSize: Theme.fontSmall
                                picture: "Icon/pickaxe"
                                amount: "x3"
                            }
                            TapArea {
                                objectName: "info"
                                visible: false
                                anchors.right: parent.right
                                y: 0
                                width: 64
                                height: 64

                                Rectangle {
                                    anchors.centerIn: parent
                                    width: 36
                                    height: 36
                                    radius: 18
                                    color: Theme.blue.face
                                    border.color: Theme.white
                                    border.width: 3

                                    Label {
                                        anchors.centerIn: parent
                                        text: "i"
                                        fontSize: Theme.fontMin
                                        color: Theme.white
                                        bold: true
                                    }
                                }
                            }
                        }
                    }
                    Column {
                        anchors.right: parent.right
                        anchors.rightMargin: 18
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 8

                        PriceTag {
                            objectName: "price"
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: "￥6"
                        }
                        GlossButton {
                            objectName: "payBtn"
                            width: 180
                            height: 80
                            text: "购买"
                        }
                    }
                }
                Card {
                    objectName: "goods2"
                    width: 600
                    height: 190
                    tone: "blue"

                    Row {
                        objectName: "goodsPanel"
                        x: 16
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 6

                        Item {
                            objectName: "cell0"
                            width: 112
                            height: 160

                            RewardSlot {
                                anchors.centerIn: parent
                                iconSize: 64
                                amountSize: Theme.fontSmall
                                picture: "Icon/pickaxe"
                                amount: "x3"
                            }
                            TapArea {
                                objectName: "info"
                                visible: false
                                anchors.right: parent.right
                                y: 0
                                width: 64
                                height: 64

                                Rectangle {
                                    anchors.centerIn: parent
                                    width: 36
                                    height: 36
                                    radius: 18
                                    color: Theme.blue.face
                                    border.color: Theme.white
                                    border.width: 3

                                    Label {
                                        anchors.centerIn: parent
                                        text: "i"
                                        fontSize: Theme.fontMin
                                        color: Theme.white
                                        bold: true
                                    }
                                }
                            }
                        }
                        Item {
                            objectName: "cell1"
                            width: 112
                            height: 160

                            RewardSlot {
                                anchors.centerIn: parent
                                iconSize: 64
                                amountSize: Theme.fontSmall
                                picture: "Icon/pickaxe"
                                amount: "x3"
                            }
                            TapArea {
                                objectName: "info"
                                visible: false
                                anchors.right: parent.right
                                y: 0
                                width: 64
                                height: 64

                                Rectangle {
                                    anchors.centerIn: parent
                                    width: 36
                                    height: 36
                                    radius: 18
                                    color: Theme.blue.face
                                    border.color: Theme.white
                                    border.width: 3

                                    Label {
                                        anchors.centerIn: parent
                                        text: "i"
                                        fontSize: Theme.fontMin
                                        color: Theme.white
                                        bold: true
                                    }
                                }
                            }
                        }
                        Item {
                            objectName: "cell2"
                            width: 112
                            height: 160

                            RewardSlot {
                                anchors.centerIn: parent
                                iconSize: 64
                                amountSize: Theme.fontSmall
                                picture: "Icon/pickaxe"
                                amount: "x3"
                            }
                            TapArea {
                                objectName: "info"
                                visible: false
                                anchors.right: parent.right
                                y: 0
                                width: 64
                                height: 64

                                Rectangle {
                                    anchors.centerIn: parent
                                    width: 36
                                    height: 36
                                    radius: 18
                                    color: Theme.blue.face
                                    border.color: Theme.white
                                    border.width: 3

                                    Label {
                                        anchors.centerIn: parent
                                        text: "i"
                                        fontSize: Theme.fontMin
                                        color: Theme.white
                                        bold: true
                                    }
                                }
                            }
                        }
                    }
                    Column {
                        anchors.right: parent.right
                        anchors.rightMargin: 18
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 8

                        PriceTag {
                            objectName: "price"
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: "￥6"
                        }
                        GlossButton {
                            objectName: "payBtn"
                            width: 180
                            height: 80
                            text: "购买"
                        }
                    }
                }
            }
        }
    }
    Template {
        objectName: "rulesPart"

        RulesPanel {
            objectName: "rulesPage"
            visible: false
            title: "挖宝规则"
            closeName: "btn_ruleClose"

            RulesStep {
                objectName: "ruleDig"
                row: 0
                key: "Dig/rule_dig"
                text: "点击沙子，用一把挖宝镐挖开一格"
            }
            RulesArrow {
                objectName: "arrow1"
                row: 0
            }
            RulesStep {
                objectName: "ruleFind"
                row: 1
                key: "Dig/rule_find"
                text: "挖开一件零食的每一格，就找到了它"
            }
            RulesArrow {
                objectName: "arrow2"
                row: 1
            }
            RulesStep {
                objectName: "rulePrize"
                row: 2
                key: "Dig/rule_prize"
                text: "找齐本关的零食，领取通关奖励"
            }
        }
    }
}
