import QtQuick
import engine
import kit

// The frame of the shopping, sweet and level packs: the pack's picture on a band of its own colour with a tagline,
// the rewards of the offered tier in a card (`transform_reward`, filled by the game), the countdown chip of the
// running offer and the green price button. A page names the button and the chip after its own fields; the level
// pack also shows its discount on a badge.
Item {
    id: root

    property alias title: frame.title
    property alias picture: art.key
    property color accent: Theme.frame
    property color accentDeep: Theme.frameDark
    property alias tagline: tagline.text
    property alias buttonName: button.objectName
    property alias price: button.text
    property alias countdownName: chip.objectName
    property alias countdown: chip.text
    property int slots: 4
    property alias discountName: discount.objectName
    property alias discount: discount.text
    property bool showDiscount: false

    anchors.fill: parent

    Backdrop {
    }
    WindowFrame {
        id: frame

        objectName: "panel"
        anchors.centerIn: parent
        width: 660
        height: 940

        Rectangle {
            id: band

            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.topMargin: Theme.spacing
            height: 330
            radius: Theme.radiusLarge
            border.color: Theme.white
            border.width: 4

            gradient: Gradient {
                GradientStop {
                    position: 0
                    color: Qt.lighter(root.accent, 1.25)
                }
                GradientStop {
                    position: 1
                    color: root.accent
                }
            }

            // Soft rings of light behind the picture.
            Rectangle {
                anchors.centerIn: art
                width: 290
                height: 290
                radius: 145
                color: "#33ffffff"
            }
            Rectangle {
                anchors.centerIn: art
                width: 220
                height: 220
                radius: 110
                color: "#40ffffff"
            }
            Picture {
                id: art

                anchors.horizontalCenter: parent.horizontalCenter
                y: 10
                width: 250
                height: 250
            }
            Caption {
                id: tagline

                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 14
                width: parent.width - 40
                horizontalAlignment: Text.AlignHCenter
                fontSize: Theme.fontBody
                outline: root.accentDeep
                wrapMode: Text.Wrap
            }
            Item {
                visible: root.showDiscount
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.rightMargin: 6
                anchors.topMargin: 6
                width: 150
                height: 150
                rotation: 12

                Picture {
                    anchors.fill: parent
                    key: "Offer/discount_burst"
                }
                Column {
                    anchors.centerIn: parent

                    Caption {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: "超值"
                        fontSize: Theme.fontSmall
                        outline: Theme.red.ink
                    }
                    Caption {
                        id: discount

                        anchors.horizontalCenter: parent.horizontalCenter
                        fontSize: Theme.fontHeading
                        outline: Theme.red.ink
                    }
                }
            }
        }
        Card {
            id: contents

            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: band.bottom
            anchors.topMargin: Theme.spacing
            height: 250

            Label {
                id: heading

                anchors.horizontalCenter: parent.horizontalCenter
                y: 12
                text: "礼包内容"
                fontSize: Theme.fontBody
                bold: true
                color: root.accentDeep
            }
            Row {
                objectName: "transform_reward"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.top: heading.bottom
                anchors.topMargin: 12
                spacing: 22

                Repeater {
                    model: root.slots

                    Item {
                        width: slot.width
                        height: slot.height

                        RewardSlot {
                            id: slot

                            iconSize: 78
                            picture: "Icon/gift"
                            amount: "x1"
                        }
                        // The energy mark, which the sweet pack shows on its energy reward.
                        Picture {
                            objectName: "go_energy"
                            visible: false
                            x: slot.width - width + 6
                            y: -4
                            width: 44
                            height: 44
                            key: "Offer/energy_mark"
                        }
                    }
                }
            }
        }
        CountdownChip {
            id: chip

            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: contents.bottom
            anchors.topMargin: Theme.spacing
        }
        GlossButton {
            id: button

            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            width: 330
            height: 104
        }
    }
}
