import QtQuick

// The outline of a label of one plain line: the same eight copies of its text as `LabelOutline` draws, laid out once
// and drawn in C++ into one picture at the screen's own pixels. Loaded by `Label` into itself.
Item {
    id: outline

    readonly property var label: parent ? parent.parent : null
    readonly property real shift: label ? label.outlineWidth : 0
    // Room around the label for the shifted copies and for text that runs past the label's edges.
    readonly property real padX: shift + Math.max(0, (label ? label.body.contentWidth : 0) - width)
    readonly property real padY: shift + Math.max(0, (label ? label.body.contentHeight : 0) - height)

    Image {
        objectName: "engine.part"
        x: -outline.padX
        y: -outline.padY
        width: outline.width + 2 * outline.padX
        height: outline.height + 2 * outline.padY
        smooth: true
        source: outline.label && Native.engine && outline.width > 0 && outline.height > 0 ? Native.engine.outlineSource(outline.label.outlineText, outline.label.body.font, outline.label.outline, outline.shift, Qt.size(outline.width, outline.height), Qt.point(outline.padX, outline.padY), outline.label.body.horizontalAlignment, outline.label.body.verticalAlignment, Native.pixelScale) : ""
    }
}
