// The season pass, as the rest of the game reaches it.
#pragma once

namespace SeasonPage {

/// The loaded season page unlocks that reward line on every step.
void BuySeasonPack(int line);

}  // namespace SeasonPage

namespace GameData {

/// Season points; in ranking seasons also the total and daily scores, uploaded when asked. Only a running season's
/// node takes them.
void GetSeasonPoint(int point, bool upload);
/// Marks one step's reward of one line claimed and saves; the grant is the caller's.
void ReceiveSeasonReward(int index, int pos);
/// Sets a task slot's count and saves.
void PassportTaskCompleted(int index, int value);
/// One more claim of a task slot, saved.
void SeasonTaskNextStep(int index);

}  // namespace GameData

namespace ChessBoard {

/// Counts earned coins for the season's coin task.
void CoinTaskCompleted(int value);
/// Counts spent gems for the season's gem task.
void GemTaskCompleted(int value);

}  // namespace ChessBoard

namespace UIManager {

/// The season pass's red dots.
void CheckSeasonRedPoint();

/// Opens, shows or settles the season pass after the calendar has set its window.
void CheckSeasonActive();

}  // namespace UIManager
