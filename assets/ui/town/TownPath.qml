import QtQuick

// A path or a paved square on the ground, between two points of it; the map sets its place, length and turn as the
// camera moves. It is put together from round ends and a straight middle, with its rim inside its edge: the software
// renderer paints a turned rounded rectangle whole into a fresh picture of its size every frame, but fills a turned
// plain one straight into the screen, so only the ends are round, and they are turned back straight.
Item {
    id: path

    property color color: "#f3e6c6"
    readonly property color rimColor: "#dcc596"
    readonly property real rim: 3
    // Whether each end of the strip is the path's own end. Where the map cuts the path to the stretch on the screen,
    // the cut lies out of sight and its round end is left out, at its last size: a round end is painted anew at each
    // size, and every move of the camera gives it another.
    property bool startRounded: true
    property bool endRounded: true

    Rectangle {
        x: 0
        visible: path.startRounded
        width: visible ? path.height : width
        height: width
        radius: height / 2
        // Turned back against the path: a round end looks the same at any turn, and unturned the software renderer
        // draws it straight into the screen.
        rotation: -path.rotation
        color: path.color
        border.color: path.rimColor
        border.width: path.rim
    }
    Rectangle {
        x: path.width - path.height
        visible: path.endRounded
        width: visible ? path.height : width
        height: width
        radius: height / 2
        // Turned back against the path: a round end looks the same at any turn, and unturned the software renderer
        // draws it straight into the screen.
        rotation: -path.rotation
        color: path.color
        border.color: path.rimColor
        border.width: path.rim
    }
    // The middle reaches a little into the ends, so that its smoothed short edges lie on their colours.
    Rectangle {
        x: path.height / 2 - 1
        width: path.width - path.height + 2
        height: path.height
        color: path.rimColor
        antialiasing: true
    }
    Rectangle {
        x: path.height / 2 - 2
        y: path.rim
        width: path.width - path.height + 4
        height: path.height - 2 * path.rim
        color: path.color
        antialiasing: true
    }
}
