import QtQuick
import kit

// The one-day task's widget: the steps done of the day's task.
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
