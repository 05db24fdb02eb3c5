/*
 * Sets two sources side by side: the saved node, which tells the event the player is in, and the
 * calendar's entry for the week slot, which tells what should run and when. The time questions are
 * answered from the calendar, the event questions from the save, and EndDue needs both to agree.
 * Put and Clear replace the whole node and save at once. The feature at the bottom runs EndWhenDue
 * as its tick, so an event also ends while the game stays open.
 */
#include "activities/week_slot.h"

#include <charconv>

#include "core/clock/timer_manager.h"
#include "core/config/calendar_windows.h"
#include "core/config/game_config.h"
#include "core/features/feature_registry.h"
#include "core/save/game_data.h"
#include "engine/base/log.h"
#include "events/framework/week_events.h"
#include "town/story/plot_manager.h"
#include "ui/base_window.h"
#include "ui/pop_manager.h"
#include "ui/window_registry.h"

namespace WeekSlot {

// Creates the node when it is absent, unlike the readers below, which look without changing the
// save.
Json Node() { return GameData::PlayerData().Ensure("WeekActivity"); }

// A missing node and the empty object that Clear leaves count the same.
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

// 0 stands for no calendar entry and not for an end long past.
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

// "Floor_3" gives 3. "Floor", "Floor_3b", "Floor_0" and "Floor_32" all give 0, the default look.
int VariantNumber(std::string_view code) {
  // UnlockVariant keeps one bit for each variant from 0 to 31, and 0 is the default, which leaves
  // 1 to 31 for codes.
  constexpr int kHighest = 31;
  const size_t cut = code.find('_');
  int number = 0;
  if (cut != std::string_view::npos) {
    const std::string_view digits = code.substr(cut + 1);
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // from_chars stops quietly at the first character that is no digit, so the end is checked too:
    // "3b" must not pass as 3.
    if (error != std::errc() || end != digits.data() + digits.size()) number = 0;
  }
  if (number < 1 || number > kHighest) {
    engine::LogWarning("the week code \"{}\" names no variant from 1 to {}; the default look is used", code, kHighest);
    return 0;
  }
  return number;
}

// Each entry holds the look in use and a bit mask of the unlocked ones. On an empty record, slot 2
// and variant 3 first add three entries of [0, 1], then turn the last into [3, 9], as 1 | 8 is 9.
// Unlocking the same variant again leaves the mask as it is.
void UnlockVariant(int slot, int variant) {
  const Json record = GameData::PlayerData().Ensure("WeekActivityRenovate", Json::Array());
  // A spot beyond the record starts with the default look.
  while (record.Size() <= slot) record.Push(Json::Array({0, 1}));
  const Json entry = record[slot];
  entry.Set(0, variant);
  entry.Set(1, entry[1].Long() | (int64_t{1} << (variant % 32)));
  GameData::SavePlayer();
}

void PlayStory(int slot, int plot) {
  // Both are set before the mask is shown, because the call passes on only the kind of plot.
  PlotManager::weekActivityPlot() = plot;
  PlotManager::weekActivityRenovate() = slot;
  PlotManager::ShowStoryMask(PlotManager::PlotType::WeekActivity);
}

void DropWindows(std::span<const std::string_view> names) {
  for (const std::string_view name : names) {
    if (ui::BaseWindow* window = UIManager::FindWindow(name)) {
      if (window->IsOpen()) window->CloseWindow();
      // Fetched after the close and checked, since the window may have no root left by then.
      const engine::Node root = window->Root();
      if (root) root.Destroy();
    }
    // Done even when no such window exists yet, as it may still be waiting in the queue.
    PopManager::RemovePopWindow(std::string(name));
  }
}

// The shared config has one place for a week table, so loading another event's table replaces the
// one before.
Json LoadWeekTable(std::string_view name) {
  GameConfig::Table().weekActivityTable = GameConfig::ReadTable(name);
  return GameConfig::Table().weekActivityTable;
}

bool EndDue(int64_t now) {
  if (GameData::PlayerData()["Level"].Int() < GameConfig::Get().weekActivityUnlockLevel) return false;
  const Json saved = GameData::PlayerData()["WeekActivity"];
  if (!saved.IsObject() || saved.Empty()) return false;
  // Only the calendar's own window of the saved event ends it here: a slot that holds another code, or none because
  // no calendar has answered yet, is the start's to sort out.
  const GameConfig::Activity* week = GameConfig::FindActivity(GameConfig::kWeekActivitySlot);
  // With "Floor_3" saved and "LotteryActivity_1" in the calendar this is false, however late it
  // is.
  return week && week->code == saved["code"].String() && now >= week->endT;
}

void EndWhenDue() {
  const int64_t now = TimerManager::NowT();
  if (!EndDue(now)) return;
  // Taken before the settlement empties the slot. Once it is empty EndDue says no, so later ticks
  // don't settle the event again.
  const std::string code = GameData::PlayerData()["WeekActivity"]["code"].String();
  engine::LogInfo("the week event {} ends while the game runs", code);
  // The same end as a start's switch: the event's own settlement, which pays in the step that empties the slot.
  UIManager::SetWeekActivity(code, false);
}

}  // namespace WeekSlot

// The week slot's end as the clock passes it with the game open; after the week events' own ticks.
SHELLBAY_FEATURE(WeekSlotEnd, {
                                  .rank = WeekSlot::kEndRank,
                                  .tick = WeekSlot::EndWhenDue,
                              });
