import QtQuick

// A cut-out rig with its clips. The engine builds the rig's layout inside and plays `animation` in a loop.
Item {
    property string skeleton
    property string animation
}
