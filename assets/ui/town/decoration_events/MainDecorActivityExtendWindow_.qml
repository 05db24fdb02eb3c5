// The offer of two more days.

DecorExtendDialog {
    content: "装扮节已经结束了。\n再玩两天，还可以获得200体力！"
}
