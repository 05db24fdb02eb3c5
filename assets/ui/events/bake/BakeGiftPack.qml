import QtQuick
import engine
import kit

// One pack of the bake gift shop, a card of the shared extra-shop panel: three reward cells, then its price with the
// free marker, and its button.
Card {
    id: root

    property string buttonTone: "green"
    property string buttonText

    width: 560
    height: 300

    // The rewards stay clear of the price and the button beneath them.
    Row {
        objectName: "goodsPanel"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 18
        spacing: 40

        Item {
            objectName: "cell0"
            width: slot0.implicitWidth
            height: slot0.implicitHeight

            RewardSlot {
                id: slot0

                iconSize: 80
                picture: "Bake/piece0"
                amount: "x1"
            }
            InfoDot {
            }
        }
        Item {
            objectName: "cell1"
            width: slot1.implicitWidth
            height: slot1.implicitHeight

            RewardSlot {
                id: slot1

                iconSize: 80
                picture: "Icon/gem"
                amount: "x1"
            }
            InfoDot {
            }
        }
        Item {
            objectName: "cell2"
            width: slot2.implicitWidth
            height: slot2.implicitHeight

            RewardSlot {
                id: slot2

                iconSize: 80
                picture: "Icon/coin"
                amount: "x1"
            }
            InfoDot {
            }
        }
    }
    Item {
        x: 24
        y: 200
        width: 240
        height: 76

        PriceTag {
            objectName: "price"
            anchors.verticalCenter: parent.verticalCenter
            text: "￥6"
        }
        Picture {
            objectName: "go_free"
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            width: 72
            height: 72
            visible: false
            key: "Bake/free"
        }
    }
    GlossButton {
        objectName: "payBtn"
        anchors.right: parent.right
        anchors.rightMargin: 24
        y: 196
        width: 220
        height: 84
        tone: root.buttonTone
        text: root.buttonText
    }
}
