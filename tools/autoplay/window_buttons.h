// The buttons that the fair player tries on a window, best first.
#pragma once

namespace autoplay {

/// What starts or moves on a feature's page, after the feature's own taps and before the shared buttons.
inline constexpr const char* kFeatureButtons[] = {"noticeStartBtn", "startBtn", "btn_start", "receiveBtn", "claimBtn"};

// The order carries meaning, because a window can show several of these at once. The claiming and
// reward buttons stand before closeBtn and adCloseBtn, so that a reward on offer is taken before
// the window is shut; with closeBtn moved to the front, a window that shows both would be closed
// first. ScreenView::Find matches a whole last part of a path, so receiveBtn does not cover
// storyReceiveBtn, and each needs its own entry. A new button belongs before the closing ones
// unless it closes the window too.
inline constexpr const char* kWindowButtons[] = {"skipBtn",
                                                 "continueBtn",
                                                 "nextBtn",
                                                 "storyReceiveBtn",
                                                 "claimBtn",
                                                 "receiveBtn",
                                                 "rewardBtn",
                                                 "allRewardBtn",
                                                 "levelStartBtn",
                                                 "taskStartBtn",
                                                 "confirmBtn",
                                                 "selectConfirmBtn",
                                                 "privacyConfirmBtn",
                                                 "updateConfirmBtn",
                                                 "specialStartBtn",
                                                 "specialConfirmBtn",
                                                 "specialRewardStartPage",
                                                 "step1Btn",
                                                 "step2Btn",
                                                 "step3Btn",
                                                 "watchBtn",
                                                 "closeBtn",
                                                 "adCloseBtn"};

}  // namespace autoplay
