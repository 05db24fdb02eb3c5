// The hour of double points.

MonthEventDialog {
    actionName: "eventMultipleStartBtn"
    title: "积分翻倍"
    content: "接下来的一小时里，\n完成订单获得的贝壳积分翻倍！"
}
