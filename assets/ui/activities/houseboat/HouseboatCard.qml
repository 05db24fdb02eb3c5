import QtQuick
import engine
import kit

// The houseboat race's order: the player's boat on the water instead of a customer, the race's time left, the goods
// on a sea-blue tray, and what serving brings: coins and the grades that move the boat on. A tap on the boat opens
// the race.
Item {
    id: root

    width: 204
    height: 232

    Picture {
        objectName: "highLight"
        visible: false
        anchors.horizontalCenter: parent.horizontalCenter
        y: -8
        width: 190
        height: 170
        key: "Order/glow"
    }
    TapArea {
        objectName: "orderBtn"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 4
        width: 150
        height: 120

        Picture {
            anchors.fill: parent
            key: "Order/houseboat"
        }
    }
    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 0
        width: time.implicitWidth + 28
        height: 34
        radius: height / 2
        color: Theme.chipFace
        border.color: Theme.chipEdge
        border.width: 3

        Label {
            id: time

            objectName: "tmp_time"
            anchors.centerIn: parent
            text: "1日1时"
            fontSize: Theme.fontMin
            bold: true
            color: Theme.text
        }
    }
    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 126
        width: 204
        height: 106
        key: "Order/tray_houseboat"
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 140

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
                        key: "Piece/704"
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
    Column {
        x: 2
        y: 70
        spacing: 2

        Row {
            spacing: 2

            Picture {
                width: 34
                height: 34
                key: "Icon/coin"
            }
            Caption {
                objectName: "tmp_coin"
                anchors.verticalCenter: parent.verticalCenter
                text: "+23"
                fontSize: Theme.fontMin
            }
        }
        Row {
            spacing: 2

            Picture {
                width: 34
                height: 34
                key: "Hud/race"
            }
            Caption {
                objectName: "tmp_specialCoin"
                anchors.verticalCenter: parent.verticalCenter
                text: "+3"
                fontSize: Theme.fontMin
            }
        }
    }
    GlossButton {
        objectName: "serveButton"
        visible: false
        x: 110
        y: 40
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
