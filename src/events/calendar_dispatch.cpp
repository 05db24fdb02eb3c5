#include "events/calendar_dispatch.h"

#include <fmt/core.h>

#include <optional>

#include "activities/houseboat/houseboat_controller.h"
#include "collections/card_season/card_season_controller.h"
#include "collections/season_pass/season_pass_calls.h"
#include "core/clock/timer_manager.h"
#include "core/config/calendar_windows.h"
#include "core/config/game_config.h"
#include "core/save/game_data.h"
#include "engine/base/calendar.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "events/bake/bake_controller.h"
#include "events/dig/gewl_controller.h"
#include "events/fishing/fish_controller.h"
#include "events/framework/event_modules.h"
#include "events/framework/week_events.h"
#include "events/key_treasure/salt_fish_controller.h"
#include "events/points_ladder/butterfly_controller.h"
#include "events/race/puggsy_controller.h"
#include "online/shop/pay_compensation.h"
#include "town/decoration_events/decoration_events.h"
#include "ui/profile/personl_controller.h"

namespace EventCalendar {
namespace {

constexpr int kCodeOk = 200;
/// The card season opens from this level whatever the configuration says.
constexpr int kCardSeasonUnlockLevel = 5;
constexpr int kFullDropRate = 100;

constexpr const char* kDecorSlot = "MainDecorActivity";
constexpr const char* kWeekSlot = "WeekActivity";

constexpr std::string_view kDig = "DigSandTwo_0";
constexpr std::string_view kRace = "StarTrek_1";
constexpr std::string_view kFishing = "FishActivity_0";
constexpr std::string_view kBake = "BakeActivity_0";
constexpr std::string_view kKeyAndTreasure = "SlatFishActivity_0";
constexpr std::string_view kLadder = "SubjectActivity_5";
constexpr std::string_view kNewCardPrefix = "newCard_";

struct Entry {
  int id = 0;
  std::string code;
  int64_t noticeT = 0;
  int64_t startT = 0;
  int64_t endT = 0;
};

/// The entry, or none when a time cannot be read. A missing notice time means the start.
std::optional<Entry> ReadEntry(const Json& item) {
  const std::optional<int64_t> start = engine::ParseDateTime(item["startTime"].String());
  const std::optional<int64_t> end = engine::ParseDateTime(item["endTime"].String());
  if (!item.IsObject() || !item["code"].IsString() || !start || !end) return std::nullopt;
  Entry entry{.id = item["id"].Int(), .code = item["code"].String(), .noticeT = *start, .startT = *start, .endT = *end};
  if (!item["noticeTime"].IsNull()) {
    const std::optional<int64_t> notice = engine::ParseDateTime(item["noticeTime"].String());
    if (!notice) return std::nullopt;
    entry.noticeT = *notice;
  }
  return entry;
}

/// The number after the code's first "_" ("season_3" gives 3), or none.
std::optional<int> NumberAfterPrefix(const std::string& code, size_t prefixLength) {
  if (code.size() <= prefixLength) return std::nullopt;
  const std::optional<int64_t> number = engine::ParseInt(std::string_view(code).substr(prefixLength));
  if (!number || *number < INT32_MIN || *number > INT32_MAX) return std::nullopt;
  return static_cast<int>(*number);
}

std::optional<int> SecondPart(const std::string& code) {
  const std::vector<std::string> parts = engine::Split(code, '_');
  if (parts.size() < 2) return std::nullopt;
  const std::optional<int64_t> number = engine::ParseInt(parts[1]);
  if (!number || *number < INT32_MIN || *number > INT32_MAX) return std::nullopt;
  return static_cast<int>(*number);
}

void Skip(const Entry& entry, std::string_view why) {
  engine::LogWarning("the calendar's entry {} is left out: {}", entry.code, why);
}

void SetSeason(const Entry& entry, int64_t now) {
  const std::optional<int> code = SecondPart(entry.code);
  if (!code) return Skip(entry, "its season has no number");
  Json table;
  try {
    table = GameConfig::ReadTable(fmt::format("Season/Season_{}", *code));
  } catch (const std::exception& error) {
    return Skip(entry, error.what());
  }
  GameConfig::Season() = {.id = entry.id, .code = *code, .startT = entry.startT, .endT = entry.endT};
  GameConfig::Table().seasonTable = table;
  const Json season = GameData::PlayerData().Ensure("Season");
  const int64_t startDay = engine::LocalMidnight(entry.startT);
  season.Set("startT", startDay);
  season.Set("endT", entry.endT);
  season.Set("day", static_cast<int32_t>(now - startDay) / static_cast<int32_t>(engine::kDay));
  GameData::SavePlayer();
}

void SetCard(const Entry& entry) {
  const std::optional<int> code = SecondPart(entry.code);
  if (!code) return Skip(entry, "its album has no number");
  GameConfig::Card() = {.id = entry.id, .code = *code, .startT = entry.startT, .endT = entry.endT};
}

/// The entries that are announced or running, by the first rule that their code matches.
void HandOutRunning(const Entry& entry, int64_t now) {
  const GameConfig::Values& config = GameConfig::Get();
  const std::string& code = entry.code;
  engine::LogInfo("calendar: {} ({}) from {} to {}", code, entry.id, entry.startT, entry.endT);
  if (code.starts_with("season")) {
    SetSeason(entry, now);
  } else if (code.starts_with("card")) {
    SetCard(entry);
  } else if (code.starts_with(kDecorSlot)) {
    GameConfig::SetActivity(kDecorSlot, {entry.id, entry.code, entry.noticeT, entry.startT, entry.endT});
  } else if (code == kDig) {
    GewlController::InitConfig(entry.startT, entry.endT, config.weekActivityUnlockLevel, config.per_gewl);
  } else if (code == kRace) {
    PuggsyController::InitConfig(entry.startT, entry.endT, config.weekActivityUnlockLevel, config.per_puggsy);
  } else if (code == kLadder || code == kFishing || code == kBake || code == kKeyAndTreasure ||
             code.starts_with(kNewCardPrefix)) {
    // Configured below, in or out of their windows.
  } else {
    GameConfig::SetActivity(kWeekSlot, {entry.id, entry.code, 0, entry.startT, entry.endT});
  }
}

/// The events that settle after their end, and the card season, whatever their windows.
void HandOutAlways(const Entry& entry) {
  const GameConfig::Values& config = GameConfig::Get();
  const std::string& code = entry.code;
  const int level = config.weekActivityUnlockLevel;
  if (code == kFishing) {
    FishController::InitConfig(entry.startT, entry.endT, level, config.per_fish);
  } else if (code == kBake) {
    BakeController::InitConfig(entry.startT, entry.endT, level, config.per_bake);
  } else if (code == kKeyAndTreasure) {
    SaltFishController::InitConfig(entry.startT, entry.endT, level, kFullDropRate);
  } else if (code == kLadder) {
    ButterFlyController::InitConfig(entry.startT, entry.endT, level, kFullDropRate);
  } else if (code.starts_with(kNewCardPrefix)) {
    const std::optional<int> number = NumberAfterPrefix(code, kNewCardPrefix.size());
    if (!number) return Skip(entry, "its card season has no number");
    CardSeasonController::InitConfig(entry.startT, entry.endT, *number - 1, kCardSeasonUnlockLevel, kFullDropRate);
  }
}

/// Ends the saved week event when another one (or none) is due, and starts the calendar's.
void SwitchWeekEvent(int64_t now) {
  if (GameData::PlayerData()["Level"].Int() < GameConfig::Get().weekActivityUnlockLevel) return;
  const Json saved = GameData::PlayerData()["WeekActivity"];
  const bool savedRuns = saved.IsObject() && !saved.Empty();
  const std::string savedCode = saved["code"].String();
  const GameConfig::Activity* slot = GameConfig::FindActivity(kWeekSlot);
  if (slot && slot->startT <= now && now < slot->endT) {
    const std::string code = slot->code;
    if (savedRuns && savedCode != code) UIManager::SetWeekActivity(savedCode, false);
    UIManager::SetWeekActivity(code, true);
  } else if (savedRuns) {
    UIManager::SetWeekActivity(savedCode, false);
  }
}

void AfterTheEntries() {
  engine::Start(TimerManager::Scope(), QVInterface::CreatePayCompensation());
  UIManager::UnLockModuleData(false);
  HouseBoatController::FirstCheckSettle();
  PersonlController::Init();
}

}  // namespace

void OnEventList(const Json& reply) {
  const Json data = reply["data"];
  if (reply["code"].Int() != kCodeOk || !data.IsArray()) {
    engine::LogWarning("no event calendar came (code {}); the events keep their windows", reply["code"].Int());
    AfterTheEntries();
    return;
  }
  const int64_t now = TimerManager::NowT();
  for (const Json& item : data.Items()) {
    const std::optional<Entry> entry = ReadEntry(item);
    if (!entry) {
      engine::LogWarning("the calendar holds an entry whose code or times cannot be read");
      continue;
    }
    if (entry->noticeT <= now && now < entry->endT) HandOutRunning(*entry, now);
    HandOutAlways(*entry);
  }
  UIManager::CheckSeasonActive();
  UIManager::CheckMainDecorActivityActive();
  SwitchWeekEvent(now);
  AfterTheEntries();
}

}  // namespace EventCalendar
