import QtQuick
import kit

// The treasure hunt's widget: the pass step reached and its points.
ActivityWidget {
    icon: "Hud/treasure_hunt_0"
    barName: "treasureHuntProgress"
    textName: "treasureHuntProgressTxt"
    stepName: "treasureHuntRank"
    accent: "#ffe2a8"
    tone: "orange"
    stepped: true
}
