// The card season's life: the calendar's window, the load once a run, the save set up for a season, the tick, the
// end, the notice and the end-soon tip.
#include "collections/card_season/card_season_controller.h"

#include <algorithm>

#include "board/chess_board.h"
#include "board/orders/order.h"
#include "board/orders/order_controller.h"
#include "collections/card_season/card_season_slider.h"
#include "core/clock/timer_manager.h"
#include "core/config/game_config.h"
#include "core/save/game_data.h"
#include "core/tables/packaged_tables.h"
#include "engine/base/calendar.h"
#include "engine/base/log.h"
#include "engine/base/run_state.h"
#include "events/framework/event_bar.h"
#include "ui/pop_manager.h"
#include "ui/tutorial/guide_page.h"

namespace card_season {

State& Run() { return engine::RunState<State>(); }

}  // namespace card_season

namespace CardSeasonController {
namespace {

using card_season::Run;

/// The end-soon tip shows in the last three days.
constexpr int64_t kEndTipWindow = 3 * engine::kDay - 1;

int Level() { return GameData::PlayerData()["Level"].Int(); }

std::string CodeKey(int code) { return std::to_string(code); }

/// Whether the tables hold the season's row, its groups and its cards.
bool SeasonHasRows(int code) {
  const cfg::Tables* tables = GameConfig::JsonTables();
  if (!tables || !tables->CardSeason().GetOrDefault(code)) return false;
  const auto& groups = tables->CardGroup().DataList();
  const auto& cards = tables->CardSingle().DataList();
  return std::any_of(groups.begin(), groups.end(), [code](const auto& row) { return row.seasonCode == code; }) &&
         std::any_of(cards.begin(), cards.end(),
                     [code](const auto& row) { return card_season::GetCardSeasonId(row.id) == code; });
}

void LoadTable() {
  for (auto& list : Run().rareCardDict) list.clear();
  const cfg::Tables* tables = GameConfig::JsonTables();
  if (!tables) return;
  for (const cfg::Card_SingleItem& row : tables->CardSingle().DataList()) {
    const int rare = static_cast<int>(row.rare);
    if (rare < 0 || rare >= kRarityCount) {
      engine::LogWarning("the card {} has the rarity {}, which no pack draws", row.id, rare);
      continue;
    }
    Run().rareCardDict[static_cast<size_t>(rare)].push_back(&row);
  }
}

/// A season's album, filled from its own rows when it has no groups yet; the entries of every season row exist.
void ResetSave(bool initSave) {
  card_season::State& run = Run();
  if (initSave || !run.saveData) run.saveData.emplace();
  CardSeasonSaveData& save = *run.saveData;
  save.state = -1;
  save.seasonCode = run.seasonCode;
  const cfg::Tables* tables = GameConfig::JsonTables();
  for (const cfg::Card_SeasonItem& row : tables->CardSeason().DataList()) save.cardSeasonDict[CodeKey(row.id)];
  CardSeasonItemData& entry = save.cardSeasonDict[CodeKey(run.seasonCode)];
  if (entry.cardGroupList.empty()) {
    for (const cfg::Card_GroupItem& row : tables->CardGroup().DataList()) {
      if (row.seasonCode == run.seasonCode) entry.cardGroupList.emplace_back();
    }
    for (const cfg::Card_SingleItem& row : tables->CardSingle().DataList()) {
      if (card_season::GetCardSeasonId(row.id) != run.seasonCode) continue;
      const size_t group = static_cast<size_t>((row.group % 10000) / 100);
      if (group < entry.cardGroupList.size()) entry.cardGroupList[group].CardSingItemList.emplace_back();
    }
  }
  Save();
}

/// Links the current album to its rows; false when the tables do not hold every group and card of it.
bool LoadConfig() {
  CardSeasonSaveData& save = *Run().saveData;
  CardSeasonItemData* entry = save.seasonItemData;
  const cfg::Tables* tables = GameConfig::JsonTables();
  if (!entry || entry->cardGroupList.empty()) return false;
  std::vector<const cfg::Card_GroupItem*> rows;
  for (const cfg::Card_GroupItem& row : tables->CardGroup().DataList()) {
    if (row.seasonCode == save.seasonCode) rows.push_back(&row);
  }
  if (rows.size() != entry->cardGroupList.size()) return false;
  for (size_t i = 0; i < rows.size(); ++i) {
    CardGroupItemData& group = entry->cardGroupList[i];
    group.groupConfig = rows[i];
    for (size_t j = 0; j < group.CardSingItemList.size(); ++j) {
      const int id = card_season::GetCardId(save.seasonCode, static_cast<int>(i), static_cast<int>(j));
      group.CardSingItemList[j].singeConfig = tables->CardSingle().GetOrDefault(id);
      if (!group.CardSingItemList[j].singeConfig) return false;
    }
  }
  return true;
}

/// The counters and duplicate lists, which are not stored.
void InitStar() {
  card_season::State& run = Run();
  CardSeasonSaveData& save = *run.saveData;
  CardSeasonItemData& entry = *save.seasonItemData;
  run.owerRareArray.fill(0);
  save.star = 0;
  entry.collectCount = 0;
  entry.alltCount = 0;
  for (CardGroupItemData& group : entry.cardGroupList) {
    entry.alltCount += static_cast<int>(group.CardSingItemList.size());
    group.collectCount = 0;
    for (auto& list : group.rareCardList) list.clear();
    for (size_t j = 0; j < group.CardSingItemList.size(); ++j) {
      const CardSingItemData& card = group.CardSingItemList[j];
      const int rare = static_cast<int>(card.singeConfig->rare);
      if (card.count > 1 && rare >= 0 && rare < kRarityCount) {
        run.owerRareArray[static_cast<size_t>(rare)] += card.count - 1;
        save.star += card_season::CalStar(rare) * (card.count - 1);
        group.rareCardList[static_cast<size_t>(rare)].push_back(static_cast<int>(j));
      }
      if (card.count > 0) {
        entry.collectCount += 1;
        group.collectCount += 1;
      }
    }
  }
}

/// The save for the open season: loaded, moved on to a newer season, or made. False leaves the stored save as it is
/// and the season closed for the run: a season without rows, a save of a later season, or tables of another one.
bool InitSaveData() {
  card_season::State& run = Run();
  if (!SeasonHasRows(run.seasonCode)) {
    // The calendar may announce seasons whose cards are not shipped yet: the season simply stays closed.
    engine::LogInfo("the card season {} has no cards in the tables; it stays closed", run.seasonCode);
    return false;
  }
  std::optional<CardSeasonSaveData> stored = GameData::LoadClassData<CardSeasonSaveData>();
  if (stored && stored->seasonCode > run.seasonCode) {
    engine::LogInfo("the card save belongs to season {}, after the open {}; it stays closed", stored->seasonCode,
                    run.seasonCode);
    return false;
  }
  if (!stored) {
    ResetSave(true);
  } else {
    run.saveData = std::move(stored);
    if (run.saveData->seasonCode < run.seasonCode) {
      run.saveData->cardBagList.clear();
      ShowTimeEnd();
      ResetSave(false);
    }
  }
  CardSeasonSaveData& save = *run.saveData;
  auto entry = save.cardSeasonDict.find(CodeKey(run.seasonCode));
  if (entry != save.cardSeasonDict.end() && entry->second.cardGroupList.empty()) {
    ResetSave(false);
    entry = save.cardSeasonDict.find(CodeKey(run.seasonCode));
  }
  save.seasonItemData = entry == save.cardSeasonDict.end() ? nullptr : &entry->second;
  if (!LoadConfig()) {
    engine::LogError("the card season {} does not match its tables; it stays closed", run.seasonCode);
    save.seasonItemData = nullptr;
    return false;
  }
  InitStar();
  return true;
}

void PlayGuide() {
  PopManager::PopWindow("CardSeasonNoticePage", {true}, [] {
    GuidePage::CheckFeatureGuide("cardSeason", 0, events::EventBar::SideButton("btn_cardSeason"));
  });
}

/// Once a day at most, at a start in the last three days.
void CheckEndTip() {
  CardSeasonSaveData& save = *Run().saveData;
  if (save.state != 0) return;
  const int64_t now = TimerManager::NowT();
  const int64_t left = Run().endT - now;
  if (left < 1 || left > kEndTipWindow || now <= save.saveTime) return;
  save.saveTime = engine::LocalMidnight(now, 1);
  Save();
  PopManager::PopWindow("CardSeasonEndPage", {static_cast<int>(left)});
}

void CheckActive() {
  card_season::State& run = Run();
  if (!GameConfig::Get().isPay || Level() < run.unLockLevel || !run.isLoadModule) return;
  const int64_t now = TimerManager::NowT();
  if (now < run.startT) return;
  if (now > run.endT) return ShowTimeEnd();
  // In the very second of the start or the end the window is not open: nothing until the next start.
  if (!run.isActivityOpen) return;
  if (!InitSaveData()) {
    run.isActivityOpen = false;
    run.saveData.reset();
    return;
  }
  run.saveReady = true;
  CardSeasonSaveData& save = *run.saveData;
  if (save.state == -1) {
    save.state = 0;
    Save();
    PlayGuide();
  } else {
    CheckEndTip();
  }
  run.activityOpenEvent.Raise();
  if (run.handlers.open) run.handlers.open();
  run.timeSubscription = TimerManager::Clock().timeUpdateEvent.Add(&run, [](int64_t nowT) { RefreshTime(nowT); });
}

/// What shows a pack redraws itself once the packs are no longer usable, and the orders' packs go where they are
/// stored.
void RedrawPacks() {
  ChessBoard::RefreshRewardButton();
  OrderController::ClearCardPacks();
}

}  // namespace

// ---- The calendar and the load ----

void InitConfig(int64_t startT, int64_t endT, int seasonCode, int unLockLevel, int perSlot) {
  card_season::State& run = Run();
  // The season's state is decided at the load; a later answer takes effect at the next start.
  if (run.isLoadModule) return;
  const int64_t now = TimerManager::NowT();
  const bool holdsNow = startT < now && now < endT;
  if (run.windowHoldsNow && !holdsNow) return;
  run.startT = startT;
  run.endT = endT;
  run.endTime = endT;
  run.unLockLevel = unLockLevel;
  run.per_slot = perSlot;
  if (holdsNow) {
    run.windowHoldsNow = true;
    run.isActivityOpen = true;
    run.seasonCode = seasonCode;
  }
}

bool NeedLoad() { return Run().calendarHandled && Level() >= Run().unLockLevel && !Run().isLoadModule; }

void InitSave(events::EventEntryHandlers handlers) {
  card_season::State& run = Run();
  if (run.isLoadModule) return;
  run.isLoadModule = true;
  LoadTable();
  run.handlers = std::move(handlers);
  engine::LogInfo("card season: loads season {} of {} to {}, {}", run.seasonCode, run.startT, run.endT,
                  run.isActivityOpen ? "open" : "closed");
  CheckActive();
}

bool CheckLoad() {
  const card_season::State& run = Run();
  return Level() >= run.unLockLevel && run.isLoadModule && run.isActivityOpen && run.saveReady && run.saveData;
}

void RefreshTime(int64_t nowT) {
  card_season::State& run = Run();
  if (!run.isActivityOpen) return;
  const int64_t left = run.endTime - nowT;
  if (left < 1) {
    run.isActivityOpen = false;
    ShowTimeEnd();
    return;
  }
  run.activityUpdateEvent.Raise(left);
  if (run.handlers.update) run.handlers.update(left);
}

void ShowTimeEnd() {
  card_season::State& run = Run();
  if (!run.saveData) run.saveData = GameData::LoadClassData<CardSeasonSaveData>();
  if (!run.saveData || run.saveData->state > 1) return;
  run.saveData->state = 2;
  run.saveReady = false;
  TimerManager::Clock().timeUpdateEvent.Remove(run.timeSubscription);
  run.timeSubscription = 0;
  Save();
  run.activityEndEvent.Raise();
  if (run.handlers.end) run.handlers.end();
  PopManager::PopWindow("CardSeasonEndPage", {-1});
  RedrawPacks();
}

bool CheckRedPoint() {
  const CardSeasonItemData* entry = SeasonItem();
  if (!entry) return false;
  for (const CardGroupItemData& group : entry->cardGroupList) {
    for (const CardSingItemData& card : group.CardSingItemList) {
      if (card.check) return true;
    }
  }
  return false;
}

// ---- The album ----

CardSeasonSaveData* SaveData() { return Run().saveData ? &*Run().saveData : nullptr; }

CardSeasonItemData* SeasonItem() {
  CardSeasonSaveData* save = SaveData();
  return save && Run().saveReady ? save->seasonItemData : nullptr;
}

CardSingItemData* FindCard(int cardId) {
  CardSeasonItemData* entry = SeasonItem();
  if (!entry || card_season::GetCardSeasonId(cardId) != SaveData()->seasonCode) return nullptr;
  const size_t g = static_cast<size_t>(card_season::GetCardGroupId(cardId));
  const size_t j = static_cast<size_t>(card_season::GetCardGroupIndex(cardId));
  if (g >= entry->cardGroupList.size() || j >= entry->cardGroupList[g].CardSingItemList.size()) return nullptr;
  return &entry->cardGroupList[g].CardSingItemList[j];
}

const cfg::Card_SeasonItem* SeasonRow() {
  const CardSeasonSaveData* save = SaveData();
  const cfg::Tables* tables = GameConfig::JsonTables();
  if (!save || !tables) return nullptr;
  return tables->CardSeason().GetOrDefault(save->seasonCode);
}

void Save() {
  if (CardSeasonSaveData* save = SaveData()) save->SaveData();
}

}  // namespace CardSeasonController
