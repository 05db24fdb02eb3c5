import QtQuick
import engine

// White letters in a thick brown rim, for titles on ribbons, banners, buttons and pictures. `text` may hold the label
// tags; `outline` is the rim's colour.
Item {
    id: root

    property alias text: face.text
    property alias fontSize: face.fontSize
    property alias color: face.color
    property alias outline: face.outline
    property alias bold: face.bold
    property alias wrap: face.wrap
    property alias horizontalAlignment: face.horizontalAlignment

    implicitWidth: face.implicitWidth
    implicitHeight: face.implicitHeight

    // The engine's rim is one pixel wide: copies in the rim's colour, pushed out a little each way and once more
    // downwards, make it thick and give the letters a shadow. They are named `rim`, so that a reader of the screen's
    // texts can pass over them.
    CaptionRim {
        face: face
        x: -2
        y: -1
    }
    CaptionRim {
        face: face
        x: 2
        y: -1
    }
    CaptionRim {
        face: face
        x: -2
        y: 2
    }
    CaptionRim {
        face: face
        x: 2
        y: 2
    }
    CaptionRim {
        face: face
        x: 0
        y: 4
    }
    Label {
        id: face

        width: root.width
        height: root.height
        fontSize: Theme.fontCaption
        color: Theme.white
        outline: String(Theme.text)
        horizontalAlignment: Text.AlignHCenter
    }
}
