import QtQuick
import engine

// Bold white letters in a thick rim, brown unless the part beneath asks for its own shade: for titles on ribbons,
// banners, buttons and pictures. `text` may hold the label tags.
Label {
    fontSize: Theme.fontCaption
    bold: true
    color: Theme.white
    outline: Theme.text
    outlineWidth: Theme.rim
}
