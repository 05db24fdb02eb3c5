// The end of a calendar decoration event, after its settlement.

MonthEventDialog {
    title: "装扮节结束"
    content: "感谢你把小镇装扮得这么漂亮！"
    action: "知道了"
}
