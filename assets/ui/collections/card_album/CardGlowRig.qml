import QtQuick
import engine

// The glow behind a card just drawn: white rays and a soft halo, which the game tints by the card's rarity.
Item {
    id: rig

    property color tint: "white"

    // As large as the reveal's skeleton that holds it.
    width: 620
    height: 620

    Picture {
        objectName: "rays"
        anchors.fill: parent
        key: "CardBox/rays"
        tint: rig.tint
    }
    Picture {
        objectName: "halo"
        anchors.centerIn: parent
        width: 420
        height: 420
        key: "CardBox/halo"
        tint: rig.tint
    }
}
