pragma Singleton
import QtQuick

// The interface's one palette and its letters, sizes and radii. Every kit part and every window takes its colours and
// measures from here, so that the whole game changes together.
QtObject {
    // ---- Panels and text ----
    readonly property color cream: "#fff3d9"
    readonly property color creamDeep: "#f7e1b8"
    readonly property color creamEdge: "#ecd2a4"
    readonly property color frame: "#f5a94a"
    readonly property color frameLight: "#ffc56c"
    readonly property color frameDark: "#d9822c"
    readonly property color frameShadow: "#66803a12"
    readonly property color text: "#6b4223"
    readonly property color textSoft: "#9b6e48"
    readonly property color white: "#ffffff"
    readonly property color glossTop: "#8cffffff"
    readonly property color glossBottom: "#12ffffff"
    readonly property color dim: "#99201208"
    readonly property color alert: "#f5483b"

    // ---- Cards, slots and chips ----
    readonly property color cardFace: "#fffaf0"
    readonly property color cardEdge: "#f0dcb8"
    readonly property color cardLip: "#e2c596"
    readonly property color cardBlueFace: "#ecf7ff"
    readonly property color cardBlueEdge: "#e3cba0"
    readonly property color cardBlueLip: "#d8bb8c"
    readonly property color disc: "#fde6bd"
    readonly property color discBlue: "#d2ebfb"
    readonly property color chipFace: "#fffdf7"
    readonly property color chipEdge: "#ead3ab"
    readonly property color barTrack: "#8a5a35"
    readonly property color barEdge: "#5e3a1f"
    readonly property color tabIdle: "#f3dcb2"
    readonly property color tabIdleLip: "#dcbd8a"
    // The sunken well behind a scrolling list, and the pointers between the steps of a rules page.
    readonly property color well: "#f6e3bf"
    readonly property color wellEdge: "#e6c999"
    readonly property color arrow: "#ffb340"
    readonly property color arrowEdge: "#d9822c"
    readonly property color shadow: "#33000000"

    // ---- Button tones: green buys or confirms, orange claims, blue informs, red closes ----
    readonly property Tone green: Tone {
        light: "#8fe468"
        face: "#5fcb3f"
        lip: "#3c9a27"
        ink: "#2b7418"
    }
    readonly property Tone orange: Tone {
        light: "#ffcd63"
        face: "#ffa92e"
        lip: "#d97f16"
        ink: "#a85a0a"
    }
    readonly property Tone blue: Tone {
        light: "#8ad6fc"
        face: "#4db6f0"
        lip: "#2a8ccb"
        ink: "#1b679e"
    }
    readonly property Tone red: Tone {
        light: "#ff8a73"
        face: "#f5483b"
        lip: "#c22d21"
        ink: "#951d14"
    }
    // A control that cannot be used now.
    readonly property Tone grey: Tone {
        light: "#dcd6cc"
        face: "#bdb4a8"
        lip: "#918779"
        ink: "#6c645a"
    }
    // The title ribbon.
    readonly property Tone ribbon: Tone {
        light: "#ff9c80"
        face: "#f4735c"
        lip: "#c9503c"
        ink: "#9c3524"
    }
    // A tone by its name, as layouts and the game give it.
    readonly property var tones: ({
            "green": green,
            "orange": orange,
            "blue": blue,
            "red": red,
            "grey": grey,
            "ribbon": ribbon
        })

    // ---- Letters; nothing is drawn smaller than `fontMin` ----
    // Labels are plain unless they say `bold`; captions are bold with a rim `rim` wide.
    readonly property int fontMin: 22
    readonly property int fontSmall: 24
    readonly property int fontBody: 28
    readonly property int fontCaption: 30
    readonly property int fontButton: 34
    readonly property int fontHeading: 32
    readonly property int fontTitle: 44
    readonly property int fontBig: 52

    // ---- Measures, in design pixels (the screen is 750 wide) ----
    readonly property int rim: 3
    readonly property int tapMin: 64
    readonly property int radiusSmall: 12
    readonly property int radius: 20
    readonly property int radiusLarge: 32
    readonly property int radiusFrame: 46
    readonly property int frameWidth: 16
    readonly property int lip: 7
    readonly property int padding: 28
    readonly property int spacing: 16
    readonly property int buttonWidth: 230
    readonly property int buttonHeight: 92
    readonly property int closeSize: 80
    readonly property int ribbonHeight: 92
    readonly property int redDotSize: 28
    readonly property int iconSize: 96
    readonly property int chipHeight: 56
    readonly property int barHeight: 44
    readonly property int tabHeight: 80
    // A rules page's rows: each a step, then a gap that holds the arrow to the next.
    readonly property int rulesRow: 300
    readonly property int rulesGap: 64
    readonly property int rulesPicture: 236
}
