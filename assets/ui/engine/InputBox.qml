import QtQuick

// A single line of typed text. A tap gives it the keyboard, the system's input method included.
Item {
    id: root

    property alias text: input.text
    property string placeholder
    property real fontSize: 30
    property alias color: input.color
    property color placeholderColor: "#b08a6a"
    property alias maximumLength: input.maximumLength
    property alias horizontalAlignment: input.horizontalAlignment

    implicitWidth: 400
    implicitHeight: 72

    Text {
        objectName: "engine.part"
        anchors.fill: input
        visible: input.text === "" && input.preeditText === ""
        text: root.placeholder
        textFormat: Text.PlainText
        color: root.placeholderColor
        font: input.font
        horizontalAlignment: input.horizontalAlignment
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    TextInput {
        id: input

        objectName: "engine.part"
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        verticalAlignment: TextInput.AlignVCenter
        color: "#6b4223"
        font.family: "Noto Sans CJK SC"
        font.pixelSize: root.fontSize
        clip: true
        selectByMouse: false
    }
}
