// The weekly and short activities, as the core of the game reaches them.
#pragma once

namespace GameData {

/// One-day task points; pays every step that they complete. The step advances before its reward is granted, since
/// a reward of coins feeds the points again.
void GetOneDayTaskPoint(int value);
/// Coins of the running board activity.
void GetActivityCurrency(int value);
/// Scratch tokens of the lottery event.
void GetLotteryActivityCurrency(int value);
/// Points and dice of the dice board.
void GetMonopolyPoint(int value);
void GetMonopolyCurrency(int value);
/// Floor points of the weekly floor event.
void GetFloorPoint(int value);
/// Hamburger points of the weekly hamburger event.
void GetHamburgerPoint(int value);
/// Treasure-hunt rewards and points.
void GetTreasureHuntCurrency(int value);
/// The serve button of the collect-and-serve activity.
void ActivityNextStep();

}  // namespace GameData

namespace BubblyController {

/// Reloads the Bubbly activity's copy of the player's "Activity" node.
void UpdateSaveData();

}  // namespace BubblyController

namespace UIManager {

/// Runs or ends the one-day task's window.
void CheckOneDayTaskActive();
/// Works out the current board-activity window and its type, and shows its notice or the activity.
void CalculateActivityDate();
/// Ends a board activity whose window has closed, and works out the next.
void CheckActivityActive();
/// The floor event's red dots.
void CheckFloorRedPoint();

}  // namespace UIManager

namespace FloorPage {
/// The loaded floor page unlocks that reward line.
void BuyFloorPack(int line);
}  // namespace FloorPage

namespace TreasureHuntPage {
/// The loaded treasure-hunt window unlocks its pass.
void BuyPassPack();
}  // namespace TreasureHuntPage

namespace ChestActivityPage {
/// The loaded chest-ladder page unlocks its pass.
void BuyPassPack();
}  // namespace ChestActivityPage
