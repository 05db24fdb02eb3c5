import QtQuick

// A cut-out rig with its clips. The engine builds the rig's layout inside and plays `animation` in a loop.
Item {
    property string skeleton
    property string animation
    // For a rig made of the item's own children: their pictures bind to it.
    property color tint: "white"
}
