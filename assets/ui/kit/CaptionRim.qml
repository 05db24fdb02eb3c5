import QtQuick
import engine

// One copy of a caption's letters in its rim's colour, pushed a little aside (see Caption).
Label {
    required property Label face

    objectName: "rim"
    width: face.width
    height: face.height
    text: face.text
    fontSize: face.fontSize
    bold: face.bold
    color: face.outline
    outline: face.outline
    horizontalAlignment: face.horizontalAlignment
    wrap: face.wrap
}
