import QtQuick

// A picture by key, rasterised at the size it is shown. The software renderer has no shaders, so the tint and the
// grey are baked into the pixels; only the tint's alpha is an opacity.
Item {
    id: root

    property string key
    property color tint: "white"
    property bool grey: false
    // The share that is drawn, 0 to 1.
    property real fill: 1
    // Where the drawn share grows from: "left", "right", "bottom", "top", or "radial" (clockwise from the top).
    property string fillMode: "left"
    // Off: the picture is not drawn, but the children are.
    property bool drawn: true
    // On: only the part that holds anything is drawn, once the picture is ready, for pictures that cover much of the
    // screen many at a time: the software renderer smooths every pixel of a scaled picture, the clear ones too.
    property bool trimmed: false
    // Off for a picture drawn at the size it shows, which needs no smoothing at rest.
    property alias smoothed: image.smooth
    readonly property size designSize: Native.engine && key !== "" ? Native.engine.pictureSize(key) : Qt.size(0, 0)
    readonly property bool clipped: fillMode !== "radial" && fill < 1
    readonly property real shownFill: Math.max(0, Math.min(1, fill))
    readonly property bool trims: trimmed && !clipped && shownFill >= 1
    readonly property rect content: trims && image.status === Image.Ready ? Native.engine.pictureContent(key, image.sourceSize) : Qt.rect(0, 0, 1, 1)

    implicitWidth: designSize.width
    implicitHeight: designSize.height

    Item {
        id: shownPart

        objectName: "engine.part"
        visible: root.drawn && root.key !== "" && root.shownFill > 0
        clip: root.clipped || root.trims
        x: root.trims ? root.width * root.content.x : root.fillMode === "right" ? root.width * (1 - shownPart.share) : 0
        y: root.trims ? root.height * root.content.y : root.fillMode === "bottom" ? root.height * (1 - shownPart.share) : 0
        width: root.trims ? root.width * root.content.width : root.fillMode === "left" || root.fillMode === "right" ? root.width * share : root.width
        height: root.trims ? root.height * root.content.height : root.fillMode === "top" || root.fillMode === "bottom" ? root.height * share : root.height

        readonly property real share: root.clipped ? root.shownFill : 1

        Image {
            id: image

            x: -shownPart.x
            y: -shownPart.y
            width: root.width
            height: root.height
            opacity: root.tint.a
            smooth: true
            sourceSize.width: Math.ceil(root.width * Native.pixelScale)
            sourceSize.height: Math.ceil(root.height * Native.pixelScale)
            // A hidden picture is drawn only once it shows: most of a screen's pictures wait on a state to appear. A
            // layout being built is not in the window yet, and its pictures wait until they are.
            source: root.key === "" || !shownPart.visible || root.Window.window === null ? "" : "image://picture/" + root.key + "?tint=" + Qt.rgba(root.tint.r, root.tint.g, root.tint.b, 1).toString().slice(1) + (root.grey ? "&grey=1" : "") + (root.fillMode === "radial" && root.shownFill < 1 ? "&radial=" + Math.round(root.shownFill * 360) : "")
        }
    }
}
