import QtQuick

// A strip of the ground across the whole map, from its near edge to its far one; the map sets its place and size as
// the camera moves.
Rectangle {
    id: band

    property color nearColor: "#86cf65"
    property color farColor: "#9fdc7c"

    gradient: Gradient {
        GradientStop {
            position: 0
            color: band.farColor
        }
        GradientStop {
            position: 1
            color: band.nearColor
        }
    }
}
