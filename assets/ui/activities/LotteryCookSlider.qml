import QtQuick
import kit

// The scratch lottery's widget: the scratch tokens held, over the lottery's picture.
ActivityWidget {
    icon: "Hud/lottery"
    barName: "lotteryActivityBar"
    textName: "lotteryActivityPoint"
    stepName: "lotteryActivityStep"
    accent: "#d6f5d0"
    tone: "green"
    stepped: false
    barShown: false
}
