import QtQuick
import engine
import kit

// The town map: the world layer with the ground, the story days' pieces, the decoration slots, the specials and the
// community pieces, the scenery, the people and the task button above the current task's character. The map builds
// its pieces into the panels; the days' containers go between `sceneryPanel` and `characterPanel`.
Item {
    anchors.fill: parent

    // The sky over the far side of the bay, where the ground meets it; hidden while the ground covers the screen.
    Rectangle {
        objectName: "sky"
        anchors.fill: parent

        gradient: Gradient {
            GradientStop {
                position: 0
                color: "#8fd3f5"
            }
            GradientStop {
                position: 0.5
                color: "#d8f1fb"
            }
        }
    }
    WorldLayer {
        objectName: "mapPanel"
        anchors.fill: parent

        // What stands still in the town: the ground, the scenery and the built pieces. While the camera rests it is
        // drawn once into a picture of its own and shown from it, so that a frame of the resting town, or of the town
        // under a window, draws it again only when something in it changes.
        Item {
            objectName: "stillParts"

            property bool cached: false

            anchors.fill: parent
            layer.enabled: cached

            Item {
                objectName: "Ground"
                anchors.fill: parent
            }
            Item {
                objectName: "sceneryPanel"
                anchors.fill: parent
            }
            Item {
                objectName: "eventPanel"
                anchors.fill: parent
            }
            Item {
                objectName: "weekActivityPanel"
                anchors.fill: parent
            }
            Item {
                objectName: "specialPanel"
                anchors.fill: parent
            }
            Item {
                objectName: "communityPanel"
                anchors.fill: parent
            }
        }
        Item {
            objectName: "characterPanel"
            anchors.fill: parent

            // The story task's button above its person: a hammer and what the coins cover of the task's price.
            TapArea {
                id: taskBtn

                objectName: "taskBtn"
                width: 196
                height: 72
                visible: false

                Rectangle {
                    anchors.fill: parent
                    radius: height / 2
                    color: Theme.cream
                    border.color: Theme.white
                    border.width: 4
                }
                Picture {
                    x: -6
                    anchors.verticalCenter: parent.verticalCenter
                    width: 84
                    height: 84
                    key: "Town/taskMark"
                }
                Label {
                    x: 80
                    width: parent.width - 92
                    anchors.verticalCenter: parent.verticalCenter
                    horizontalAlignment: Text.AlignHCenter
                    text: taskBtn.text
                    fontSize: Theme.fontBody
                    bold: true
                    color: Theme.text
                }
                RedDot {
                    visible: false
                }
            }
        }
        Item {
            objectName: "spinePanel"
            anchors.fill: parent
        }
    }
}
