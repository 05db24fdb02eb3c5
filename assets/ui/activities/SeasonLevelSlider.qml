import QtQuick
import kit

// The season's widget in a ranking season: the level reached and its points.
ActivityWidget {
    icon: "Hud/season"
    barName: "seasonProgress"
    textName: "passportProgressTxt"
    stepName: "passportLevel"
    accent: "#e4d4ff"
    tone: "green"
    stepped: true
}
