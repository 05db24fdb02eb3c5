import QtQuick
import kit

// Bingo's widget: the cells done of the card's 25.
ActivityWidget {
    icon: "Hud/bingo"
    barName: "bingoProgress"
    textName: "bingoProgressTxt"
    stepName: "bingoStep"
    accent: "#f6c8f0"
    tone: "red"
    stepped: false
}
