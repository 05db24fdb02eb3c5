import QtQuick
import engine
import kit

// The key-and-treasure page: the banner with the countdown, the ladder of gates across the top, the grand prize of
// the gate, its four chests (gold on a gold gate, silver otherwise), the keys held, and the buttons of the rules, the
// final prize and the gift shop. Over it lie the page's mask, the rules, the final prize and the gift shop, each
// hidden until the game shows it; the last three are built the first time each opens, the final prize over the frame.
Item {
    id: root

    anchors.fill: parent

    Backdrop {
    }
    EventFrame {
        title: "海滩寻宝"

        // ---- The banner ----
        EventBanner {
            id: banner

            key: "SaltFish/banner"
            ruleY: 146
            countdownMargin: 16

            Caption {
                x: 22
                y: 16
                text: "用钥匙打开宝箱"
                fontSize: Theme.fontBody
            }
        }

        // ---- The ladder of gates ----
        Rectangle {
            id: ladder

            anchors.horizontalCenter: parent.horizontalCenter
            y: banner.y + banner.height + 14
            width: 640
            height: 150
            radius: Theme.radius
            color: Theme.well
            border.color: Theme.wellEdge
            border.width: 3

            // The road that joins the gates.
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                anchors.verticalCenterOffset: -8
                x: 12
                width: parent.width - 24
                height: 10
                radius: 5
                color: Theme.creamEdge
            }
            ScrollList {
                objectName: "scroll_level"
                anchors.fill: parent
                anchors.margins: 6
                horizontal: true
                spacing: 12
                leftPadding: 8
                rightPadding: 8
            }
        }

        // ---- The gate's grand prize ----
        Card {
            id: prize

            anchors.horizontalCenter: parent.horizontalCenter
            y: ladder.y + ladder.height + 14
            width: 640
            height: 158

            Label {
                x: 20
                y: 12
                text: "本关大奖"
                fontSize: Theme.fontBody
                bold: true
                color: Theme.text
            }
            RewardRow {
                objectName: "tran_curRewardParent"
                x: 20
                y: 44
                spacing: 26
                iconSize: 54
                amountSize: Theme.fontSmall
                samples: [["Piece/3601", "x30"], ["Piece/3602", "x40"], ["Piece/2500", "x1"]]
            }
            TapArea {
                objectName: "btn_finalDetail"
                anchors.right: parent.right
                anchors.rightMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                width: 150
                height: 146

                Picture {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 100
                    height: 100
                    key: "SaltFish/final"
                }
                Label {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 102
                    text: "最终大奖"
                    fontSize: Theme.fontSmall
                    bold: true
                    color: Theme.text
                }
            }
        }

        // ---- The chests ----
        Grid {
            objectName: "tran_TreasureParent"
            anchors.horizontalCenter: parent.horizontalCenter
            y: prize.y + prize.height + 8
            columns: 2
            columnSpacing: 40
            rowSpacing: 6

            Repeater {
                model: 4

                Item {
                    width: 260
                    height: 196

                    TapArea {
                        objectName: "btn_open"
                        anchors.fill: parent

                        Rectangle {
                            anchors.horizontalCenter: parent.horizontalCenter
                            anchors.bottom: parent.bottom
                            width: 240
                            height: 70
                            radius: 35
                            color: Theme.creamDeep
                        }
                        Skeleton {
                            objectName: "spine"
                            anchors.horizontalCenter: parent.horizontalCenter
                            y: 8
                            width: 200
                            height: 180
                            skeleton: "SaltFishChest"
                        }
                        // What the chest holds: shown small above a closed chest, and grown as it opens. It starts
                        // at scale 0, so that nothing gives the grand prize's chest away before the game draws.
                        Picture {
                            objectName: "icon"
                            anchors.horizontalCenter: parent.horizontalCenter
                            y: 4
                            width: 84
                            height: 84
                            scale: 0

                            Label {
                                anchors.horizontalCenter: parent.horizontalCenter
                                y: 70
                                text: "x1"
                                fontSize: 30
                                bold: true
                                color: Theme.white
                                outline: Theme.text
                                outlineWidth: 2
                            }
                        }
                    }
                }
            }
        }

        // ---- The keys and the gift shop ----
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 6
            spacing: 24

            Rectangle {
                width: 250
                height: 96
                radius: 48
                color: Theme.chipFace
                border.color: Theme.chipEdge
                border.width: 4

                Picture {
                    x: 8
                    anchors.verticalCenter: parent.verticalCenter
                    width: 80
                    height: 80
                    key: "SaltFish/key"
                }
                Label {
                    objectName: "tmp_key"
                    x: 104
                    anchors.verticalCenter: parent.verticalCenter
                    text: "2"
                    fontSize: Theme.fontHeading
                    bold: true
                    color: Theme.text
                }
                TapArea {
                    objectName: "btn_giftShopNew"
                    visible: false
                    x: 170
                    anchors.verticalCenter: parent.verticalCenter
                    width: 72
                    height: 72

                    Picture {
                        anchors.fill: parent
                        key: "SaltFish/gift"
                    }
                }
            }
            GlossButton {
                objectName: "btn_giftShop"
                visible: false
                width: 240
                height: 96
                text: "钥匙礼包"
            }
        }

        // ---- Over the page ----
        // The mask that holds the page still while a chest opens or a panel shows.
        TouchBlocker {
            objectName: "img_pageMask"
            visible: false
            x: -40
            y: -140
            width: root.width
            height: root.height
            color: "#b3000000"
        }
        // The rules, built the first time they open.
        Item {
            objectName: "go_rulePage"
            visible: false
            anchors.centerIn: parent
            width: 660
            height: 3 * Theme.rulesRow - Theme.rulesGap + Theme.ribbonHeight / 2 + 2 * Theme.padding + 2 * Theme.frameWidth + 8
        }
        // The gift shop, built the first time it opens.
        Item {
            objectName: "go_giftPage"
            visible: false
            anchors.centerIn: parent
        }
        Template {
            objectName: "finalPrizeTemplate"

            Item {
                anchors.fill: parent

                Rectangle {
                    anchors.fill: parent
                    color: "#99000000"
                }
                Card {
                    anchors.centerIn: parent
                    width: 600
                    height: 330

                    Ribbon {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: -30
                        width: 400
                        text: "最终大奖"
                    }
                    RewardRow {
                        objectName: "tran_finalRewardParent"
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 70
                        spacing: 30
                        samples: [["Piece/3601", "x200"], ["Piece/3602", "x200"], ["Piece/7204", "x1"]]
                    }
                    Label {
                        anchors.horizontalCenter: parent.horizontalCenter
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 20
                        text: "打开最后一关的大奖宝箱即可获得"
                        fontSize: Theme.fontSmall
                        color: Theme.textSoft
                    }
                }
            }
        }
        Template {
            objectName: "rulesTemplate"

            WindowFrame {
                anchors.fill: parent
                title: "活动规则"
                closeName: "btn_ruleClose"

                RulesStep {
                    row: 0
                    key: "SaltFish/rule_1"
                    text: "在棋盘上消耗体力生产，积攒进度即可获得钥匙"
                }
                RulesStep {
                    row: 1
                    key: "SaltFish/rule_2"
                    text: "每把钥匙可以打开一个宝箱，领取其中的奖励"
                }
                RulesStep {
                    row: 2
                    key: "SaltFish/rule_3"
                    text: "找到大奖宝箱即可进入下一关，剩余钥匙在活动结束时转为体力"
                }
            }
        }
        Template {
            objectName: "giftShopTemplate"

            SaltFishGiftShop {
            }
        }
        // The gate markers' four backgrounds, in order: plain or passed, current, gold, last.
        Picture {
            objectName: "sprs_levelBg"
            visible: false
            key: "SaltFish/gate_plain"
        }
        Picture {
            objectName: "sprs_levelBg"
            visible: false
            key: "SaltFish/gate_current"
        }
        Picture {
            objectName: "sprs_levelBg"
            visible: false
            key: "SaltFish/gate_gold"
        }
        Picture {
            objectName: "sprs_levelBg"
            visible: false
            key: "SaltFish/gate_last"
        }
    }
    // The final prize: the last gate's grand prize; a tap anywhere closes it. Built the first time it opens. It lies
    // over the whole page, frame, title and close button too, so that its shade dims all of it.
    TapArea {
        objectName: "btn_finalReward"
        visible: false
        anchors.fill: parent
    }
    // One gate on the ladder: its marker, its number and the check mark of a passed gate.
    Template {
        objectName: "levelTemplate"

        Item {
            width: 112
            height: 136

            Picture {
                objectName: "img_icon"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 6
                width: 100
                height: 100
                key: "SaltFish/gate_plain"
            }
            Caption {
                objectName: "tmp_level"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 34
                text: "1"
                fontSize: Theme.fontHeading
            }
            Picture {
                objectName: "check"
                visible: false
                x: 66
                y: 70
                width: 44
                height: 44
                key: "SaltFish/check"
            }
        }
    }
}
