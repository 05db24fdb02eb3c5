import QtQuick

// The balloons: merges set balloons free on the board, and tapping them climbs the stages.
StageLadderLayout {
    title: "气球节"
    banner: "Activity/banner_balloon"
    accent: "#d8f3c8"
    intro: "合成时会飘出气球，点击气球，一路飞向终点！"
    startName: "balloonStartBtn"
    insName: "balloonInsBtn"
    insCloseName: "balloonInsCloseBtn"
    countdownName: "balloonCountdown"
    progressName: "balloonProgress"
    progressTextName: "balloonProgressText"
    ladderName: "balloonScroll"
    pooledLadder: false
    scrolledItems: 11
    scrolledPicture: "Activity/balloon_stop"
    steps: [["Piece/5100", "合成物品时，有机会飘出气球"], ["Hud/activity_Balloon", "点击气球收集，攒够数目就完成一个阶段"], ["Piece/3601", "在棋盘上领取阶段奖励，活动结束时气球会飞走"]]
}
