// Saturday evening's double points.

MonthEventDialog {
    actionName: "eventMultipleStartBtn"
    title: "积分翻倍"
    content: "每周六18点到20点，\n完成订单获得的贝壳积分翻倍！"
}
