import QtQuick

// A label's outline: its text drawn eight times around it in the outline's colour. Loaded by `Label` into itself.
// The text is laid out once, hidden, and each of the eight copies is a picture of it, drawn again only when the text,
// its font or its size changes: a label's first showing lays out two texts and not nine, and a frame draws one text
// and eight small pictures.
Item {
    id: copies

    readonly property var label: parent ? parent.parent : null
    readonly property string text: label ? label.outlineText : ""
    readonly property int format: label && label.plain ? Text.PlainText : Text.RichText
    readonly property real shift: label ? label.outlineWidth : 0
    readonly property color color: label ? label.outline : "transparent"
    readonly property font font: label ? label.body.font : Qt.font({})
    readonly property int horizontalAlignment: label ? label.body.horizontalAlignment : Text.AlignLeft
    readonly property int verticalAlignment: label ? label.body.verticalAlignment : Text.AlignTop
    readonly property int wrapMode: label ? label.body.wrapMode : Text.NoWrap
    readonly property int elide: label ? label.body.elide : Text.ElideNone
    readonly property real lineHeight: label ? label.body.lineHeight : 1
    readonly property int maximumLineCount: label ? label.body.maximumLineCount : 1000000
    // How far the text runs past the label's edges, and the room around the label for that and the shifted copies.
    readonly property real overX: Math.max(0, first.contentWidth - width)
    readonly property real overY: Math.max(0, first.contentHeight - height)
    readonly property real padX: shift + overX
    readonly property real padY: shift + overY
    // The part of the one text that each copy shows: the label's box, what runs past it, and the letters' overhang.
    readonly property rect shown: Qt.rect(-overX - shift, -overY - shift, width + 2 * (overX + shift), height + 2 * (overY + shift))

    Item {
        x: -copies.padX
        y: -copies.padY
        width: copies.width + 2 * copies.padX
        height: copies.height + 2 * copies.padY
        clip: true

        // Laid out once; only its copies show.
        Text {
            id: first

            x: copies.padX
            y: copies.padY
            width: copies.width
            height: copies.height
            text: copies.text
            textFormat: copies.format
            color: copies.color
            font: copies.font
            horizontalAlignment: copies.horizontalAlignment
            verticalAlignment: copies.verticalAlignment
            wrapMode: copies.wrapMode
            elide: copies.elide
            lineHeight: copies.lineHeight
            maximumLineCount: copies.maximumLineCount
        }

        ShaderEffectSource {
            x: -1 * copies.shift
            y: -1 * copies.shift
            width: copies.shown.width
            height: copies.shown.height
            sourceItem: first
            sourceRect: copies.shown
            hideSource: true
            smooth: false
            textureSize.width: Math.ceil(width * Native.pixelScale)
            textureSize.height: Math.ceil(height * Native.pixelScale)
        }

        ShaderEffectSource {
            x: 0 * copies.shift
            y: -1 * copies.shift
            width: copies.shown.width
            height: copies.shown.height
            sourceItem: first
            sourceRect: copies.shown
            hideSource: true
            smooth: false
            textureSize.width: Math.ceil(width * Native.pixelScale)
            textureSize.height: Math.ceil(height * Native.pixelScale)
        }

        ShaderEffectSource {
            x: 1 * copies.shift
            y: -1 * copies.shift
            width: copies.shown.width
            height: copies.shown.height
            sourceItem: first
            sourceRect: copies.shown
            hideSource: true
            smooth: false
            textureSize.width: Math.ceil(width * Native.pixelScale)
            textureSize.height: Math.ceil(height * Native.pixelScale)
        }

        ShaderEffectSource {
            x: -1 * copies.shift
            y: 0 * copies.shift
            width: copies.shown.width
            height: copies.shown.height
            sourceItem: first
            sourceRect: copies.shown
            hideSource: true
            smooth: false
            textureSize.width: Math.ceil(width * Native.pixelScale)
            textureSize.height: Math.ceil(height * Native.pixelScale)
        }

        ShaderEffectSource {
            x: 1 * copies.shift
            y: 0 * copies.shift
            width: copies.shown.width
            height: copies.shown.height
            sourceItem: first
            sourceRect: copies.shown
            hideSource: true
            smooth: false
            textureSize.width: Math.ceil(width * Native.pixelScale)
            textureSize.height: Math.ceil(height * Native.pixelScale)
        }

        ShaderEffectSource {
            x: -1 * copies.shift
            y: 1 * copies.shift
            width: copies.shown.width
            height: copies.shown.height
            sourceItem: first
            sourceRect: copies.shown
            hideSource: true
            smooth: false
            textureSize.width: Math.ceil(width * Native.pixelScale)
            textureSize.height: Math.ceil(height * Native.pixelScale)
        }

        ShaderEffectSource {
            x: 0 * copies.shift
            y: 1 * copies.shift
            width: copies.shown.width
            height: copies.shown.height
            sourceItem: first
            sourceRect: copies.shown
            hideSource: true
            smooth: false
            textureSize.width: Math.ceil(width * Native.pixelScale)
            textureSize.height: Math.ceil(height * Native.pixelScale)
        }

        ShaderEffectSource {
            x: 1 * copies.shift
            y: 1 * copies.shift
            width: copies.shown.width
            height: copies.shown.height
            sourceItem: first
            sourceRect: copies.shown
            hideSource: true
            smooth: false
            textureSize.width: Math.ceil(width * Native.pixelScale)
            textureSize.height: Math.ceil(height * Native.pixelScale)
        }
    }
}
