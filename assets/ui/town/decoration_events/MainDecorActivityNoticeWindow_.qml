// A calendar decoration event opens.

MonthEventDialog {
    title: "小镇装扮节"
    content: "装扮节开始啦！\n完成订单收集贝壳积分，一步步为小镇换上新装饰。"
}
