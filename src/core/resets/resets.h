// The renewal of what counts per day and per week: video views, purchases, speed-ups, daily pop-ups, community gifts,
// the shop's free goods and hot sale, the season's daily tasks, the cycle pack's round. Only the main load runs them.
#pragma once

namespace GameData {

/// The week's renewal. Changes the player document without writing it; the daily renewal, which always follows,
/// writes it.
void GetNewWeekData();
/// The day's renewal; writes both documents.
void GetNewDayData();

}  // namespace GameData
