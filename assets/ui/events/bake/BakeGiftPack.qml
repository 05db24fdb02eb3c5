import QtQuick
import engine
import kit

// One pack of the bake gift shop: three reward slots, then its price with the free marker, and its button.
Card {
    id: root

    property string buttonName
    property string buttonTone: "green"
    property string buttonText

    width: 560
    height: 300

    Row {
        x: 24
        y: 24
        spacing: 24

        RewardSlot {
            objectName: "reward0"
            picture: "Bake/piece0"
            amount: "x1"
        }
        RewardSlot {
            objectName: "reward1"
            picture: "Icon/gem"
            amount: "x1"
        }
        RewardSlot {
            objectName: "reward2"
            picture: "Icon/coin"
            amount: "x1"
        }
    }
    Item {
        objectName: "price"
        x: 24
        y: 200
        width: 240
        height: 76

        PriceTag {
            objectName: "tmp_price"
            anchors.verticalCenter: parent.verticalCenter
            text: "￥6"
        }
        Picture {
            objectName: "go_free"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: 72
            height: 72
            visible: false
            key: "Bake/free"
        }
    }
    GlossButton {
        objectName: root.buttonName
        anchors.right: parent.right
        anchors.rightMargin: 24
        y: 196
        width: 220
        height: 84
        tone: root.buttonTone
        text: root.buttonText
    }
}
