import QtQuick
import engine

// The glow behind a card just drawn: white rays and a soft halo, which the game tints by the card's rarity.
Item {
    id: rig

    property color tint: "white"

    width: 300
    height: 300

    Picture {
        objectName: "rays"
        anchors.fill: parent
        key: "CardBox/rays"
        tint: rig.tint
    }
    Picture {
        objectName: "halo"
        anchors.centerIn: parent
        width: 200
        height: 200
        key: "CardBox/halo"
        tint: rig.tint
    }
}
