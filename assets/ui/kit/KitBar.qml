import QtQuick

// A progress bar with its caption ("120/90") over it. The game sets `value`, 0 to 1, and `text`; `tone` colours the
// filled part like a button.
Item {
    id: root

    property real value: 0
    property string text
    property string tone: "green"
    readonly property Tone shade: Theme.tones[root.tone] ?? Theme.green

    implicitWidth: 400
    implicitHeight: Theme.barHeight

    Rectangle {
        id: track

        anchors.fill: parent
        radius: height / 2
        color: Theme.barTrack
        border.color: Theme.barEdge
        border.width: 3
    }
    Rectangle {
        id: fill

        x: 4
        y: 4
        width: (track.width - 8) * Math.min(1, Math.max(0, root.value))
        height: track.height - 8
        radius: height / 2
        visible: root.value > 0

        gradient: Gradient {
            GradientStop {
                position: 0
                color: root.shade.light
            }
            GradientStop {
                position: 0.6
                color: root.shade.face
            }
            GradientStop {
                position: 1
                color: root.shade.lip
            }
        }
    }
    Rectangle {
        x: fill.x + 8
        y: fill.y + 3
        width: Math.max(0, fill.width - 16)
        height: fill.height * 0.32
        radius: height / 2
        visible: fill.visible
        color: Theme.glossTop
    }
    Caption {
        id: caption

        text: root.text
        anchors.centerIn: parent
        fontSize: Theme.fontSmall
    }
}
