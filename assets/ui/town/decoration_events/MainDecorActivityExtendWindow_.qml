// The offer of two more days.

MonthEventDialog {
    title: "延长活动"
    content: "装扮节已经结束了。\n再玩两天，还可以获得200体力！"
    action: "<sprite=0>500 延长2天"
    actionTone: "green"
}
