import QtQuick
import kit

// Bingo's widget, its button on the board: the cells done of the card's 25 and the week's countdown.
ActivityWidget {
    icon: "Hud/bingo"
    barName: "bingoProgress"
    textName: "bingoProgressTxt"
    stepName: "bingoStep"
    accent: "#f6c8f0"
    tone: "red"
    stepped: false
    countdownName: "bingoCountDown"
}
