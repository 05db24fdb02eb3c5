import QtQuick
import engine
import kit

// The community: a card for every resident, the gifts held and the gift shop; a resident's room with their figure and
// line, the favour bar, the steps of favour with what each pays, the gifts to give; and the panels of a level gained
// and of the resident's introduction.
Item {
    id: root

    anchors.fill: parent

    Backdrop {
    }
    WindowFrame {
        objectName: "panel"
        anchors.centerIn: parent
        width: 710
        height: 1230
        title: "社区"

        Item {
            id: topBar

            width: parent.width
            height: 96

            GlossButton {
                objectName: "communityGiftBtn"
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                width: 220
                height: 84
                tone: "blue"

                Picture {
                    x: 12
                    y: 6
                    width: 64
                    height: 64
                    key: "Icon/gift"
                }
                Caption {
                    objectName: "communityGiftCount"
                    x: 86
                    y: 14
                    text: "0"
                }
            }
            Label {
                anchors.centerIn: parent
                text: "送礼物，交朋友"
                fontSize: Theme.fontSmall
                color: Theme.textSoft
            }
            GlossButton {
                objectName: "communityShopBtn"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: 200
                height: 84
                tone: "orange"
                text: "礼物店"
                fontSize: Theme.fontCaption

                RedDot {
                    objectName: "shopBadge"
                }
            }
        }
        Grid {
            objectName: "communityItemPanel"
            y: topBar.height + Theme.spacing
            columns: 2
            spacing: 14
            // Two cards and the gap fill the cream area across, three rows of them below the top bar.
        }
    }

    // The gifts held, over everything, built into this the first time they open; a tap anywhere closes them.
    Item {
        objectName: "communityGiftsPage"
        anchors.fill: parent
        visible: false
    }

    // A resident's room, built into its page when one first opens.
    Item {
        objectName: "communityProgressPage"
        anchors.fill: parent
        visible: false
    }

    // The gift shop, built into its page when it first opens.
    Item {
        objectName: "communityShopPage"
        anchors.fill: parent
        visible: false
    }

    // A favour level gained, built the first time one is.
    Item {
        objectName: "communityUpgradePage"
        anchors.fill: parent
        visible: false
    }

    // Who the resident is, built into this the first time it opens.
    Item {
        objectName: "communityIntroductionPage"
        anchors.fill: parent
        visible: false
    }

    // A resident's card.
    Template {
        objectName: "communityItem"

        TapArea {
            id: card

            objectName: "detailBtn"
            width: 304
            height: 318

            Template {
                objectName: "unlockPart"

                Item {
                    anchors.fill: parent

                    Picture {
                        objectName: "nameBox"
                        x: 152
                        y: 14
                        width: 142
                        height: 52
                        key: "Community/nameBox"
                    }
                    Caption {
                        objectName: "nameText"
                        x: 152
                        y: 20
                        width: 142
                        horizontalAlignment: Text.AlignHCenter
                        text: ""
                        fontSize: Theme.fontBody
                    }
                    Row {
                        x: 160
                        y: 76
                        spacing: 6

                        Picture {
                            width: 44
                            height: 44
                            key: "Icon/heart"
                        }
                        Label {
                            objectName: "level"
                            anchors.verticalCenter: parent.verticalCenter
                            text: "0"
                            fontSize: Theme.fontHeading
                            bold: true
                            color: Theme.red.lip
                        }
                    }
                    Label {
                        x: 160
                        y: 124
                        text: "最爱"
                        fontSize: Theme.fontMin
                        color: Theme.textSoft
                    }
                    Picture {
                        objectName: "habby"
                        x: 216
                        y: 104
                        width: 64
                        height: 64
                    }
                    Label {
                        objectName: "introduction"
                        x: 16
                        y: 170
                        width: 272
                        text: ""
                        fontSize: Theme.fontSmall
                        color: Theme.text
                        wrapMode: Text.Wrap
                        maximumLineCount: 3
                    }
                    // How far the resident is from their next favour level.
                    KitBar {
                        objectName: "favourBar"
                        x: 16
                        y: 266
                        width: 272
                        height: 40
                        tone: "red"
                    }
                    Caption {
                        objectName: "favourText"
                        x: 16
                        y: 270
                        width: 272
                        horizontalAlignment: Text.AlignHCenter
                        text: ""
                        fontSize: Theme.fontSmall
                    }
                }
            }
            Template {
                objectName: "lockPart"

                Item {
                    anchors.fill: parent

                    Caption {
                        x: 152
                        y: 24
                        width: 142
                        horizontalAlignment: Text.AlignHCenter
                        text: "？？？"
                        fontSize: Theme.fontHeading
                    }
                    Column {
                        x: 16
                        y: 172
                        spacing: 10

                        Repeater {
                            model: 2

                            Row {
                                objectName: "conditions"
                                spacing: 8

                                Item {
                                    width: 40
                                    height: 40

                                    Picture {
                                        objectName: "lockMark"
                                        anchors.fill: parent
                                        key: "Icon/lock"
                                    }
                                    Picture {
                                        objectName: "unlockMark"
                                        anchors.fill: parent
                                        key: "Icon/check"
                                        visible: false
                                    }
                                }
                                Label {
                                    objectName: "conditionText"
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: 240
                                    text: ""
                                    fontSize: Theme.fontMin
                                    color: Theme.text
                                    wrapMode: Text.Wrap
                                }
                            }
                        }
                    }
                }
            }
            Card {
                anchors.fill: parent

                Picture {
                    objectName: "headBox"
                    x: 12
                    y: 12
                    width: 140
                    height: 140
                    key: "Community/headBox"
                }
                Picture {
                    objectName: "head"
                    x: 17
                    y: 14
                    width: 130
                    height: 130
                }
                // The open look or the locked one, as the resident's state sets it: each built into its place from
                // its part at the card's top the first time the card shows it.
                Item {
                    objectName: "unlcok"
                    anchors.fill: parent
                    visible: false
                }
                Item {
                    objectName: "_lock"
                    anchors.fill: parent
                    visible: false
                }
                Picture {
                    objectName: "arrow"
                    x: 12
                    y: 100
                    width: 48
                    height: 48
                    key: "Icon/arrow_up"
                    visible: false
                }
                Picture {
                    objectName: "gift"
                    x: 100
                    y: 96
                    width: 64
                    height: 64
                    key: "Icon/energy"
                    visible: false
                }
            }
        }
    }

    // One step of favour.
    Template {
        objectName: "communityProgressItem"

        Item {
            width: 650
            height: 120

            Picture {
                objectName: "frame"
                anchors.fill: parent
                key: "Community/frameUnlock"
            }
            Picture {
                objectName: "heart"
                x: 10
                y: 18
                width: 84
                height: 84
                key: "Community/heartUnlock"
            }
            Caption {
                objectName: "levelTxt"
                x: 10
                y: 40
                width: 84
                horizontalAlignment: Text.AlignHCenter
                text: "1"
                fontSize: Theme.fontBody
            }
            Item {
                objectName: "videoBg"
                x: 104
                y: 10
                width: 100
                height: 100

                Rectangle {
                    anchors.fill: parent
                    radius: Theme.radiusSmall
                    color: "#4d3a5a"
                }
                Picture {
                    objectName: "videoIcon"
                    anchors.centerIn: parent
                    width: 70
                    height: 70
                    key: "Community/videoUnlock"
                }
            }
            Picture {
                objectName: "icon"
                x: 110
                y: 14
                width: 90
                height: 90
            }
            Caption {
                objectName: "num"
                x: 160
                y: 70
                text: ""
                fontSize: Theme.fontSmall
            }
            Label {
                objectName: "type"
                x: 220
                y: 16
                text: ""
                fontSize: Theme.fontSmall
                bold: true
                color: Theme.blue.ink
            }
            Label {
                objectName: "title"
                x: 220
                y: 54
                width: 230
                text: ""
                fontSize: Theme.fontSmall
                color: Theme.text
                wrapMode: Text.Wrap
                maximumLineCount: 2
            }
            Picture {
                objectName: "preview"
                x: 350
                y: 6
                width: 108
                height: 108
            }
            GlossButton {
                objectName: "receiveBtn"
                x: 470
                y: 22
                width: 160
                height: 76
                tone: "orange"
                text: "领取"
                fontSize: Theme.fontCaption
            }
            GlossButton {
                objectName: "storyReceiveBtn"
                x: 470
                y: 22
                width: 160
                height: 76
                tone: "blue"
                text: "观看"
                fontSize: Theme.fontCaption
            }
            Picture {
                objectName: "mask"
                x: 520
                y: 30
                width: 60
                height: 60
                key: "Icon/check"
            }
        }
    }
}
