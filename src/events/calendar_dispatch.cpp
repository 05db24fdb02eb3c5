#include "events/calendar_dispatch.h"

#include <optional>

#include "core/clock/timer_manager.h"
#include "core/config/calendar_windows.h"
#include "core/config/game_config.h"
#include "core/features/feature_registry.h"
#include "core/save/game_data.h"
#include "engine/base/calendar.h"
#include "engine/base/log.h"
#include "events/framework/event_modules.h"
#include "online/shop/pay_compensation.h"
#include "ui/profile/personl_controller.h"

namespace EventCalendar {
namespace {

constexpr int kCodeOk = 200;

using features::CalendarEntry;

/// The entry, or none when a time cannot be read. A missing notice time means the start.
std::optional<CalendarEntry> ReadEntry(const Json& item) {
  const std::optional<int64_t> start = engine::ParseDateTime(item["startTime"].String());
  const std::optional<int64_t> end = engine::ParseDateTime(item["endTime"].String());
  if (!item.IsObject() || !item["code"].IsString() || !start || !end) return std::nullopt;
  CalendarEntry entry{
      .id = item["id"].Int(), .code = item["code"].String(), .noticeT = *start, .startT = *start, .endT = *end};
  if (!item["noticeTime"].IsNull()) {
    const std::optional<int64_t> notice = engine::ParseDateTime(item["noticeTime"].String());
    if (!notice) return std::nullopt;
    entry.noticeT = *notice;
  }
  return entry;
}

/// An announced or running entry goes to the first rule that claims its code; one that none claims is the week's.
void HandOutRunning(const CalendarEntry& entry, int64_t now) {
  engine::LogInfo("calendar: {} ({}) from {} to {}", entry.code, entry.id, entry.startT, entry.endT);
  if (const features::CalendarRule* rule = features::MatchCalendar(entry.code)) {
    if (rule->inWindow) engine::Guarded(entry.code, [&] { rule->inWindow(entry, now); });
    return;
  }
  GameConfig::SetActivity(GameConfig::kWeekActivitySlot, {entry.id, entry.code, 0, entry.startT, entry.endT});
}

/// The owners that take their windows whether or not they are due.
void HandOutAlways(const CalendarEntry& entry) {
  for (const features::CalendarRule* rule : features::MatchingCalendarRules(entry.code)) {
    if (rule->always) engine::Guarded(entry.code, [&] { rule->always(entry); });
  }
}

void SwitchWeek(const std::string& code, bool active) {
  const features::Feature* week = features::FindWeekEvent(code);
  if (!week || !week->weekSwitch) return;
  engine::Guarded(week->name, [&] { week->weekSwitch(code, active); });
}

/// Ends the saved week event when another one (or none) is due, and starts the calendar's. A saved node that no week
/// event owns is emptied first: every later week event would otherwise run on it.
void SwitchWeekEvent(int64_t now) {
  if (GameData::PlayerData()["Level"].Int() < GameConfig::Get().weekActivityUnlockLevel) return;
  const Json saved = GameData::PlayerData()["WeekActivity"];
  bool savedRuns = saved.IsObject() && !saved.Empty();
  const std::string savedCode = saved["code"].String();
  if (savedRuns && !features::FindWeekEvent(savedCode)) {
    engine::LogWarning("the saved week event \"{}\" belongs to no week event; it is emptied", savedCode);
    GameData::PlayerData().Set("WeekActivity", Json::Object());
    GameData::SavePlayer();
    savedRuns = false;
  }
  const GameConfig::Activity* slot = GameConfig::FindActivity(GameConfig::kWeekActivitySlot);
  if (slot && slot->startT <= now && now < slot->endT) {
    const std::string code = slot->code;
    if (savedRuns && savedCode != code) SwitchWeek(savedCode, false);
    SwitchWeek(code, true);
  } else if (savedRuns) {
    SwitchWeek(savedCode, false);
  }
}

void AfterTheEntries() {
  engine::Start(TimerManager::Scope(), QVInterface::CreatePayCompensation());
  UIManager::UnLockModuleData(false);
  features::RunEach(&features::Feature::afterModules);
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
    const std::optional<CalendarEntry> entry = ReadEntry(item);
    if (!entry) {
      engine::LogWarning("the calendar holds an entry whose code or times cannot be read");
      continue;
    }
    if (entry->noticeT <= now && now < entry->endT) HandOutRunning(*entry, now);
    HandOutAlways(*entry);
  }
  features::RunEach(&features::Feature::afterEntries);
  SwitchWeekEvent(now);
  AfterTheEntries();
}

}  // namespace EventCalendar
