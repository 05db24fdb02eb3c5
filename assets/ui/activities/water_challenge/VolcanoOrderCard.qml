import QtQuick
import engine
import kit

// The water challenge's order on the bar: a diver's buoy on a sea-green tray. Before the match a start button;
// during a round the round number, its countdown, the goods, the coins they pay and, once all are on the board, the
// serve button.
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
    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 4
        width: 150
        height: 120
        key: "WaterChallenge/buoy"
    }
    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 0
        width: countdown.implicitWidth + 28
        height: 34
        radius: height / 2
        color: Theme.chipFace
        border.color: "#7fd0d8"
        border.width: 3

        Label {
            id: countdown

            objectName: "cdText"
            anchors.centerIn: parent
            text: "1时0分"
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
        key: "WaterChallenge/tray"
    }
    GlossButton {
        objectName: "startButton"
        visible: false
        anchors.horizontalCenter: parent.horizontalCenter
        y: 144
        width: 150
        height: 72
        tone: "blue"
        text: "开始"
        fontSize: Theme.fontCaption
    }
    Item {
        objectName: "beginPanel"
        visible: false
        anchors.fill: parent

        Rectangle {
            x: 4
            y: 40
            width: 64
            height: 34
            radius: 17
            color: "#2f9fb0"

            Caption {
                objectName: "progress"
                anchors.centerIn: parent
                text: "1/6"
                fontSize: Theme.fontMin
            }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 140

            Repeater {
                model: 2

                Item {
                    required property int index

                    objectName: "goods" + index
                    width: 72
                    height: 78

                    TapArea {
                        objectName: "icon"

                        property alias key: goodsPicture.key

                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 68
                        height: 68

                        Picture {
                            id: goodsPicture

                            anchors.centerIn: parent
                            width: 64
                            height: 64
                            key: "Piece/704"
                        }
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
        Row {
            x: 2
            y: 84
            spacing: 2

            Picture {
                width: 34
                height: 34
                key: "Icon/coin"
            }
            Caption {
                objectName: "priceTxt"
                anchors.verticalCenter: parent.verticalCenter
                text: "+20"
                fontSize: Theme.fontMin
            }
        }
    }
    GlossButton {
        objectName: "serveButton"
        visible: false
        x: 110
        y: 56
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
