import QtQuick

// A path or a paved square on the ground, between two points of it; the map sets its place, length and turn as the
// camera moves.
Rectangle {
    color: "#f3e6c6"
    radius: height / 2
    border.color: "#dcc596"
    border.width: 3
}
