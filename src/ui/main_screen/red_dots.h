// The red dots of the main screen and the entry buttons that show only while their offer runs. Each check reads the
// save and the tables afresh and sets its dot or button; features call the check of their data right after changing
// it. Before the main screen is set up they do nothing.
#pragma once

namespace UIManager {

// ---- Dots ----

/// The drop-down button's dot: lit while a dot inside the menu is.
void CheckRedPoint();
void CheckGameClubRedPoint();
void CheckShareRedPoint();
/// The shop's free entry, or today's claim of a running monthly card.
void CheckShopRedPoint();
/// The cycle pack's first offer is free.
void CheckCyclePackRedPoint();
/// A piece of a collection chain was reached but not yet looked at.
void CheckIllustratRedPoint();
/// A reached memoir scene or a finished page has its reward waiting.
void CheckMemoirRedPoint();
/// A bought growth fund has a row that the level reaches and that is not claimed.
void CheckFundRedPoint();
/// The story task's price on the town's task button, and its dots while it can be paid.
void CheckTaskRedPoint();
/// Only the price on the town's task button: what the coins cover of it, over the price, and the bottom bar's dot.
/// The town sets it when its button is made, which comes after the main screen's first check.
void ShowTaskPrice();
/// The community button's pulsing badge.
void OnCommunityStateChange(bool isShow);

// ---- Entry buttons ----

/// Whether the monthly card runs and has a day left unclaimed.
bool CheckMonthExistAward();
/// Hides the monthly card once nothing is left to claim.
void UpdateMonthBtnState();
/// The special-order button, while a special step waits to start.
void CheckSpecialActive();
/// The piggy bank's button and its "full" tip.
void CheckBankActive();
/// The triple gift's button, while its window runs.
void CheckTripleGiftActive();
/// The VIP card's button: its look and the count of ad cards.
void RefreshAdCard();

}  // namespace UIManager
