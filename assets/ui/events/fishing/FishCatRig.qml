import QtQuick
import engine

// The fishing cat's rig: the cat on the pier, its rod, and the line that drops from the rod's tip. The cat's clips
// swing the rod, bob the body and flicker the line.
Item {
    id: rig

    width: 260
    height: 260

    Picture {
        objectName: "body"
        x: 0
        y: 40
        width: 200
        height: 200
        key: "Fish/cat"
    }
    Item {
        objectName: "rod"
        x: 90
        y: 20
        width: 200
        height: 200
        transformOrigin: Item.BottomLeft

        Picture {
            anchors.fill: parent
            key: "Fish/rod"
        }
        Picture {
            objectName: "line"
            x: 150
            y: 20
            width: 50
            height: 250
            key: "Fish/line"
        }
    }
}
