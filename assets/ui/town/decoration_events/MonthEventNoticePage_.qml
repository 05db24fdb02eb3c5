// The start of a monthly cycle.

MonthEventDialog {
    actionName: "eventNoticeStartBtn"
    title: "海滨装扮季"
    content: "装扮季开始啦！\n完成订单可以获得贝壳积分，用积分为小镇换上十二件新装饰。"
}
