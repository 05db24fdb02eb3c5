import QtQuick
import kit

// The hamburger exchange's widget: the points held over the tile, and the round's reward button.
ActivityWidget {
    icon: "Hud/hamburger"
    barName: "hamburgProgress"
    textName: "hamburgPoint"
    stepName: "hamburgStep"
    accent: "#ffd0b0"
    tone: "orange"
    stepped: false
    barShown: false

    FloorReward {
        objectName: "hamburgRewardBtn"
    }
}
