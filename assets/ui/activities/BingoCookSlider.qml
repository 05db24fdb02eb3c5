import QtQuick
import kit

// Bingo's widget: the cells done of the card's 25.
ActivityWidget {
    icon: "Hud/bingo"
    barName: "bingoProgress"
    textName: "bingoProgressTxt"
    stepName: "bingoStep"
    stepped: false
}
