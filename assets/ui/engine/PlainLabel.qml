import QtQuick

// A short text shown as it stands, one line without tags or outline, such as a count: one text item where a label is
// several, for the parts that stand on many buttons and mostly show nothing. The game reads and writes it as a label.
Text {
    property real fontSize: 30
    property bool bold: false

    textFormat: Text.PlainText
    color: "#6b4223"
    font.family: "Noto Sans CJK SC"
    font.pixelSize: fontSize
    font.bold: bold
}
