import QtQuick
import engine
import kit

// The fishing page: the sea with the cat on its pier and the countdown, the catch log, the extra shop and the
// passport, the four kinds with their collection slots, the bait held and the two casts. Over it lie the mask of the
// catch, the mask behind the panels, the rules, the log, the shop, the reward detail and the flying fish, each hidden
// until the game shows it; the rules, the log and the shop are built the first time each opens.
Item {
    id: root

    anchors.fill: parent

    Backdrop {
    }
    EventFrame {
        title: "喵喵钓鱼"

        // ---- The sea ----
        EventBanner {
            id: banner

            height: 290
            key: "Fish/banner"

            Skeleton {
                objectName: "spine_mao"
                x: 10
                y: 10
                width: 260
                height: 260
                skeleton: "FishCat"
            }
            Picture {
                objectName: "img_yupiao"
                visible: false
                x: 430
                y: 110
                width: 140
                height: 140
                key: "Fish/kind_3"
            }
        }

        // ---- The log, the shop and the passport ----
        Row {
            id: tools

            anchors.horizontalCenter: parent.horizontalCenter
            y: banner.y + banner.height + 10
            spacing: 40

            TapArea {
                objectName: "btn_record"
                width: 150
                height: 112

                Picture {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 80
                    height: 80
                    key: "Fish/record"
                }
                Caption {
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.bottom
                    text: "钓鱼记录"
                    fontSize: Theme.fontSmall
                }
            }
            TapArea {
                objectName: "btn_shop"
                width: 150
                height: 112

                Picture {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 80
                    height: 80
                    key: "Fish/shop"
                }
                Caption {
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.bottom
                    text: "鱼饵礼包"
                    fontSize: Theme.fontSmall
                }
            }
            TapArea {
                objectName: "btn_passport"
                visible: false
                width: 150
                height: 112

                Picture {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 80
                    height: 80
                    key: "Fish/passport"
                }
                Caption {
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.bottom
                    text: "通行证"
                    fontSize: Theme.fontSmall
                }
                RedDot {
                    objectName: "go_passRed"
                    visible: false
                }
            }
        }

        // ---- The four kinds ----
        Column {
            id: kinds

            anchors.horizontalCenter: parent.horizontalCenter
            y: tools.y + tools.height + 8
            spacing: 8

            FishAwardRow {
                fish: "Fish/kind_0"
                reward: "Piece/3601"
            }
            FishAwardRow {
                fish: "Fish/kind_1"
                reward: "Piece/3602"
            }
            FishAwardRow {
                fish: "Fish/kind_2"
                reward: "Piece/3602"
            }
            FishAwardRow {
                fish: "Fish/kind_3"
                reward: "Piece/3600"
            }
        }

        // ---- Bait and casts ----
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 6
            spacing: 18

            Rectangle {
                width: 200
                height: 96
                radius: 48
                color: Theme.chipFace
                border.color: Theme.chipEdge
                border.width: 4

                Picture {
                    x: 6
                    anchors.verticalCenter: parent.verticalCenter
                    width: 72
                    height: 72
                    key: "Fish/bait"
                }
                Label {
                    objectName: "tmp_bait"
                    x: 80
                    anchors.verticalCenter: parent.verticalCenter
                    text: "24"
                    fontSize: Theme.fontHeading
                    bold: true
                    color: Theme.text
                }
                TapArea {
                    objectName: "btn_add"
                    anchors.right: parent.right
                    anchors.rightMargin: 4
                    anchors.verticalCenter: parent.verticalCenter
                    width: 64
                    height: 64

                    Picture {
                        anchors.fill: parent
                        key: "Icon/plus"
                    }
                }
            }
            GlossButton {
                objectName: "btn_fishOne"
                width: 200
                height: 96
                text: "钓1次"
            }
            GlossButton {
                objectName: "btn_fishTen"
                width: 200
                height: 96
                tone: "orange"
                text: "钓10次"
            }
        }

        // ---- Over the page ----
        // The count tips of one to four collections owed.
        Picture {
            objectName: "sprs_numTip"
            visible: false
            key: "Fish/tip_1"
        }
        Picture {
            objectName: "sprs_numTip"
            visible: false
            key: "Fish/tip_2"
        }
        Picture {
            objectName: "sprs_numTip"
            visible: false
            key: "Fish/tip_3"
        }
        Picture {
            objectName: "sprs_numTip"
            visible: false
            key: "Fish/tip_4"
        }
        // Holds the page still while a catch lands.
        TouchBlocker {
            objectName: "go_mask"
            visible: false
            x: -40
            y: -140
            width: root.width
            height: root.height
        }
        Template {
            objectName: "rulesTemplate"

            WindowFrame {
                anchors.fill: parent
                title: "钓鱼规则"
                closeName: "btn_ruleClose"

                RulesStep {
                    row: 0
                    key: "Fish/rule_1"
                    text: "在棋盘上消耗体力生产，有机会钓到鱼钩，点击鱼钩收集鱼饵"
                }
                RulesStep {
                    row: 1
                    key: "Fish/rule_2"
                    text: "每次钓鱼消耗8个鱼饵，十连钓消耗80个"
                }
                RulesStep {
                    row: 2
                    key: "Fish/rule_3"
                    text: "同一种鱼钓到3条即可领取收集奖励，剩余鱼饵在活动结束时转为体力"
                }
            }
        }
        // The reward detail: a tap anywhere closes it.
        TapArea {
            objectName: "btn_rewardDetail"
            visible: false
            x: -40
            y: -140
            width: root.width
            height: root.height

            Item {
                width: 1
                height: 1

                Rectangle {
                    x: -80
                    y: -150
                    width: 160
                    height: 140
                    radius: Theme.radius
                    color: Theme.cardFace
                    border.color: Theme.frame
                    border.width: 4

                    Picture {
                        objectName: "img_rewardDetail"
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 8
                        width: 80
                        height: 80
                    }
                    Label {
                        objectName: "tmp_rewardDetail"
                        anchors.horizontalCenter: parent.horizontalCenter
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 6
                        text: "x1"
                        fontSize: Theme.fontBody
                        bold: true
                        color: Theme.text
                    }
                }
            }
        }
        // The flying fish, from the float into its slot.
        Item {
            objectName: "flyAnim"
            visible: false
            width: 1
            height: 1

            Item {
                objectName: "trans_main"
                width: 1
                height: 1

                Picture {
                    objectName: "ske_flyEffect"
                    visible: false
                    x: -70
                    y: -70
                    width: 140
                    height: 140
                    key: "Fx/spark"
                }
                Picture {
                    objectName: "img_flyFishIcon"
                    x: -45
                    y: -45
                    width: 90
                    height: 90
                }
                Picture {
                    objectName: "ske_endEffect"
                    visible: false
                    x: -60
                    y: -60
                    width: 120
                    height: 120
                    key: "Fx/burst"
                }
            }
        }
    }
    // ---- Over the frame ----
    // The shade behind a panel and the panels lie over the whole page, its frame's title and close button too, so
    // that the shade dims all of it and a panel's own close is the one to tap. The panels keep the middle of the cream
    // area, a little below the frame's.
    TouchBlocker {
        objectName: "img_pageMask"
        visible: false
        anchors.fill: parent
        color: "#b3000000"
    }
    // The rules, built the first time they open.
    Item {
        objectName: "go_rulePage"
        visible: false
        anchors.centerIn: parent
        anchors.verticalCenterOffset: Theme.ribbonHeight / 4
        width: 660
        height: 3 * Theme.rulesRow - Theme.rulesGap + Theme.ribbonHeight / 2 + 2 * Theme.padding + 2 * Theme.frameWidth + 8
    }
    // The catch log (FishRecords) and the bait packs (FishExtraShop) are built into these the first time they open:
    // most openings of the page show neither.
    Item {
        objectName: "go_record"
        visible: false
        anchors.centerIn: parent
        anchors.verticalCenterOffset: Theme.ribbonHeight / 4
    }
    Item {
        objectName: "go_extraPage"
        visible: false
        anchors.centerIn: parent
        anchors.verticalCenterOffset: Theme.ribbonHeight / 4
    }
}
