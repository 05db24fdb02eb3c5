// The season pass's button and its board copy, and its end. The button counts down to the season's end, then for one
// more day while the final choice is open; at the end of a season not yet settled its open pages close, its rewards
// are claimed for the player and its end notice queues.
#include "collections/season_pass/season_pass_entry.h"

#include <fmt/core.h>

#include "board/event_bar.h"
#include "collections/season_pass/season_settlement.h"
#include "collections/season_pass/season_tips.h"
#include "core/clock/timer_manager.h"
#include "core/config/game_config.h"
#include "core/features/feature_registry.h"
#include "core/save/game_data.h"
#include "engine/base/calendar.h"
#include "ui/main_screen/side_entries.h"
#include "ui/pop_manager.h"
#include "ui/window_registry.h"

namespace {

constexpr const char* kSeasonButton = "seasonBtn";

/// Seconds to the season's end, negative past it.
int64_t SecondsLeft() { return GameData::PlayerData()["Season"]["endT"].Long() - TimerManager::NowT(); }

/// The final choice is open for a day after the end of a settled season, unless its second line is owned already.
bool ChoiceOpen(int64_t left) {
  const Json season = GameData::PlayerData()["Season"];
  return season["state"].Int() == 1 && !season["unlock"][1].Bool() && left < 1 && left >= -(engine::kDay - 1);
}

}  // namespace

void SeasonPassEntry::Tick() {
  if (!ui::SideEntryShown(kSeasonButton)) return;
  const int64_t left = SecondsLeft();
  if (left >= 1 || ChoiceOpen(left)) return;
  if (GameData::PlayerData()["Season"]["state"].Int() != 0) {
    ui::ShowSideEntry(kSeasonButton, false);
    return;
  }
  const int code = GameConfig::Season().code;
  ui::ShowSideEntryBoardCopy(kSeasonButton, false);
  EventBar::ShowWidget(SeasonTips::kSeasonLevelWidget, false);
  // Only what is on screen is closed: a hidden season page that closed would resume the queue over the window that
  // is shown.
  for (const std::string& page : {fmt::format("SeasonPage_{}", code), fmt::format("SeasonUnlockPage_{}", code),
                                  fmt::format("SeasonCompletePage_{}", code), std::string("SeasonPointPage")}) {
    UIManager::CloseIfOpen(page);
  }
  GameData::ReceiveAllSeasonReward();
  PopManager::PopWindow(fmt::format("SeasonNoticePage_{}", code), {false});
}

SHELLBAY_SIDE_ENTRY(SeasonPass,
                    {
                        .name = kSeasonButton,
                        .countdownName = "passportCountDown",
                        .icon = "Hud/season",
                        .order = 30,
                        .boardName = kSeasonButton,
                        .boardCountdownName = "seasonCountdown",
                        .endTime =
                            [] {
                              const int64_t endT = GameData::PlayerData()["Season"]["endT"].Long();
                              const int64_t left = SecondsLeft();
                              if (left >= 1) return endT;
                              return ChoiceOpen(left) ? endT + engine::kDay : int64_t{0};
                            },
                        .onTap =
                            [] {
                              if (SecondsLeft() > 0) {
                                PopManager::PopWindow(fmt::format("SeasonPage_{}", GameConfig::Season().code));
                              } else if (ChoiceOpen(SecondsLeft())) {
                                PopManager::PopWindow("SeasonFinalChoicePage");
                              }
                            },
                    });
