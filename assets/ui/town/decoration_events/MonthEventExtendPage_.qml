// The offer to play two more days after the cycle's end.

DecorExtendDialog {
    content: "装扮季已经结束了。\n再玩两天，还可以获得200体力！"
}
