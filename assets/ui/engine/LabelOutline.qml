import QtQuick

// A label's outline: its text drawn eight times around it in the outline's colour. Loaded by `Label` into itself.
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

    Text {
        x: -1 * copies.shift
        y: -1 * copies.shift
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
        x: 0 * copies.shift
        y: -1 * copies.shift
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
        x: 1 * copies.shift
        y: -1 * copies.shift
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
        x: -1 * copies.shift
        y: 0 * copies.shift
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
        x: 1 * copies.shift
        y: 0 * copies.shift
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
        x: -1 * copies.shift
        y: 1 * copies.shift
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
        x: 0 * copies.shift
        y: 1 * copies.shift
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
        x: 1 * copies.shift
        y: 1 * copies.shift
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
