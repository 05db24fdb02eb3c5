import QtQuick

// Text with the game's tags: <color=#rrggbb>, <size=n>, <u>, <sprite=n> and <sprite=Icon/star>, and line breaks.
// The engine turns them into rich text, which sizes inline pictures correctly. Qt's own outline is one pixel wide, so
// a wider one is drawn from shifted copies in the outline's colour. A wrapped label may ask for `balanced` lines: it is
// then laid out narrower when its last line would be left with a character or two, so that its lines come out even.
Item {
    id: root

    property string text
    property real fontSize: 30
    property color color: "#6b4223"
    // Transparent: no outline.
    property color outline: "transparent"
    property real outlineWidth: 2
    property bool bold: false
    property bool balanced: false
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
    readonly property bool outlined: outline.a > 0 && outlineWidth > 0 && text !== ""
    // The same text in the outline's colour, with its pictures left blank.
    readonly property string outlineText: !outlined ? "" : plain || !Native.engine ? text : Native.engine.format(text, fontSize, outline.toString())
    readonly property alias body: shown
    // The text's width on one line, measured only for a balanced label.
    readonly property real lineWidth: measure.item ? measure.implicitWidth : 0
    // About how many lines it wraps to.
    readonly property int wrappedLines: width > 0 ? Math.ceil(lineWidth / width) : 1
    // When the last line would hold less than a quarter of the width: how much narrower than the label even lines
    // are, one character kept spare for the line-break rules.
    readonly property real balanceInset: wrappedLines > 1 && lineWidth - (wrappedLines - 1) * width < width / 4 ? Math.max(0, width - lineWidth / wrappedLines - fontSize) : 0
    readonly property real balanceLeft: shown.horizontalAlignment === Text.AlignHCenter ? balanceInset / 2 : shown.horizontalAlignment === Text.AlignRight ? balanceInset : 0

    implicitWidth: shown.implicitWidth
    implicitHeight: shown.implicitHeight

    // The outline is built when the label first shows, and kept: many labels wait hidden on a state that never
    // comes, and a layout being built is not in the window yet.
    readonly property bool showing: visible && Window.window !== null
    property bool shownOnce: false

    onShowingChanged: {
        if (showing)
            shownOnce = true;
    }

    // A plain text on one line has its outline drawn as one picture; tagged and wrapped texts by eight copies of it.
    readonly property bool outlineDrawnOnce: plain && shown.lineCount === 1 && shown.elide === Text.ElideNone && shown.lineHeight === 1

    // Loaded only for an outline, so that plain labels stay one text item.
    Loader {
        objectName: "engine.part"
        x: root.balanceLeft
        width: root.width - root.balanceInset
        height: root.height
        active: root.outlined && (root.showing || root.shownOnce)
        source: root.outlineDrawnOnce ? "LabelOutlinePicture.qml" : "LabelOutline.qml"
    }

    // Made only for a balanced label of one paragraph, so that others are one text item.
    Loader {
        id: measure

        objectName: "engine.part"
        visible: false
        active: root.balanced && root.wrapMode !== Text.NoWrap && root.text.indexOf("\n") < 0

        source: active ? "LabelMeasure.qml" : ""
    }

    Text {
        id: shown

        objectName: "engine.part"
        x: root.balanceLeft
        width: root.width - root.balanceInset
        height: root.height
        text: root.richText
        textFormat: root.plain ? Text.PlainText : Text.RichText
        color: root.color
        font.family: "Noto Sans CJK SC"
        font.pixelSize: root.fontSize
        font.bold: root.bold
    }
}
