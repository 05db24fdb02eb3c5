import QtQuick
import engine
import kit

// A piece within its chain: the name and level on the ribbon, every level of the chain as a tile (locked where the
// player has not been yet, outlined where this piece stands, with a gem price where the board shop sells it), then
// what it makes and where it comes from, and for the drag tools what they do.
Item {
    id: root

    anchors.fill: parent

    Backdrop {
    }
    WindowFrame {
        objectName: "panel"
        anchors.centerIn: parent
        width: 690
        height: content.height + Theme.ribbonHeight / 2 + 2 * Theme.padding + 2 * Theme.frameWidth + 8
        title: "物品详情"

        Column {
            id: content

            objectName: "content"
            width: parent.width
            spacing: Theme.spacing

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.spacing

                Label {
                    objectName: "detialName"
                    anchors.verticalCenter: parent.verticalCenter
                    text: "可颂"
                    fontSize: Theme.fontTitle
                    bold: true
                    color: Theme.text
                }
                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: level.implicitWidth + 28
                    height: 44
                    radius: 22
                    color: Theme.orange.face
                    border.color: Theme.orange.lip
                    border.width: 3

                    Caption {
                        id: level

                        objectName: "detailLevel"
                        anchors.centerIn: parent
                        text: "等级 6"
                        fontSize: Theme.fontBody
                        outline: Theme.orange.ink
                    }
                }
            }
            Rectangle {
                width: parent.width
                height: levels.height + 2 * Theme.spacing
                radius: Theme.radius
                color: Theme.well
                border.color: Theme.wellEdge
                border.width: 3

                Flow {
                    id: levels

                    objectName: "detailItemPanel"
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: Theme.spacing
                    // Six tiles to a row, inside the well's border.
                    width: 6 * 96 + 5 * 4
                    spacing: 4
                }
            }
            // What it makes.
            Row {
                objectName: "productItemPanel"
                visible: false
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.spacing

                Label {
                    anchors.verticalCenter: parent.verticalCenter
                    text: "可产出"
                    fontSize: Theme.fontBody
                    bold: true
                    color: Theme.text
                }
                Row {
                    objectName: "productRow"
                    spacing: 6
                }
            }
            // Where it comes from; a tap opens that piece's detail.
            Row {
                objectName: "sourceItemPanel"
                visible: false
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.spacing

                Label {
                    anchors.verticalCenter: parent.verticalCenter
                    text: "来源"
                    fontSize: Theme.fontBody
                    bold: true
                    color: Theme.text
                }
                Row {
                    objectName: "sourceRow"
                    spacing: 6
                }
            }
            Row {
                objectName: "toolDetail"
                visible: false
                anchors.horizontalCenter: parent.horizontalCenter
                width: parent.width - 2 * Theme.spacing
                spacing: Theme.spacing

                Picture {
                    objectName: "toolDescIcon"
                    anchors.verticalCenter: parent.verticalCenter
                    width: 80
                    height: 80
                    key: "Detail/scissors"
                }
                Label {
                    objectName: "toolDesc"
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - 80 - Theme.spacing
                    text: "拖动至一个物品上，使其分裂成2个低一级的物品（限2至8级的物品）"
                    fontSize: Theme.fontSmall
                    color: Theme.text
                    wrapMode: Text.Wrap
                }
            }
        }
    }
    Template {
        objectName: "detaiItem"

        // Tall enough for the buy button beneath only when it shows.
        Item {
            width: 96
            height: buy.visible ? 156 : 96

            Rectangle {
                objectName: "unlockNode"
                width: 96
                height: 96
                radius: Theme.radiusSmall
                color: Theme.cardFace
                border.color: Theme.cardEdge
                border.width: 3

                Picture {
                    objectName: "icon"
                    anchors.centerIn: parent
                    width: 84
                    height: 84
                    key: "Piece/105"
                    // The level, over the piece's own badge, which is too small to read at this size.
                    Picture {
                        objectName: "levelBadge"
                        visible: false
                        x: -6
                        y: -6
                        width: 36
                        height: 36
                    }
                }
            }
            Rectangle {
                objectName: "lockNode"
                visible: false
                width: 96
                height: 96
                radius: Theme.radiusSmall
                color: Theme.creamDeep
                border.color: Theme.creamEdge
                border.width: 3

                Picture {
                    anchors.centerIn: parent
                    width: 48
                    height: 48
                    key: "Icon/question"
                }
            }
            Rectangle {
                objectName: "outline"
                visible: false
                width: 96
                height: 96
                radius: Theme.radiusSmall
                color: "transparent"
                border.color: Theme.blue.face
                border.width: 5
            }
            GlossButton {
                id: buy

                objectName: "buyBtn"
                visible: false
                anchors.horizontalCenter: parent.horizontalCenter
                y: 90
                width: 92
                height: 64
                text: "<sprite=0>13"
                fontSize: Theme.fontMin
            }
        }
    }
    Template {
        objectName: "productItem"

        Item {
            width: 72
            height: 72

            Rectangle {
                anchors.fill: parent
                radius: width / 2
                color: Theme.disc
            }
            Picture {
                objectName: "icon"
                anchors.centerIn: parent
                width: 62
                height: 62
                key: "Piece/100"
                // The level, over the piece's own badge, which is too small to read at this size.
                Picture {
                    objectName: "levelBadge"
                    visible: false
                    x: -6
                    y: -6
                    width: 32
                    height: 32
                }
            }
            TapArea {
                objectName: "btn"
                visible: false
                anchors.centerIn: parent
                width: 72
                height: 72
            }
        }
    }
}
