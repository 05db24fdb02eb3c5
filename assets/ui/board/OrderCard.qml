import QtQuick
import engine
import kit

// One customer's order: the customer from the waist up behind a tray of the goods they want, each good ticked once
// the board holds it, the coins it pays on a pill beneath the face, and the green serve button once every good is
// there. Badges of the running events sit on the tray's corners. The customer is a rig the game loads by name.
Item {
    id: root

    width: 204
    height: 232

    // The warm glow behind a customer whose order is ready.
    Picture {
        objectName: "highLight"
        visible: false
        anchors.horizontalCenter: parent.horizontalCenter
        y: -8
        width: 190
        height: 170
        key: "Order/glow"
    }
    // The rig at its own size, scaled from the top, so that the face stands above the tray.
    Skeleton {
        objectName: "spine"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.horizontalCenterOffset: -20
        y: 2
        width: 200
        height: 300
        scale: 0.6
        transformOrigin: Item.Top
    }
    Picture {
        objectName: "tray"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 126
        width: 204
        height: 106
        smoothed: root.scale !== 1 || scale !== 1
        key: "Order/tray"
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 140
        spacing: 0

        Repeater {
            model: 3

            Item {
                required property int index

                objectName: "goods" + index
                width: 66
                height: 78

                TapArea {
                    objectName: "icon"

                    property alias key: goodsPicture.key

                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 66
                    height: 66

                    Picture {
                        id: goodsPicture

                        anchors.centerIn: parent
                        width: 62
                        height: 62
                        key: "Piece/102"
                    }
                    // The level, over the piece's own badge, which is too small to read at this size.
                    Picture {
                        objectName: "levelBadge"
                        visible: false
                        x: -6
                        y: -6
                        width: 32
                        height: 32
                    }
                    // The board shop sells this missing good.
                    Item {
                        objectName: "sell"
                        visible: false
                        x: -2
                        y: -4
                        width: 30
                        height: 30

                        Picture {
                            objectName: "sellIcon"
                            anchors.fill: parent
                            key: "Order/sell"
                        }
                    }
                    Picture {
                        objectName: "check"
                        visible: false
                        x: 40
                        y: 44
                        width: 30
                        height: 30
                        key: "Icon/check"
                    }
                }
            }
        }
    }
    // The coins it pays, on a pill at the customer's shoulder.
    Item {
        objectName: "pricePanel"
        x: 112
        y: 88
        width: 94
        height: 38

        Rectangle {
            anchors.fill: parent
            radius: height / 2
            color: Theme.chipFace
            border.color: Theme.chipEdge
            border.width: 3
        }
        Picture {
            x: -6
            anchors.verticalCenter: parent.verticalCenter
            width: 42
            height: 42
            smoothed: root.scale !== 1 || scale !== 1
            key: "Icon/coin"
        }
        Label {
            objectName: "priceTxt"
            anchors.verticalCenter: parent.verticalCenter
            x: 36
            text: "+64"
            fontSize: Theme.fontSmall
            bold: true
            color: Theme.text
        }
    }
    // The story order shows its reward instead of coins, where the other orders show theirs: clear of the serve
    // button.
    Item {
        objectName: "specialPanel"
        visible: false
        x: 0
        y: 62
        width: 70
        height: 70

        TapArea {
            objectName: "specialRewardBtn"
            anchors.fill: parent

            Rectangle {
                anchors.fill: parent
                radius: width / 2
                color: Theme.orange.face
                border.color: Theme.orange.lip
                border.width: 4
            }
            Picture {
                anchors.centerIn: parent
                width: 50
                height: 50
                key: "Icon/gift"
            }
        }
    }
    // An extra reward: an event token, or the community's and the card order's gift.
    Item {
        objectName: "rewardPanel"
        visible: false
        x: 2
        y: 70
        width: 64
        height: 64

        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: Theme.disc
            border.color: Theme.frame
            border.width: 3
        }
        Picture {
            objectName: "rewardIcon"
            anchors.centerIn: parent
            width: 46
            height: 46
            key: "Icon/token"
        }
        Caption {
            objectName: "rewardNum"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: -12
            text: "+5"
            fontSize: Theme.fontMin
        }
    }
    // The decoration event's points, with its double-points mark: at the card's very edge, left of the customer's face.
    Item {
        objectName: "eventPanel"
        visible: false
        x: -6
        y: 6
        width: 44
        height: 64

        Picture {
            objectName: "eventIcon"
            anchors.centerIn: parent
            width: 44
            height: 44
            key: "Icon/token"
        }
        Caption {
            objectName: "eventPoint"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: -8
            text: "+5"
            fontSize: Theme.fontMin
        }
        Rectangle {
            objectName: "eventMultiple"
            visible: false
            x: 20
            y: -10
            width: 38
            height: 28
            radius: 10
            color: Theme.alert
            border.color: Theme.white
            border.width: 2

            Caption {
                anchors.centerIn: parent
                text: "x2"
                fontSize: Theme.fontMin
                outline: Theme.red.ink
            }
        }
    }
    // The picture of the feature that registers the cards' price badge, on a card of its price.
    Picture {
        objectName: "priceBadge"
        visible: false
        x: 162
        y: 2
        width: 40
        height: 40
        key: "Icon/token"
    }
    // The ladder points that the order brings, for the feature that registers the badge (its picture too): beside the
    // customer's face, above the coins, where neither the goods nor the card pack cover it and the card's edge leaves
    // its number whole.
    Item {
        visible: false
        x: 132
        y: 50
        width: 64
        height: 32

        Picture {
            objectName: "ladderBadgeIcon"
            width: 32
            height: 32
            key: "Icon/token"
        }
        Caption {
            objectName: "ladderBadge"
            x: 30
            anchors.verticalCenter: parent.verticalCenter
            text: "x9"
            fontSize: Theme.fontMin
        }
    }
    // The card pack that the order carries.
    TapArea {
        objectName: "btn_cardBag"
        visible: false
        x: 144
        y: 150
        width: 64
        height: 64

        Picture {
            objectName: "cardBagIcon"
            anchors.centerIn: parent
            width: 48
            height: 48
            key: "CardBag/0"
        }
        Item {
            objectName: "tran_detail"
            anchors.horizontalCenter: parent.horizontalCenter
            y: -20
        }
    }
    // A video brings the community or card order another wish. Top right, where only orders of 30 coins and more show
    // the dice (these pay at most 14), so that the event's badge on the left stays in sight; the serve button is drawn
    // over it.
    TapArea {
        objectName: "refreshButton"
        visible: false
        x: 140
        y: 0
        width: 64
        height: 64

        Rectangle {
            anchors.centerIn: parent
            width: 52
            height: 52
            radius: width / 2
            color: Theme.blue.face
            border.color: Theme.white
            border.width: 3
        }
        Picture {
            anchors.centerIn: parent
            width: 34
            height: 34
            key: "Icon/refresh"
        }
    }
    GlossButton {
        objectName: "serveButton"
        visible: false
        x: 110
        y: 26
        width: 92
        height: 64
        text: "上菜"
        fontSize: Theme.fontCaption
    }
    Skeleton {
        objectName: "flower"
        visible: false
        anchors.horizontalCenter: parent.horizontalCenter
        y: 0
        width: 180
        height: 180
        skeleton: "OrderFlower"
    }
    Skeleton {
        objectName: "completeSpine"
        visible: false
        anchors.horizontalCenter: parent.horizontalCenter
        y: 90
        width: 200
        height: 160
        skeleton: "OrderComplete"
    }
}
