// The season pass, as the rest of the game reaches it.
#pragma once

namespace SeasonPage {

/// The loaded season page unlocks that reward line on every step.
void BuySeasonPack(int line);

}  // namespace SeasonPage

namespace GameData {

/// Season points; in ranking seasons also the total and daily scores, uploaded when asked.
void GetSeasonPoint(int point, bool upload);

}  // namespace GameData

namespace UIManager {

/// The season pass's red dots.
void CheckSeasonRedPoint();

/// Opens, shows or settles the season pass after the calendar has set its window.
void CheckSeasonActive();

}  // namespace UIManager
