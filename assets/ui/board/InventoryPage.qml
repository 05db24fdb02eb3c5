import QtQuick
import engine
import kit

// Storage: the basic row of stored pieces with the purchase of another cell at its end, and the VIP row beneath,
// locked behind its offer while no VIP pack runs. A tap on a stored piece puts it back on the board.
Item {
    id: root

    anchors.fill: parent

    Backdrop {
    }
    WindowFrame {
        objectName: "panel"
        anchors.centerIn: parent
        width: 680
        height: 1010
        title: "仓库"

        Skeleton {
            objectName: "spine"
            anchors.horizontalCenter: parent.horizontalCenter
            y: -20
            width: 200
            height: 200
            skeleton: "InventoryPageSpine"
        }
        Column {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.topMargin: Theme.spacing
            spacing: Theme.spacing

            Label {
                width: parent.width
                text: "拖动棋子到仓库按钮即可存放，点击取出"
                fontSize: Theme.fontSmall
                color: Theme.textSoft
                horizontalAlignment: Text.AlignHCenter
            }
            Rectangle {
                width: parent.width
                height: 520
                radius: Theme.radius
                color: Theme.well
                border.color: Theme.wellEdge
                border.width: 3

                Flow {
                    objectName: "inventoryPanel"
                    anchors.fill: parent
                    anchors.margins: 14
                    spacing: 10

                    // Buys one more cell.
                    Item {
                        objectName: "expandPanel"
                        width: 112
                        height: 112

                        GlossButton {
                            objectName: "expandBtn"
                            anchors.fill: parent
                            tone: "green"
                            fontSize: Theme.fontSmall
                            captionName: "expandCostText"
                            text: "<sprite=0>50"

                            Picture {
                                anchors.horizontalCenter: parent.horizontalCenter
                                y: 8
                                width: 44
                                height: 44
                                key: "Icon/plus"
                            }
                        }
                    }
                }
            }
            Row {
                spacing: Theme.spacing
                anchors.horizontalCenter: parent.horizontalCenter

                Picture {
                    width: 64
                    height: 64
                    key: "Icon/vip"
                }
                Label {
                    anchors.verticalCenter: parent.verticalCenter
                    text: "VIP仓库"
                    fontSize: Theme.fontHeading
                    bold: true
                    color: Theme.text
                }
                CountdownChip {
                    objectName: "vipCountDown"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: vipRow.visible
                    text: ""
                }
            }
            Item {
                width: parent.width
                height: 250

                Rectangle {
                    id: vipRow

                    objectName: "vipInventoryPanelFrame"
                    anchors.fill: parent
                    radius: Theme.radius
                    color: Theme.cardBlueFace
                    border.color: Theme.cardBlueEdge
                    border.width: 3
                    visible: vipFlow.visible

                    Flow {
                        id: vipFlow

                        objectName: "vipInventoryPanel"
                        anchors.fill: parent
                        anchors.margins: 14
                        spacing: 10
                    }
                }
                Column {
                    objectName: "vipLockPanel"
                    anchors.centerIn: parent
                    spacing: Theme.spacing

                    Label {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: "开通VIP，额外获得专属仓库格子"
                        fontSize: Theme.fontBody
                        color: Theme.text
                    }
                    GlossButton {
                        objectName: "vipUnlockBtn"
                        anchors.horizontalCenter: parent.horizontalCenter
                        tone: "orange"
                        text: "去开通"
                    }
                }
            }
        }
    }
    Template {
        objectName: "inventoryItem"

        TapArea {
            width: 112
            height: 112

            Rectangle {
                anchors.fill: parent
                radius: Theme.radiusSmall
                color: Theme.cardFace
                border.color: Theme.cardEdge
                border.width: 3
            }
            Picture {
                objectName: "icon"
                anchors.centerIn: parent
                width: 100
                height: 100
            }
        }
    }
}
