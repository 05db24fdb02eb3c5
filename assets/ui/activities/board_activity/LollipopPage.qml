import QtQuick

// The lollipops: orders pay lollipops onto the board, and tapping them fills the stages.
StageLadderLayout {
    title: "棒棒糖派对"
    banner: "Activity/banner_lollipop"
    accent: "#ffd0e4"
    intro: "订单会送来棒棒糖，点击棋盘上的棒棒糖来收集！"
    startName: "lollipopStartBtn"
    insName: "lollipopInsBtn"
    insCloseName: "lollipopInsCloseBtn"
    countdownName: "lollipopCountdown"
    progressName: "lollipopProgress"
    progressTextName: "lollipopProgressText"
    rewardPanelName: "lollipopRewardPanel"
    ladderName: "lollipopProgressPanel"
    markerName: "lollipopRewardProgress"
    divider: "Activity/divide_lollipop"
    steps: [["Piece/3500", "活动期间完成订单，会得到棒棒糖"], ["Hud/activity_Lollipop", "点击棋盘上的棒棒糖，收集进度"], ["Piece/3601", "完成阶段后在棋盘上领取奖励，活动结束时棒棒糖会消失"]]
}
