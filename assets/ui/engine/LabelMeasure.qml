import QtQuick

// A balanced label's text laid out on one line, to tell how wide it runs. Loaded by `Label` into itself.
Text {
    readonly property var label: parent ? parent.parent : null

    objectName: "engine.part"
    text: label ? label.richText : ""
    textFormat: label && label.plain ? Text.PlainText : Text.RichText
    font: label ? label.body.font : Qt.font({})
}
