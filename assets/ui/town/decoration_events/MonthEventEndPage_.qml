// The end of a cycle: the points left over come back as gems.

DecorEndDialog {
    title: "装扮季结束"
}
