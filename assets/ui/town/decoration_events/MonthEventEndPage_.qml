// The end of a cycle: the points left over come back as gems.

MonthEventDialog {
    title: "装扮季结束"
    content: "感谢你把小镇装扮得这么漂亮！"
    action: "领取"
}
