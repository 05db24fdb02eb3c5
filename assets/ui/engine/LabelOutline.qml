import QtQuick

// A label's outline: its text drawn eight times around it in the outline's colour. Loaded by `Label` into itself.
// The eight copies are kept as one picture, drawn again only when the text, its font or its size changes, so that a
// shown label costs one text and one picture a frame, not nine texts.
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
    // Room around the label for the shifted copies and for text that runs past the label's edges.
    readonly property real padX: shift + Math.max(0, first.contentWidth - width)
    readonly property real padY: shift + Math.max(0, first.contentHeight - height)

    Item {
        x: -copies.padX
        y: -copies.padY
        width: copies.width + 2 * copies.padX
        height: copies.height + 2 * copies.padY
        layer.enabled: copies.text !== ""
        layer.smooth: true
        // At the screen's own pixels, so that the picture stays as sharp as the text it stands for.
        layer.textureSize.width: Math.ceil(width * Native.pixelScale)
        layer.textureSize.height: Math.ceil(height * Native.pixelScale)

        Text {
            id: first

            x: copies.padX + -1 * copies.shift
            y: copies.padY + -1 * copies.shift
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

        Text {
            x: copies.padX + 0 * copies.shift
            y: copies.padY + -1 * copies.shift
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

        Text {
            x: copies.padX + 1 * copies.shift
            y: copies.padY + -1 * copies.shift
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

        Text {
            x: copies.padX + -1 * copies.shift
            y: copies.padY + 0 * copies.shift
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

        Text {
            x: copies.padX + 1 * copies.shift
            y: copies.padY + 0 * copies.shift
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

        Text {
            x: copies.padX + -1 * copies.shift
            y: copies.padY + 1 * copies.shift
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

        Text {
            x: copies.padX + 0 * copies.shift
            y: copies.padY + 1 * copies.shift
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

        Text {
            x: copies.padX + 1 * copies.shift
            y: copies.padY + 1 * copies.shift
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
    }
}
