import QtQuick

// Text with the game's tags: <color=#rrggbb>, <size=n>, <u>, <sprite=n> and <sprite=Icon/star>, and line breaks.
// The engine turns them into rich text, which sizes inline pictures correctly. Qt's own outline is one pixel wide, so
// a wider one is drawn from shifted copies in the outline's colour.
Item {
    id: root

    property string text
    property real fontSize: 30
    property color color: "#6b4223"
    // Transparent: no outline.
    property color outline: "transparent"
    property real outlineWidth: 2
    property bool bold: false
    property alias horizontalAlignment: shown.horizontalAlignment
    property alias verticalAlignment: shown.verticalAlignment
    property alias wrapMode: shown.wrapMode
    property alias elide: shown.elide
    property alias lineHeight: shown.lineHeight
    property alias maximumLineCount: shown.maximumLineCount
    property alias fontFamily: shown.font.family
    // A text without tags and line breaks needs no rich text, which takes many times the time and memory to lay out.
    readonly property bool plain: Native.engine ? Native.engine.isPlain(text) : false
    readonly property string richText: Native.engine && !plain ? Native.engine.format(text, fontSize, "") : text
    readonly property bool outlined: outline.a > 0 && outlineWidth > 0
    // The same text in the outline's colour, with its pictures left blank.
    readonly property string outlineText: !outlined ? "" : plain || !Native.engine ? text : Native.engine.format(text, fontSize, outline.toString())
    readonly property alias body: shown

    implicitWidth: shown.implicitWidth
    implicitHeight: shown.implicitHeight

    // Loaded only for an outline, so that plain labels stay one text item.
    Loader {
        objectName: "engine.part"
        anchors.fill: parent
        active: root.outlined
        source: "LabelOutline.qml"
    }

    Text {
        id: shown

        objectName: "engine.part"
        anchors.fill: parent
        text: root.richText
        textFormat: root.plain ? Text.PlainText : Text.RichText
        color: root.color
        font.family: "Noto Sans CJK SC"
        font.pixelSize: root.fontSize
        font.bold: root.bold
    }
}
