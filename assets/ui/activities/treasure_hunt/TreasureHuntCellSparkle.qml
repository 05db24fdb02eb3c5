import QtQuick
import engine
import kit

// The sparkle of a piece that has just landed on the hunt's board.
Skeleton {
    anchors.centerIn: parent
    width: 90
    height: 90
    skeleton: "CreateTip"
}
