// The offer to play two more days after the cycle's end.

MonthEventDialog {
    title: "延长活动"
    content: "装扮季已经结束了。\n再玩两天，还可以获得200体力！"
    action: "<sprite=0>500 延长2天"
    actionTone: "green"
}
