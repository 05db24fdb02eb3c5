// The season pass among the registered features: its window from the calendar's "season_N" entry and its look after
// every calendar, its two paid reward lines and the final choice in the grant and the shop, and its renewal at the
// start of each day.
#include <fmt/core.h>

#include <optional>
#include <string>

#include "collections/season_pass/season_pass_calls.h"
#include "collections/season_pass/season_pass_entry.h"
#include "collections/season_pass/season_rules.h"
#include "core/config/game_config.h"
#include "core/features/calendar_codes.h"
#include "core/features/feature_registry.h"
#include "core/feedback/game_util.h"
#include "core/goods/goods_catalogue.h"
#include "core/goods/goods_ids.h"
#include "core/rewards/add_reward.h"
#include "core/rewards/reward_ids.h"
#include "core/save/game_data.h"
#include "core/tables/packaged_tables.h"
#include "engine/base/calendar.h"
#include "engine/base/log.h"
#include "engine/base/run_state.h"
#include "engine/base/text.h"
#include "ui/main_screen/main_scene.h"
#include "ui/main_screen/side_entries.h"
#include "ui/ui_manager.h"
#include "ui/window_registry.h"

namespace {

/// Tasks 0 to 2 (the day's, the gems' and the final one) are the day's; task 3, the merge count, runs over the season.
constexpr int kDailyTasks = 3;
/// Renewed first of the features; its end is looked at after the activities' and decoration events' seconds.
constexpr int kRank = 100;

void RenewSeason() {
  const Json player = GameData::PlayerData();
  if (player["Level"].Int() < GameConfig::Get().specialUnlockLevel) return;
  const Json season = player.Ensure("Season");
  if (season.Has("task")) {
    const Json tasks = season["task"];
    for (int i = 0; i < kDailyTasks && i < tasks.Size(); ++i) tasks.Set(i, Json::Object({{"value", 0}, {"step", 0}}));
  }
  // A ranking season's daily score, and yesterday's rank reward, which its next trigger asks for anew.
  if (season.Has("daily")) {
    season.Set("daily", 0);
    season.Set("rankReward", false);
  }
  season.Set("notice", false);
}

/// The calendar's answers of this run: the node's "day" is the one of the run's first answer, or of the node's making
/// in this run, so that an answer after midnight, with no daily renewal before it, does not turn today's tasks into
/// another day's.
struct CalendarSeen {
  bool dayWritten = false;
};

void AfterSeasonEntries() {
  UIManager::CheckSeasonActive();
  // Whatever node stands now took its day from this answer or was made with today's: later answers keep it.
  engine::RunState<CalendarSeen>().dayWritten = true;
}

void SetSeason(const features::CalendarEntry& entry, int64_t now) {
  const std::optional<int> code = features::CodeNumber(entry.code);
  if (!code) return engine::LogWarning("the calendar's entry {} is left out: its season has no number", entry.code);
  // A season that is only announced never takes the place of one that runs.
  const GameConfig::SeasonWindow& current = GameConfig::Season();
  if (now < entry.startT && current.id != entry.id && current.startT <= now && now < current.endT) return;
  Json table;
  try {
    table = GameConfig::ReadTable(fmt::format("Season/Season_{}", *code));
  } catch (const std::exception& error) {
    return engine::LogWarning("the calendar's entry {} is left out: {}", entry.code, error.what());
  }
  GameConfig::Season() = {.id = entry.id, .code = *code, .startT = entry.startT, .endT = entry.endT};
  GameConfig::Table().seasonTable = table;
  // Only the node of this very entry takes its times: another season's node, or an earlier edition of this code, keeps
  // its own end and day of grace, to be settled as an ended season.
  const Json season = GameData::PlayerData().Ensure("Season");
  if (!SeasonRules::OfEntry(season, GameConfig::Season())) return;
  season.Set("id", entry.id);
  const int64_t startDay = engine::LocalMidnight(entry.startT);
  season.Set("startT", startDay);
  season.Set("endT", entry.endT);
  if (!engine::RunState<CalendarSeen>().dayWritten) {
    season.Set("day", static_cast<int32_t>(now - startDay) / static_cast<int32_t>(engine::kDay));
  }
  GameData::SavePlayer();
}

void UnlockLine(int id, int line) {
  const Json season = GameData::PlayerData()["Season"];
  const Json unlock = season["unlock"];
  if (!unlock.IsArray() || line >= unlock.Size()) {
    return engine::LogWarning("the reward {} has no effect: no season pass is saved", id);
  }
  const bool wasOpen = unlock[line].Bool();
  unlock.Set(line, true);
  // A line that arrives after its season was settled (a purchase delivered late) pays its reached steps at once, as
  // the settlement would have.
  if (!wasOpen && season["state"].Int() == 1) {
    const Json table = SeasonRules::TableOf(season);
    const Json rewards = table.IsObject() ? SeasonRules::TakeUnclaimed(season, table, line + 1) : Json::Array();
    GameData::SavePlayer();
    if (!rewards.Empty()) GameData::AddReward(rewards, "", GameData::kGrantSource);
  }
  GameData::SavePlayer();
  const std::string code = std::to_string(GameConfig::Season().code);
  UIManager::CloseIfOpen("SeasonUnlockPage_" + code);
  if (UIManager::FindWindow("SeasonPage_" + code)) SeasonPage::BuySeasonPack(line);
  UIManager::RefreshWindow("ShopPage");
  UIManager::CheckSeasonRedPoint();
}

/// The second paid line of every step reached, once the season is over.
void DeliverSeasonFinalChoice() {
  const Json season = GameData::PlayerData()["Season"];
  const Json table = SeasonRules::TableOf(season);
  if (!table.IsObject()) {
    engine::LogError("the season's final choice cannot be delivered: the saved season \"{}\" has no table",
                     season["code"].String());
    return;
  }
  season.Ensure("unlock", Json::Array({false, false})).Set(1, true);
  // Only the steps whose second line is still unpaid: a line claimed in the season, or paid already, pays nothing.
  const Json rewards = SeasonRules::TakeUnclaimed(season, table, 2);
  GameData::SavePlayer();
  if (ui::SceneBuilt()) ui::ShowSideEntry("seasonBtn", false);
  if (!rewards.Empty()) GameData::AddReward(rewards, "", GameData::kGrantSource);
  const engine::Node board = UIManager::HudParts().cookArea;
  GameUtil::ShowTip("奖励已放入棋盘储物栏", board ? board.WorldPosition() : engine::kScreenSize / 2,
                    GameUtil::kTipFontSize);
  UIManager::CloseIfOpen("SeasonFinalChoicePage");
}

}  // namespace

SHELLBAY_FEATURE(
    SeasonPass,
    {
        .rank = kRank,
        .calendar = {{.code = "season", .prefix = true, .inWindow = SetSeason}},
        .afterEntries = AfterSeasonEntries,
        .registerGoods =
            [] {
              GameConfig::AddTokenGoods(GoodsId::kSeasonLine0, RewardId::kSeasonLine0);
              GameConfig::AddTokenGoods(GoodsId::kSeasonLine1, RewardId::kSeasonLine1);
              GameConfig::AddGoods(GoodsId::kSeasonFinalChoice,
                                   {GameConfig::ListedPrice(GoodsId::kSeasonFinalChoice), DeliverSeasonFinalChoice});
            },
        .rewards = {{RewardId::kSeasonLine0, RewardId::kSeasonLine0, [](int id, int, int) { UnlockLine(id, 0); }},
                    {RewardId::kSeasonLine1, RewardId::kSeasonLine1, [](int id, int, int) { UnlockLine(id, 1); }}},
        .dailyReset = RenewSeason,
        .tick = SeasonPassEntry::Tick,
    });
