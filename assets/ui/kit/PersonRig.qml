import QtQuick
import engine

// One of the town's people, built from the parts of their picture recipes ("Person/Mira/head" and the like) so that
// clips can move them: `person` picks the look (skin, hair, clothes) from the people table and `mood` the face. A
// skeleton uses it as its layout ("layout": "PersonRig", "set": {"person": "Mira"}), and a clip may switch the face
// with a "root.mood" track. Its size is the figure's design size, 200 x 300, with the feet at the bottom edge.
Item {
    id: root

    property string person: "Mira"
    // smile, talk, happy, calm, surprise or sad.
    property string mood: "smile"
    // Multiplies every part's colours; a skeleton's tint arrives here.
    property color tint: "white"
    readonly property string parts: "Person/" + root.person + "/"

    implicitWidth: 200
    implicitHeight: 300
    transformOrigin: Item.Bottom

    // The hair behind the head moves with the head.
    Picture {
        objectName: "hair"
        x: head.x
        y: head.y
        width: 200
        height: 200
        rotation: head.rotation
        scale: head.scale
        transformOrigin: Item.Bottom
        key: root.parts + "hair"
        tint: root.tint
    }
    Picture {
        objectName: "legL"
        x: 64
        y: 216
        width: 40
        height: 70
        transformOrigin: Item.Top
        key: root.parts + "leg"
        tint: root.tint
    }
    // The right side is the left one mirrored inside its part, so that clips can turn and move it like any other.
    Item {
        objectName: "legR"
        x: 96
        y: 216
        width: 40
        height: 70
        transformOrigin: Item.Top

        Picture {
            anchors.fill: parent
            key: root.parts + "leg"
            tint: root.tint

            transform: Scale {
                origin.x: 20
                xScale: -1
            }
        }
    }
    Picture {
        objectName: "armL"
        x: 46
        y: 146
        width: 44
        height: 76
        transformOrigin: Item.TopRight
        key: root.parts + "arm"
        tint: root.tint
    }
    Item {
        objectName: "armR"
        x: 110
        y: 146
        width: 44
        height: 76
        transformOrigin: Item.TopLeft

        Picture {
            anchors.fill: parent
            key: root.parts + "arm"
            tint: root.tint

            transform: Scale {
                origin.x: 22
                xScale: -1
            }
        }
    }
    Picture {
        objectName: "torso"
        x: 50
        y: 140
        width: 100
        height: 120
        transformOrigin: Item.Bottom
        key: root.parts + "torso"
        tint: root.tint
    }
    Picture {
        id: head

        objectName: "head"
        x: 0
        y: 0
        width: 200
        height: 200
        transformOrigin: Item.Bottom
        key: root.parts + "head"
        tint: root.tint

        Picture {
            objectName: "face"
            x: 52
            y: 70
            width: 100
            height: 80
            key: "Face/" + root.mood
            tint: root.tint
        }
    }
}
