import QtQuick
import engine
import kit

// The race's map: the islands of the twelve gates in pairs up a tall sea that scrolls to the pair raced now, the
// boat's marker by the island it passed last, the sailing boat of a passage, and the extra shop over a dark mask.
Item {
    id: root

    anchors.fill: parent

    Backdrop {
    }
    Rectangle {
        objectName: "panel"
        anchors.centerIn: parent
        width: 710
        height: 1340
        radius: 40
        color: Theme.frame
        border.color: Theme.frameDark
        border.width: 6

        Rectangle {
            id: sea

            anchors.fill: parent
            anchors.margins: 16
            anchors.topMargin: 110
            anchors.bottomMargin: 140
            radius: 30
            clip: true
            gradient: Gradient {
                GradientStop {
                    position: 0
                    color: "#6fcff7"
                }
                GradientStop {
                    position: 1
                    color: "#3aa5e8"
                }
            }

            // The whole sea, its top at the view's top while it stands at 0; it moves up to show the lower pairs.
            Item {
                objectName: "tran_islandContent"

                property point anchorPoint: Qt.point(0.5, 1)

                x: (sea.width - width) / 2
                width: 670
                height: 3320
                transformOrigin: Item.Top

                Picture {
                    anchors.fill: parent
                    key: "Race/map_sea"
                }

                Item {
                    objectName: "island0"
                    // Each island waits hidden: the page shows those in the map's view, the others as the map moves.
                    visible: false
                    x: 70
                    y: 2900
                    width: 240
                    height: 240

                    Picture {
                        objectName: "img"
                        anchors.centerIn: parent
                        width: 230
                        height: 180
                        key: "Race/island_0"
                    }
                    Caption {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 4
                        text: "第1岛"
                        fontSize: Theme.fontSmall
                    }
                    Row {
                        objectName: "rewards"
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 150
                        spacing: 4

                        RewardSlot {
                            objectName: "reward0"
                            iconSize: 48
                            amountSize: Theme.fontMin
                            picture: "Icon/coin"
                            amount: "x100"
                        }
                        RewardSlot {
                            objectName: "reward1"
                            iconSize: 48
                            amountSize: Theme.fontMin
                            picture: "Icon/energy"
                            amount: "x10"
                        }
                    }
                    Picture {
                        objectName: "tip"
                        visible: false
                        x: 150
                        y: 40
                        width: 110
                        height: 110
                        key: "Race/marker"
                    }
                }
                Item {
                    objectName: "island1"
                    visible: false
                    x: 360
                    y: 2644
                    width: 240
                    height: 240

                    Picture {
                        objectName: "img"
                        anchors.centerIn: parent
                        width: 230
                        height: 180
                        key: "Race/island_1"
                    }
                    Caption {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 4
                        text: "第2岛"
                        fontSize: Theme.fontSmall
                    }
                    Row {
                        objectName: "rewards"
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 150
                        spacing: 4

                        RewardSlot {
                            objectName: "reward0"
                            iconSize: 48
                            amountSize: Theme.fontMin
                            picture: "Icon/coin"
                            amount: "x100"
                        }
                        RewardSlot {
                            objectName: "reward1"
                            iconSize: 48
                            amountSize: Theme.fontMin
                            picture: "Icon/energy"
                            amount: "x10"
                        }
                    }
                    Picture {
                        objectName: "tip"
                        visible: false
                        x: -20
                        y: 40
                        width: 110
                        height: 110
                        key: "Race/marker"
                    }
                }
                Item {
                    objectName: "island2"
                    visible: false
                    x: 70
                    y: 2388
                    width: 240
                    height: 240

                    Picture {
                        objectName: "img"
                        anchors.centerIn: parent
                        width: 230
                        height: 180
                        key: "Race/island_2"
                    }
                    Caption {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 4
                        text: "第3岛"
                        fontSize: Theme.fontSmall
                    }
                    Row {
                        objectName: "rewards"
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 150
                        spacing: 4

                        RewardSlot {
                            objectName: "reward0"
                            iconSize: 48
                            amountSize: Theme.fontMin
                            picture: "Icon/coin"
                            amount: "x100"
                        }
                        RewardSlot {
                            objectName: "reward1"
                            iconSize: 48
                            amountSize: Theme.fontMin
                            picture: "Icon/energy"
                            amount: "x10"
                        }
                    }
                    Picture {
                        objectName: "tip"
                        visible: false
                        x: 150
                        y: 40
                        width: 110
                        height: 110
                        key: "Race/marker"
                    }
                }
                Item {
                    objectName: "island3"
                    visible: false
                    x: 360
                    y: 2132
                    width: 240
                    height: 240

                    Picture {
                        objectName: "img"
                        anchors.centerIn: parent
                        width: 230
                        height: 180
                        key: "Race/island_3"
                    }
                    Caption {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 4
                        text: "第4岛"
                        fontSize: Theme.fontSmall
                    }
                    Row {
                        objectName: "rewards"
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 150
                        spacing: 4

                        RewardSlot {
                            objectName: "reward0"
                            iconSize: 48
                            amountSize: Theme.fontMin
                            picture: "Icon/coin"
                            amount: "x100"
                        }
                        RewardSlot {
                            objectName: "reward1"
                            iconSize: 48
                            amountSize: Theme.fontMin
                            picture: "Icon/energy"
                            amount: "x10"
                        }
                    }
                    Picture {
                        objectName: "tip"
                        visible: false
                        x: -20
                        y: 40
                        width: 110
                        height: 110
                        key: "Race/marker"
                    }
                }
                Item {
                    objectName: "island4"
                    visible: false
                    x: 70
                    y: 1876
                    width: 240
                    height: 240

                    Picture {
                        objectName: "img"
                        anchors.centerIn: parent
                        width: 230
                        height: 180
                        key: "Race/island_4"
                    }
                    Caption {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 4
                        text: "第5岛"
                        fontSize: Theme.fontSmall
                    }
                    Row {
                        objectName: "rewards"
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 150
                        spacing: 4

                        RewardSlot {
                            objectName: "reward0"
                            iconSize: 48
                            amountSize: Theme.fontMin
                            picture: "Icon/coin"
                            amount: "x100"
                        }
                        RewardSlot {
                            objectName: "reward1"
                            iconSize: 48
                            amountSize: Theme.fontMin
                            picture: "Icon/energy"
                            amount: "x10"
                        }
                    }
                    Picture {
                        objectName: "tip"
                        visible: false
                        x: 150
                        y: 40
                        width: 110
                        height: 110
                        key: "Race/marker"
                    }
                }
                Item {
                    objectName: "island5"
                    visible: false
                    x: 360
                    y: 1620
                    width: 240
                    height: 240

                    Picture {
                        objectName: "img"
                        anchors.centerIn: parent
                        width: 230
                        height: 180
                        key: "Race/island_5"
                    }
                    Caption {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 4
                        text: "第6岛"
                        fontSize: Theme.fontSmall
                    }
                    Row {
                        objectName: "rewards"
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 150
                        spacing: 4

                        RewardSlot {
                            objectName: "reward0"
                            iconSize: 48
                            amountSize: Theme.fontMin
                            picture: "Icon/coin"
                            amount: "x100"
                        }
                        RewardSlot {
                            objectName: "reward1"
                            iconSize: 48
                            amountSize: Theme.fontMin
                            picture: "Icon/energy"
                            amount: "x10"
                        }
                    }
                    Picture {
                        objectName: "tip"
                        visible: false
                        x: -20
                        y: 40
                        width: 110
                        height: 110
                        key: "Race/marker"
                    }
                }
                Item {
                    objectName: "island6"
                    visible: false
                    x: 70
                    y: 1364
                    width: 240
                    height: 240

                    Picture {
                        objectName: "img"
                        anchors.centerIn: parent
                        width: 230
                        height: 180
                        key: "Race/island_6"
                    }
                    Caption {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 4
                        text: "第7岛"
                        fontSize: Theme.fontSmall
                    }
                    Row {
                        objectName: "rewards"
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 150
                        spacing: 4

                        RewardSlot {
                            objectName: "reward0"
                            iconSize: 48
                            amountSize: Theme.fontMin
                            picture: "Icon/coin"
                            amount: "x100"
                        }
                        RewardSlot {
                            objectName: "reward1"
                            iconSize: 48
                            amountSize: Theme.fontMin
                            picture: "Icon/energy"
                            amount: "x10"
                        }
                    }
                    Picture {
                        objectName: "tip"
                        visible: false
                        x: 150
                        y: 40
                        width: 110
                        height: 110
                        key: "Race/marker"
                    }
                }
                Item {
                    objectName: "island7"
                    visible: false
                    x: 360
                    y: 1108
                    width: 240
                    height: 240

                    Picture {
                        objectName: "img"
                        anchors.centerIn: parent
                        width: 230
                        height: 180
                        key: "Race/island_7"
                    }
                    Caption {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 4
                        text: "第8岛"
                        fontSize: Theme.fontSmall
                    }
                    Row {
                        objectName: "rewards"
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 150
                        spacing: 4

                        RewardSlot {
                            objectName: "reward0"
                            iconSize: 48
                            amountSize: Theme.fontMin
                            picture: "Icon/coin"
                            amount: "x100"
                        }
                        RewardSlot {
                            objectName: "reward1"
                            iconSize: 48
                            amountSize: Theme.fontMin
                            picture: "Icon/energy"
                            amount: "x10"
                        }
                    }
                    Picture {
                        objectName: "tip"
                        visible: false
                        x: -20
                        y: 40
                        width: 110
                        height: 110
                        key: "Race/marker"
                    }
                }
                Item {
                    objectName: "island8"
                    visible: false
                    x: 70
                    y: 852
                    width: 240
                    height: 240

                    Picture {
                        objectName: "img"
                        anchors.centerIn: parent
                        width: 230
                        height: 180
                        key: "Race/island_8"
                    }
                    Caption {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 4
                        text: "第9岛"
                        fontSize: Theme.fontSmall
                    }
                    Row {
                        objectName: "rewards"
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 150
                        spacing: 4

                        RewardSlot {
                            objectName: "reward0"
                            iconSize: 48
                            amountSize: Theme.fontMin
                            picture: "Icon/coin"
                            amount: "x100"
                        }
                        RewardSlot {
                            objectName: "reward1"
                            iconSize: 48
                            amountSize: Theme.fontMin
                            picture: "Icon/energy"
                            amount: "x10"
                        }
                    }
                    Picture {
                        objectName: "tip"
                        visible: false
                        x: 150
                        y: 40
                        width: 110
                        height: 110
                        key: "Race/marker"
                    }
                }
                Item {
                    objectName: "island9"
                    visible: false
                    x: 360
                    y: 596
                    width: 240
                    height: 240

                    Picture {
                        objectName: "img"
                        anchors.centerIn: parent
                        width: 230
                        height: 180
                        key: "Race/island_9"
                    }
                    Caption {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 4
                        text: "第10岛"
                        fontSize: Theme.fontSmall
                    }
                    Row {
                        objectName: "rewards"
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 150
                        spacing: 4

                        RewardSlot {
                            objectName: "reward0"
                            iconSize: 48
                            amountSize: Theme.fontMin
                            picture: "Icon/coin"
                            amount: "x100"
                        }
                        RewardSlot {
                            objectName: "reward1"
                            iconSize: 48
                            amountSize: Theme.fontMin
                            picture: "Icon/energy"
                            amount: "x10"
                        }
                    }
                    Picture {
                        objectName: "tip"
                        visible: false
                        x: -20
                        y: 40
                        width: 110
                        height: 110
                        key: "Race/marker"
                    }
                }
                Item {
                    objectName: "island10"
                    visible: false
                    x: 70
                    y: 340
                    width: 240
                    height: 240

                    Picture {
                        objectName: "img"
                        anchors.centerIn: parent
                        width: 230
                        height: 180
                        key: "Race/island_10"
                    }
                    Caption {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 4
                        text: "第11岛"
                        fontSize: Theme.fontSmall
                    }
                    Row {
                        objectName: "rewards"
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 150
                        spacing: 4

                        RewardSlot {
                            objectName: "reward0"
                            iconSize: 48
                            amountSize: Theme.fontMin
                            picture: "Icon/coin"
                            amount: "x100"
                        }
                        RewardSlot {
                            objectName: "reward1"
                            iconSize: 48
                            amountSize: Theme.fontMin
                            picture: "Icon/energy"
                            amount: "x10"
                        }
                    }
                    Picture {
                        objectName: "tip"
                        visible: false
                        x: 150
                        y: 40
                        width: 110
                        height: 110
                        key: "Race/marker"
                    }
                }
                Item {
                    objectName: "island11"
                    visible: false
                    x: 360
                    y: 84
                    width: 240
                    height: 240

                    Picture {
                        objectName: "img"
                        anchors.centerIn: parent
                        width: 230
                        height: 180
                        key: "Race/island_11"
                    }
                    Caption {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 4
                        text: "第12岛"
                        fontSize: Theme.fontSmall
                    }
                    Row {
                        objectName: "rewards"
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 150
                        spacing: 4

                        RewardSlot {
                            objectName: "reward0"
                            iconSize: 48
                            amountSize: Theme.fontMin
                            picture: "Icon/coin"
                            amount: "x100"
                        }
                        RewardSlot {
                            objectName: "reward1"
                            iconSize: 48
                            amountSize: Theme.fontMin
                            picture: "Icon/energy"
                            amount: "x10"
                        }
                    }
                    Picture {
                        objectName: "tip"
                        visible: false
                        x: -20
                        y: 40
                        width: 110
                        height: 110
                        key: "Race/marker"
                    }
                }
                Picture {
                    objectName: "go_firstTip"
                    x: 430
                    y: 3130
                    width: 110
                    height: 110
                    key: "Race/marker"
                }
                Skeleton {
                    objectName: "spine_boat"
                    visible: false
                    x: 430
                    y: 3130
                    width: 120
                    height: 120
                    skeleton: "RaceSailBoat"
                }
            }
        }
        Ribbon {
            anchors.horizontalCenter: parent.horizontalCenter
            y: -30
            text: "航海地图"
        }
        CountdownChip {
            objectName: "tmp_timer"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 58
            text: "1日1时"
        }
        CloseButton {
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.rightMargin: -Theme.closeSize / 4
            anchors.topMargin: -Theme.closeSize / 4
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 28
            spacing: 16

            GlossButton {
                objectName: "btn_extraShop"
                width: 200
                height: 92
                text: "补给"
            }
            GlossButton {
                objectName: "btn_joinMap"
                width: 200
                height: 92
                tone: "blue"
                text: "赛况"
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
        objectName: "img_mask"
        visible: false
        anchors.fill: parent

        Rectangle {
            objectName: "shade"
            anchors.fill: parent
            color: "black"
            opacity: 0.7
        }
    }
    WindowFrame {
        objectName: "go_extraPage"
        visible: false
        anchors.centerIn: parent
        width: 660
        height: 880
        title: "竞速补给"
        closeName: "btn_close"

        CountdownChip {
            objectName: "tmp_time"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 0
            text: "1日1时"
        }
        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 64
            spacing: Theme.spacing

            Card {
                objectName: "goods0"
                width: 600
                height: 200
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
                            picture: "Icon/gem"
                            amount: "x20"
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
                            picture: "Icon/gem"
                            amount: "x20"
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
                            picture: "Icon/gem"
                            amount: "x20"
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
                height: 200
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
                            picture: "Icon/gem"
                            amount: "x20"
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
                            picture: "Icon/gem"
                            amount: "x20"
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
                            picture: "Icon/gem"
                            amount: "x20"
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
                height: 200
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
                            picture: "Icon/gem"
                            amount: "x20"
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
                            picture: "Icon/gem"
                            amount: "x20"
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
                            picture: "Icon/gem"
                            amount: "x20"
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
