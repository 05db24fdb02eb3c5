import QtQuick
import engine
import kit

// The main screen: the town and the board (one shown at a time), the HUD over them, the curtain between them and the
// page panel under which every window opens. The town's map and the board's grid are built into `mapHolder` and
// `boardHolder`. The bars' buttons of features that the player's level or the calendar has not opened start hidden;
// the side bars scroll when many of them show.
Item {
    id: root

    anchors.fill: parent

    // ---- The town ----
    Item {
        objectName: "buildArea"
        anchors.fill: parent

        // Sky, grass, a sandy shore and the sea, until the map draws over them.
        Rectangle {
            anchors.fill: parent

            gradient: Gradient {
                GradientStop {
                    position: 0
                    color: "#9fdc7c"
                }
                GradientStop {
                    position: 0.62
                    color: "#86cf65"
                }
                GradientStop {
                    position: 0.63
                    color: "#f6e3b0"
                }
                GradientStop {
                    position: 0.74
                    color: "#f2d89c"
                }
                GradientStop {
                    position: 0.75
                    color: "#6cc9ef"
                }
                GradientStop {
                    position: 1
                    color: "#2f9fdc"
                }
            }
        }
        Item {
            objectName: "mapHolder"
            anchors.fill: parent
        }
        // The left bar: events and activities.
        ScrollList {
            id: leftBar

            objectName: "leftUI"
            x: 8
            y: 178
            width: 136
            height: 1080
            spacing: 6

            HudButton {
                objectName: "benefitBtn"
                visible: false
                icon: "Hud/benefit"
                caption: "福利中心"
            }
            HudButton {
                objectName: "piggyBankBtn"
                visible: false
                icon: "Hud/piggy"
                captionName: "piggyBankCountDown"
                caption: "存钱罐"

                Caption {
                    objectName: "piggyBankTip"
                    visible: false
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 4
                    fontSize: Theme.fontMin
                    outline: Theme.red.ink
                    text: "已满"
                }
            }
            HudButton {
                objectName: "shoppingBtn"
                visible: false
                icon: "Hud/shopping"
                captionName: "shoppingCountDown"
                caption: "2时5分"
            }
            HudButton {
                objectName: "tripleGiftBtn"
                visible: false
                icon: "Hud/triple_gift"
                captionName: "tripleGiftCountDown"
                caption: "1日1时"
            }
            HudButton {
                objectName: "levelPackBtn"
                visible: false
                icon: "Hud/level_pack"
                captionName: "levelPackCountDown"
                caption: "1时1分"
            }
        }
        // The right bar: the menu, the shop and the offers.
        ScrollList {
            id: rightBar

            objectName: "rightUI"
            x: parent.width - width - 8
            y: 178
            width: 136
            height: 1080
            spacing: 6

            HudButton {
                objectName: "dropDownBtn"
                icon: "Hud/menu"
                caption: "更多"
            }
            HudButton {
                objectName: "shopBtn"
                icon: "Hud/shop"
                caption: "商店"

                // Shown while the shop is locked, as the VIP card's button shows its own.
                Picture {
                    objectName: "shopLock"
                    visible: false
                    x: parent.width - width - 4
                    y: 62
                    width: 44
                    height: 44
                    key: "Icon/lock"
                }
            }
            HudButton {
                objectName: "adCard"
                icon: "Hud/vip_lock"
                captionName: "adCardNum"
                caption: "x0"
            }
            HudButton {
                objectName: "starterRewardBtn"
                visible: false
                icon: "Hud/starter"
                captionName: "starterRewardCountDown"
                caption: "23时5分"
            }
            HudButton {
                objectName: "trackBtn"
                visible: false
                icon: "Hud/track"
                caption: "连环礼包"
            }
            HudButton {
                objectName: "monthlyBtn"
                visible: false
                icon: "Hud/monthly"
                captionName: "monthlyCountDown"
                caption: "月卡"
            }
            HudButton {
                objectName: "growthFundBtn"
                visible: false
                icon: "Hud/growth_fund"
                caption: "成长基金"
            }
            HudButton {
                objectName: "groupBtn"
                visible: false
                icon: "Hud/group"
                caption: "玩家群"
            }
            HudButton {
                objectName: "cardBtn"
                visible: false
                icon: "Hud/card"
                captionName: "cardCountDown"
                caption: "1日1时"
            }
        }
        // When more buttons show than a bar holds, its edges tell that it scrolls.
        ScrollMoreCue {
            list: leftBar
        }
        ScrollMoreCue {
            list: leftBar
            up: true
        }
        ScrollMoreCue {
            list: rightBar
        }
        ScrollMoreCue {
            list: rightBar
            up: true
        }
        // The timed features' buttons: each one a copy of this, built into its bar after the bar's own buttons.
        Template {
            objectName: "sideEntryPre"

            HudButton {
                visible: false
            }
        }
        // The bottom bar: the story task and the way to the board.
        Item {
            objectName: "bottomUI"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 220

            GlossButton {
                objectName: "taskBtn"
                x: 24
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 28
                width: 200
                height: 150
                tone: "orange"

                Picture {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: -34
                    width: 96
                    height: 96
                    key: "Icon/task"
                }
                Caption {
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 22
                    text: "任务"
                    fontSize: Theme.fontTitle
                    outline: Theme.orange.ink
                }
                RedDot {
                    visible: false
                }
            }
            HudButton {
                objectName: "communityBtn"
                visible: false
                x: 352
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 34
                icon: "Hud/community"
                caption: "社区"

                // The badge that pulses while a resident has a gift waiting.
                Rectangle {
                    objectName: "communityBadge"
                    visible: false
                    x: parent.width - width - 8
                    y: 0
                    width: 36
                    height: 36
                    radius: 18
                    color: Theme.alert
                    border.color: Theme.white
                    border.width: 3

                    Caption {
                        anchors.centerIn: parent
                        text: "!"
                        fontSize: Theme.fontSmall
                    }
                }
            }
            HudButton {
                objectName: "specialBtn"
                visible: false
                x: 234
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 34
                icon: "Special/Special_0"
                caption: "特别委托"
            }
            GlossButton {
                objectName: "enterCookBtn"
                anchors.right: parent.right
                anchors.rightMargin: 24
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 28
                width: 240
                height: 150

                Picture {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: -34
                    width: 96
                    height: 96
                    key: "Hud/board"
                    drawn: true
                }
                Caption {
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 22
                    text: "去合成"
                    fontSize: Theme.fontTitle
                    outline: Theme.green.ink
                }
            }
            // Shows a new player the way to the board.
            Picture {
                objectName: "arrow"
                visible: false
                x: parent.width - 330
                y: 10
                rotation: -30
                width: 90
                height: 90
                key: "Hud/arrow"
            }
        }
    }

    // ---- The board ----
    Item {
        objectName: "cookArea"
        anchors.fill: parent
        visible: false

        Rectangle {
            anchors.fill: parent

            gradient: Gradient {
                GradientStop {
                    position: 0
                    color: "#c9ecff"
                }
                GradientStop {
                    position: 1
                    color: "#f7e3bd"
                }
            }
        }
        Item {
            objectName: "boardHolder"
            anchors.fill: parent
        }
        BoardBar {
            objectName: "boardBar"
            anchors.fill: parent
        }
    }

    // ---- The HUD over both areas ----
    Item {
        objectName: "Hud"
        anchors.fill: parent

        Item {
            objectName: "topUI"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            height: 170

            TapArea {
                objectName: "avatarBtn"
                x: 14
                y: 16
                width: 124
                height: 124

                Rectangle {
                    anchors.fill: parent
                    radius: width / 2
                    color: Theme.cream
                    border.color: Theme.white
                    border.width: 6
                }
                Picture {
                    objectName: "img_avatar"
                    anchors.centerIn: parent
                    width: 104
                    height: 104
                    key: "Icon/avatar"
                }
                Picture {
                    objectName: "img_frame"
                    anchors.centerIn: parent
                    width: 140
                    height: 140
                }
            }
            TapArea {
                objectName: "levelBtn"
                x: 92
                y: 96
                width: 64
                height: 64

                Rectangle {
                    anchors.fill: parent
                    radius: width / 2
                    color: "#8b5cf6"
                    border.color: Theme.white
                    border.width: 4
                }
                Picture {
                    objectName: "levelProgress"
                    anchors.fill: parent
                    anchors.margins: 4
                    key: "Hud/level_ring"
                    fillMode: "radial"
                    fill: 0
                }
                Caption {
                    objectName: "levelText"
                    anchors.centerIn: parent
                    text: "1"
                    fontSize: Theme.fontCaption
                    outline: "#4c2a99"
                }
            }
            // The currency bar; a page can lift it over itself.
            Row {
                objectName: "midHud"
                x: 150
                y: 40
                spacing: 6

                TapArea {
                    objectName: "energyBtn"
                    width: 190
                    height: 64

                    HudPill {
                        anchors.fill: parent
                        icon: "Icon/energy"
                        iconName: "energyIcon"
                        amountName: "energyText"
                        amount: "100"
                        plusName: "energyAdd"

                        Picture {
                            objectName: "stopWatchEffect"
                            visible: false
                            anchors.fill: parent
                            key: "Fx/glow"
                            opacity: 0.6
                        }
                    }
                    Item {
                        objectName: "energyCountdown"
                        visible: false
                        anchors.horizontalCenter: parent.horizontalCenter
                        anchors.top: parent.bottom
                        anchors.topMargin: 2
                        width: 110
                        height: 36

                        Rectangle {
                            anchors.fill: parent
                            radius: height / 2
                            color: "#aa6b4223"
                        }
                        Label {
                            objectName: "energyTime"
                            anchors.centerIn: parent
                            text: "02:00"
                            fontSize: Theme.fontMin
                            bold: true
                            color: Theme.white
                        }
                    }
                }
                Item {
                    objectName: "coinBar"
                    width: 180
                    height: 64

                    HudPill {
                        anchors.fill: parent
                        icon: "Icon/coin"
                        amountName: "coinText"
                        amount: "0"
                        buyable: false
                    }
                }
                TapArea {
                    objectName: "gemBtn"
                    width: 190
                    height: 64

                    HudPill {
                        anchors.fill: parent
                        icon: "Icon/gem"
                        iconName: "gemIcon"
                        amountName: "gemText"
                        amount: "0"
                        plusName: "gemAdd"
                    }
                }
            }
            // Pops over the card album's button when a card is won.
            Caption {
                objectName: "cardTip"
                visible: false
                x: parent.width - 300
                y: 150
                text: "获得卡牌！"
                fontSize: Theme.fontBody
            }
        }
    }

    // ---- The drop-down menu: its background closes it ----
    TapArea {
        objectName: "dropDownList"
        anchors.fill: parent
        visible: false

        Rectangle {
            anchors.fill: parent
            color: "#33000000"
        }
        Rectangle {
            x: parent.width - width - 150
            y: 180
            width: 300
            height: menu.height + 2 * Theme.spacing
            radius: Theme.radius
            color: Theme.cream
            border.color: Theme.frame
            border.width: 6

            Grid {
                id: menu

                anchors.centerIn: parent
                columns: 2
                spacing: 8

                HudButton {
                    objectName: "settingBtn"
                    icon: "Hud/settings"
                    caption: "设置"
                }
                HudButton {
                    objectName: "noticeBtn"
                    icon: "Hud/notice"
                    caption: "公告"
                }
                HudButton {
                    objectName: "mailBtn"
                    icon: "Hud/mail"
                    caption: "邮件"
                }
                HudButton {
                    objectName: "customerBtn"
                    icon: "Hud/customer"
                    caption: "客服"
                }
                HudButton {
                    objectName: "illustratBtn"
                    visible: false
                    icon: "Hud/book"
                    caption: "图鉴"
                }
                HudButton {
                    objectName: "memoirBtn"
                    visible: false
                    icon: "Hud/memoir"
                    caption: "回忆录"
                }
                HudButton {
                    objectName: "gameClubBtn"
                    visible: false
                    icon: "Hud/game_club"
                    caption: "游戏圈"
                }
                HudButton {
                    objectName: "shareBtn"
                    visible: false
                    icon: "Hud/share"
                    caption: "分享"
                }
            }
        }
    }

    // ---- Windows, what they lift over themselves, and the curtain ----
    Item {
        objectName: "pagePanel"
        anchors.fill: parent
    }
    Item {
        objectName: "liftLayer"
        anchors.fill: parent
    }
    Item {
        objectName: "curtain"
        anchors.fill: parent
        visible: false

        Rectangle {
            objectName: "curtainLeft"
            x: -width
            width: parent.width / 2 + 2
            height: parent.height
            color: Theme.frame

            Rectangle {
                anchors.right: parent.right
                width: 24
                height: parent.height
                color: Theme.frameDark
            }
        }
        Rectangle {
            objectName: "curtainRight"
            x: parent.width
            width: parent.width / 2 + 2
            height: parent.height
            color: Theme.frame

            Rectangle {
                width: 24
                height: parent.height
                color: Theme.frameDark
            }
        }
        Picture {
            objectName: "curtainBadge"
            anchors.centerIn: parent
            width: 220
            height: 220
            key: "Icon/app"
            opacity: 0
        }
    }
}
