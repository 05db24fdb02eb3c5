import QtQuick
import kit

// The chest ladder's widget: the points towards the next key of fifty.
ActivityWidget {
    icon: "Hud/chest_ladder"
    barName: "chestActivityProgress"
    textName: "chestActivityProgressTxt"
    stepName: "chestActivityStep"
    accent: "#f5c6a0"
    tone: "orange"
    stepped: false
}
