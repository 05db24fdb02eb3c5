import QtQuick
import kit

// The one-day task's widget, its button on the board: the steps done of the day's task and the time left.
ActivityWidget {
    icon: "Hud/one_day"
    barName: "oneDayProgress"
    textName: "oneDayProgressTxt"
    stepName: "oneDayStep"
    accent: "#c9ecff"
    tone: "blue"
    stepped: false
    countdownName: "oneDayCountDown"
}
