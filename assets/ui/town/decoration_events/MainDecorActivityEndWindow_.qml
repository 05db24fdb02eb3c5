// The end of a calendar decoration event, after its settlement.

DecorEndDialog {
    title: "装扮节结束"
}
