import QtQuick

// The message bottles: orders pay bottles, and the bottles fill the stages.
StageLadderLayout {
    title: "漂流瓶"
    banner: "Activity/banner_bottle"
    accent: "#bfe8ff"
    intro: "完成订单收集漂流瓶，集满就能领取奖励！"
    startName: "bottleStartBtn"
    insName: "bottleRulesBtn"
    insCloseName: "bottleRulesCloseBtn"
    insPageName: "bottleRulesPage"
    countdownName: "bottleCountdown"
    noticeCountdownName: "bottleNoticeCountdown"
    beganName: "bottleBeginPanel"
    noticeName: "bottleNoticePanel"
    progressName: "bottleProgress"
    progressTextName: "bottleProgressText"
    rewardPanelName: "bottleRewardPanel"
    ladderName: "bottleProgressPanel"
    pooledLadder: false
    layoutItems: 8
    figureName: "bottleSpine"
    figureSkeleton: "BottleFigure"
    divider: "Activity/divide_bottle"
    steps: [["Piece/3608", "活动期间的订单会附带漂流瓶"], ["Hud/activity_Bottle", "完成订单，漂流瓶就会收进瓶架"], ["Piece/3601", "集满本阶段的数目，在棋盘上领取奖励"]]
}
