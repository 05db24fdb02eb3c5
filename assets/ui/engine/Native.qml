pragma Singleton
import QtQuick

// What the engine's C++ side lends the layouts. Set once by the host, before any layout is built.
QtObject {
    // Turns tagged text into rich text and tells the design size of a picture.
    property var engine: null
    // Device pixels per design unit, so that pictures are rasterised sharp.
    property real pixelScale: 1
}
