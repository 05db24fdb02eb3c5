#include "activities/week_slot.h"

#include "core/clock/timer_manager.h"
#include "core/config/calendar_windows.h"
#include "core/config/game_config.h"
#include "core/save/game_data.h"

namespace WeekSlot {

Json Node() { return GameData::PlayerData().Ensure("WeekActivity"); }

bool Empty() {
  const Json week = GameData::PlayerData()["WeekActivity"];
  return !week.IsObject() || week.Empty();
}

Json NodeOf(std::string_view prefix) {
  const Json week = GameData::PlayerData()["WeekActivity"];
  return week.IsObject() && week["code"].String().starts_with(prefix) ? week : Json();
}

bool StepRuns(std::string_view prefix) {
  const Json week = NodeOf(prefix);
  return !week.Empty() && week["step"].Int() >= 0;
}

int64_t EndT() {
  const GameConfig::Activity* week = GameConfig::FindActivity(GameConfig::kWeekActivitySlot);
  return week ? week->endT : 0;
}

bool Running() {
  const GameConfig::Activity* week = GameConfig::FindActivity(GameConfig::kWeekActivitySlot);
  const int64_t now = TimerManager::NowT();
  return week && week->startT <= now && now < week->endT;
}

int64_t NextChange() {
  const GameConfig::Activity* week = GameConfig::FindActivity(GameConfig::kWeekActivitySlot);
  if (!week) return 0;
  return Running() ? week->endT : week->startT;
}

std::string EntryCode() {
  const GameConfig::Activity* entry = GameConfig::FindActivity(GameConfig::kWeekActivitySlot);
  return entry ? entry->code : std::string();
}

void Put(const Json& node) {
  GameData::PlayerData().Set("WeekActivity", node);
  GameData::SavePlayer();
}

void Clear() { Put(Json::Object()); }

Json LoadWeekTable(std::string_view name) {
  GameConfig::Table().weekActivityTable = GameConfig::ReadTable(name);
  return GameConfig::Table().weekActivityTable;
}

}  // namespace WeekSlot
