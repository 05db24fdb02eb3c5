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
        id: frame

        objectName: "panel"
        anchors.centerIn: parent
        width: 680
        // The frame closes under the rows: a new player's few cells leave no empty well.
        height: rows.y + rows.height + Theme.spacing + frame.chrome
        title: "仓库"

        Skeleton {
            objectName: "spine"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 200
            width: 260
            height: 260
            visible: false
            skeleton: "InventoryPageSpine"
        }
        Column {
            id: rows

            anchors.left: parent.left
            anchors.right: parent.right
            y: Theme.spacing
            spacing: Theme.spacing

            Label {
                objectName: "hintText"
                width: parent.width
                text: "拖动棋子到仓库按钮即可存放，点击取出"
                fontSize: Theme.fontSmall
                color: Theme.textSoft
                horizontalAlignment: Text.AlignHCenter
            }
            // Both rows are as wide as five cells, so that the cells stand in the middle of the page.
            KitList {
                id: stored

                listName: "inventoryPanel"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 5 * 96 + 4 * 10 + 2 * Theme.spacing
                // Four rows show at once; more scroll.
                height: Math.min(470, Math.max(stored.rowsHeight, 130))
                columns: 5
                spacing: 10

                // Buys one more cell.
                TapArea {
                    objectName: "expandPanel"
                    width: 96
                    height: 96

                    TapArea {
                        objectName: "expandBtn"
                        anchors.fill: parent

                        Rectangle {
                            anchors.fill: parent
                            radius: Theme.radiusSmall
                            color: Theme.green.lip
                        }
                        Rectangle {
                            anchors.fill: parent
                            anchors.bottomMargin: 5
                            radius: Theme.radiusSmall
                            color: Theme.green.face
                            border.color: Theme.green.lip
                            border.width: 2
                        }
                        Picture {
                            anchors.horizontalCenter: parent.horizontalCenter
                            y: 6
                            width: 44
                            height: 44
                            key: "Icon/plus"
                        }
                        Caption {
                            objectName: "expandCostText"
                            anchors.horizontalCenter: parent.horizontalCenter
                            anchors.bottom: parent.bottom
                            anchors.bottomMargin: 8
                            fontSize: Theme.fontMin
                            text: "<sprite=0>50"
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
                anchors.horizontalCenter: parent.horizontalCenter
                width: 5 * 96 + 4 * 10 + 2 * Theme.spacing
                height: 124

                Rectangle {
                    id: vipRow

                    objectName: "vipInventoryPanelFrame"
                    anchors.fill: parent
                    radius: Theme.radius
                    color: Theme.cardBlueFace
                    border.color: Theme.cardBlueEdge
                    border.width: 3

                    Flow {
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
            width: 96
            height: 96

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
                width: 88
                height: 88
                // The level, over the piece's own badge, which is too small to read at this size.
                Picture {
                    objectName: "levelBadge"
                    visible: false
                    x: -4
                    y: -4
                    width: 36
                    height: 36
                }
            }
        }
    }
}
