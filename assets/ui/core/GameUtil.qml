import QtQuick
import engine
import kit

// The layer of floating tips, fly-in icons and their sparkles, over everything else. Its templates are pooled: each
// copy returns to its template's queue, so every template's name must be its own.
Item {
    anchors.fill: parent

    Item {
        objectName: "collectEffectPanel"
        anchors.fill: parent

        Template {
            objectName: "collectSpine"

            Skeleton {
                width: 120
                height: 120
                skeleton: "Sparkle"
            }
        }
    }
    Item {
        objectName: "collectPanel"
        anchors.fill: parent

        // The generic icon: a picture that may spin through frames, a glow behind it and a count under it.
        Template {
            objectName: "CollectChess"

            Item {
                width: 96
                height: 96

                Picture {
                    objectName: "highlight"
                    anchors.centerIn: parent
                    width: 150
                    height: 150
                    key: "Fx/glow"
                }
                Picture {
                    objectName: "icon"
                    anchors.fill: parent
                }
                Caption {
                    objectName: "num"
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.top: parent.bottom
                    text: "+1"
                    fontSize: Theme.fontMin
                }
            }
        }
        Template {
            objectName: "collectSeasonPoint"

            Picture {
                width: 72
                height: 72
                key: "Icon/season"
            }
        }
    }
    Item {
        objectName: "tipPanel"
        anchors.fill: parent

        Template {
            objectName: "slotTip"

            Rectangle {
                width: Math.max(200, text.implicitWidth + 2 * Theme.padding)
                height: text.implicitHeight + Theme.spacing
                radius: height / 2
                color: "#cc5a3a1e"

                Caption {
                    id: text

                    objectName: "text"
                    anchors.centerIn: parent
                }
            }
        }
    }
}
