import QtQuick
import engine
import kit

// The collection book: a tab for each kind of chain, and down the page every chain of that kind with its levels, a
// picture for each level reached and a padlock for the rest. A level reached for the first time waits with a gem
// to claim.
Item {
    id: root

    anchors.fill: parent

    Backdrop {
    }
    WindowFrame {
        objectName: "panel"
        anchors.centerIn: parent
        width: 710
        height: 1180
        title: "图鉴"

        TabRow {
            id: tabs

            anchors.horizontalCenter: parent.horizontalCenter
            y: 0

            TabButton {
                objectName: "tab0"
                text: "食材"

                RedDot {
                    visible: false
                }
            }
            TabButton {
                objectName: "tab1"
                text: "生产"

                RedDot {
                    visible: false
                }
            }
            TabButton {
                objectName: "tab2"
                text: "收集"

                RedDot {
                    visible: false
                }
            }
        }
        KitList {
            listName: "scroll"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: tabs.bottom
            anchors.topMargin: Theme.spacing
            anchors.bottom: parent.bottom

            Column {
                objectName: "illustratContent"
                width: 590
                spacing: Theme.spacing
            }
        }
    }
    Template {
        objectName: "illustratItemPanel"

        Rectangle {
            width: 590
            height: chainColumn.height + 2 * Theme.spacing
            radius: Theme.radius
            color: Theme.cardFace
            border.color: Theme.cardEdge
            border.width: 3

            Column {
                id: chainColumn

                x: Theme.spacing
                y: Theme.spacing
                width: parent.width - 2 * Theme.spacing
                spacing: 10

                Label {
                    objectName: "title"
                    text: "面点（3/12）"
                    fontSize: Theme.fontHeading
                    bold: true
                    color: Theme.text
                }
                // Holds room for all the chain's levels before its tiles are built, which is when they near the view.
                Flow {
                    objectName: "tiles"

                    property int levels: 0
                    readonly property int perRow: Math.max(1, Math.floor((width + spacing) / (86 + spacing)))

                    width: parent.width
                    height: Math.max(0, Math.ceil(levels / perRow) * (86 + spacing) - spacing)
                    spacing: 8
                }
            }
        }
    }
    Template {
        objectName: "illustratItem"

        // Six to a row of the chain's panel (the panel's room for them counts on this size).
        Item {
            width: 86
            height: 86

            // The tile's state shows one of its looks, each built into its place from its part below the first time
            // the tile shows it.
            Item {
                objectName: "unlockHolder"
                anchors.fill: parent
            }
            Item {
                objectName: "lockedHolder"
                anchors.fill: parent
            }
            Template {
                objectName: "unlockPart"

                Rectangle {
                    objectName: "unlock"
                    anchors.fill: parent
                    radius: Theme.radiusSmall
                    color: Theme.disc
                    border.color: Theme.creamEdge
                    border.width: 2

                    Picture {
                        objectName: "icon"
                        anchors.centerIn: parent
                        width: 74
                        height: 74
                        // The level, over the piece's own badge, which is too small to read at this size.
                        Picture {
                            objectName: "levelBadge"
                            visible: false
                            x: -6
                            y: -6
                            width: 34
                            height: 34
                        }
                    }
                }
            }
            Template {
                objectName: "lockedPart"

                Rectangle {
                    objectName: "locked"
                    anchors.fill: parent
                    radius: Theme.radiusSmall
                    color: Theme.creamDeep
                    border.color: Theme.creamEdge
                    border.width: 2

                    Picture {
                        anchors.centerIn: parent
                        width: 44
                        height: 44
                        key: "Icon/lock"
                    }
                }
            }
            // The gem that a level reached for the first time waits with, built when the tile first shows one.
            Template {
                objectName: "rewardPart"

                TapArea {
                    objectName: "reward"
                    anchors.fill: parent

                    Rectangle {
                        anchors.fill: parent
                        radius: Theme.radiusSmall
                        color: Theme.cardBlueFace
                        border.color: Theme.blue.face
                        border.width: 3
                    }
                    Picture {
                        anchors.centerIn: parent
                        anchors.verticalCenterOffset: -8
                        width: 66
                        height: 66
                        objectName: "rewardIcon"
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
                    Rectangle {
                        anchors.horizontalCenter: parent.horizontalCenter
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: -6
                        width: 64
                        height: 30
                        radius: 15
                        color: Theme.green.face
                        border.color: Theme.white
                        border.width: 2

                        Row {
                            anchors.centerIn: parent

                            Picture {
                                objectName: "gemFrom"
                                width: 24
                                height: 24
                                key: "Icon/gem"
                            }
                            Caption {
                                text: "+1"
                                fontSize: Theme.fontMin
                                outline: Theme.green.ink
                            }
                        }
                    }
                }
            }
        }
    }
}
