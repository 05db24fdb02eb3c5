import QtQuick
import engine

// The card pack's rig: a glow behind, the pack, its torn-off top strip and a shine. The pack's clips drop it in, let
// it bob, tear the strip away and make the glow turn; its skins give the pack of each rarity.
Item {
    id: rig

    // Set by the skin of the pack's rarity, before the rig first shows: no other pack is drawn first.
    property string pack
    property string strip

    width: 320
    height: 420

    Picture {
        objectName: "glow"
        anchors.centerIn: parent
        width: rig.width * 1.5
        height: rig.width * 1.5
        opacity: 0
        // Drawn once the clips bring it in.
        drawn: opacity > 0
        key: "CardSeason/glow"
    }
    Picture {
        objectName: "body"
        anchors.centerIn: parent
        width: 260
        height: 346
        key: rig.pack
    }
    Picture {
        objectName: "strip"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 20
        width: 250
        height: 70
        key: rig.strip
    }
    Picture {
        objectName: "shine"
        anchors.centerIn: parent
        width: 200
        height: 200
        opacity: 0
        drawn: opacity > 0
        key: "CardSeason/sparkle"
    }
}
