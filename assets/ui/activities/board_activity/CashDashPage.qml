import QtQuick

// The coin dash: every coin earned counts towards the stage.
StageLadderLayout {
    title: "金币冲刺"
    banner: "Activity/banner_cash"
    accent: "#ffe08a"
    intro: "赚取金币，完成阶段就能在棋盘上领取奖励！"
    startName: "cashStartBtn"
    insName: "cashInsBtn"
    insCloseName: "cashInsCloseBtn"
    countdownName: "cashCountdown"
    noticeCountdownName: "cashNoticeCountdown"
    beganName: "cashBegan"
    noticeName: "cashNotBegin"
    progressName: "cashProgress"
    progressTextName: "cashProgressText"
    rewardPanelName: "cashRewardPanel"
    ladderName: "cashProgressPanel"
    markerName: "cashRewardProgress"
    divider: "Activity/divide_cash"
    steps: [["Piece/3600", "完成订单、出售物品，赚到的每一枚金币都算数"], ["Hud/activity_CashDash", "金币攒够本阶段的数目，就能在棋盘上领取"], ["Piece/3601", "一个阶段接一个阶段，奖励越来越丰厚"]]
}
