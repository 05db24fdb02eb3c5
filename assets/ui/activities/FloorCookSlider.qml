import QtQuick
import kit

// The floor tower's widget: the floor reached, its points and the round's reward button.
ActivityWidget {
    icon: "Hud/floor"
    barName: "floorProgress"
    textName: "floorProgressTxt"
    stepName: "floorRank"
    accent: "#cfdcff"
    tone: "blue"
    stepped: true

    FloorReward {
        objectName: "floorRewardBtn"
    }
}
