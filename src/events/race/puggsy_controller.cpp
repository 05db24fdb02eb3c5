/*
 * Runs the race on the saved scores: merges roll points into the lanes, a settled gate pays its
 * treasure if the player's boat was first, and passing it pays the passage and starts the next
 * one. The lane arithmetic happens on a race::Lanes copy that is stored back into the save. Each
 * gate goes through AddGrade, SettleInside and AddLevel in that order, with isGateSettle as the
 * link: SettleInside sets it, AddLevel demands it and ResetLevelData clears it.
 */
#include "events/race/puggsy_controller.h"

#include <algorithm>

#include "core/feedback/game_util.h"
#include "core/rewards/add_reward.h"
#include "core/rewards/reward_ids.h"
#include "core/tables/packaged_tables.h"
#include "engine/base/random.h"
#include "engine/json/mapping.h"
#include "events/framework/event_bar.h"
#include "events/framework/event_entries.h"
#include "events/race/puggsy_widget.h"
#include "online/backend/qv_interface.h"
#include "ui/pop_manager.h"
#include "ui/shared_pages/received_page.h"
#include "ui/tutorial/guide_page.h"
#include "ui/ui_manager.h"

namespace {

constexpr int kGemFlights = 9;

// Sizes the scores to one per lane: a save with too few gets zeros for the missing lanes, one with
// too many is cut.
race::Lanes LanesOf(const PuggsySaveData& save) {
  race::Lanes lanes{.track = save.track, .winTrack = save.winTrack, .grades = save.grades};
  lanes.grades.resize(race::kLanes, 0);
  return lanes;
}

// The track is left out because only ResetLevelData picks the player's lane.
void Store(PuggsySaveData& save, const race::Lanes& lanes) {
  save.winTrack = lanes.winTrack;
  save.grades = lanes.grades;
}

bool HoldsGems(const std::vector<NetApis::Reward>& rewards) {
  return std::any_of(rewards.begin(), rewards.end(), [](const NetApis::Reward& r) { return r.id == RewardId::kGem; });
}

// Does nothing when the HUD has no gem button to fly to; without loaded gem frames the plain icon
// flies instead.
void FlyGems() {
  const engine::Node target = UIManager::HudParts().gemBtn;
  const GameUtil::Art& art = GameUtil::Pictures();
  if (!target) return;
  for (int i = 0; i < kGemFlights; ++i) {
    GameUtil::ShowCollectAni(art.gemFrames.empty() ? "Icon/gem" : art.gemFrames[0], {0, 0}, target, i, 1);
  }
}

}  // namespace

// ---- The board ----

int PuggsyController::RandomGetPoint() {
  // Points count only in an unlocked race whose state is still 0. PerSlot() is the chance in
  // percent: at 30, a roll of 29 gives a point and a roll of 30 gives none.
  if (!CheckUnLock() || !saveData || saveData->state != 0) return -1;
  if (engine::RandomInt(0, 100) >= PerSlot()) return -1;
  AddGrade(1);
  const GateItem* gate = CurrentGate();
  if (gate && PlayerGrade() >= gate->point) PopManager::PopWindow(race::kStandingsPage);
  return 1;
}

// When race::AddGrade returns false the changed copy is dropped, so neither the save object nor
// the stored save is touched.
void PuggsyController::AddGrade(int point) {
  const GateItem* gate = CurrentGate();
  if (!saveData || !gate) return;
  race::Lanes lanes = LanesOf(*saveData);
  if (!race::AddGrade(lanes, gate->point, gate->resetGrade, gate->gradeRate, point)) return;
  Store(*saveData, lanes);
  Save();
}

// Changes one lane in the save object only; unlike AddGrade it does not call Save().
void PuggsyController::AddPoint(int point, int lane) {
  const GateItem* gate = CurrentGate();
  if (!saveData || !gate) return;
  race::Lanes lanes = LanesOf(*saveData);
  race::AddPoint(lanes, gate->point, point, lane);
  Store(*saveData, lanes);
}

// ---- Gates ----

const PuggsyController::GateItem* PuggsyController::CurrentGate() const {
  // Level equals the gate count once the last gate is passed, so with 10 gates level 10 gives
  // null. A result that is not null also proves that there is a save.
  if (!saveData || saveData->level < 0 || saveData->level >= static_cast<int>(gateItems.size())) return nullptr;
  return &gateItems[saveData->level];
}

int PuggsyController::PlayerGrade() const {
  if (!saveData || saveData->track < 0 || saveData->track >= static_cast<int>(saveData->grades.size())) return 0;
  return saveData->grades[saveData->track];
}

// Needs a save, since saveData is used unchecked. The lane is drawn before GetRandomNames, which
// builds the names around it, and callers set the level first because the name request remembers
// it.
void PuggsyController::ResetLevelData() {
  saveData->track = engine::RandomInt(0, race::kLanes);
  saveData->grades.assign(race::kLanes, 0);
  saveData->winTrack = -1;
  GetRandomNames();
  saveData->isGateSettle = false;
  Save();
}

void PuggsyController::GetRandomNames() {
  // Replaces the last gate's names at once from an empty reply, so the new gate does not wait for
  // the backend; a good answer overwrites them later.
  saveData->names = race::LaneNames(Json(), saveData->track);
  const int level = saveData->level;
  QVInterface::Reply named = [level](const Json& reply) {
    PuggsyController& race = Instance();
    // An answer that comes after its gate was passed is of no use to the next one, which asked for its own.
    if (!race.saveData || race.saveData->level != level || reply["code"].Int() != 200) return;
    race.saveData->names = race::LaneNames(reply["data"], race.saveData->track);
    race.Save();
  };
  // Started in the timer manager's scope rather than a page's, as the names belong to the save and
  // not to a window.
  engine::Start(TimerManager::Scope(), QVInterface::GetNameBank(std::move(named)));
}

void PuggsyController::SettleInside(engine::Action endEvent) {
  const GateItem* gate = CurrentGate();
  // Only the racing gate that the player's boat has reached is settled, and only once; any other call (a second
  // opening, a merge after the arrival, an ended race) just goes on.
  if (!saveData || saveData->state != 0 || saveData->isGateSettle || !gate || PlayerGrade() < gate->point) {
    if (endEvent) endEvent();
    return;
  }
  // Set and saved before anything is paid, so a second call while the reward window is open falls
  // into the early return above instead of paying twice. It also tells the map page that a passage
  // is due.
  saveData->isGateSettle = true;
  Save();
  if (saveData->track != saveData->winTrack) {
    if (endEvent) endEvent();
    return;
  }
  // With gems in the treasure, the close of the window first sends them to the HUD button and then
  // goes on with endEvent; other treasures go straight on.
  if (HoldsGems(gate->winReward)) {
    ui::ReceivedPage::SetCloseEvent([endEvent] {
      FlyGems();
      if (endEvent) endEvent();
    });
  } else {
    ui::ReceivedPage::SetCloseEvent(endEvent);
  }
  GameData::AddReward(engine::ToJson(gate->winReward), GameData::kClaimedBanner, GameData::kGrantSource);
}

// Turns the passage reward into Json while the gate is still the current one, then raises the
// level, so the later CurrentGate() asks for the next gate. With 10 gates, passing level 9 makes
// it 10 and CurrentGate() null: the race ends, and endEvent is not run because SetLevelEndState
// closes the pages itself.
bool PuggsyController::AddLevel(engine::Action endEvent) {
  const GateItem* gate = CurrentGate();
  if (!saveData || saveData->state != 0 || !saveData->isGateSettle || !gate) return false;
  const Json passage = engine::ToJson(gate->throughReward);
  saveData->level += 1;
  ResetLevelData();
  if (CurrentGate()) {
    ui::ReceivedPage::SetCloseEvent(std::move(endEvent));
    GameData::AddReward(passage, GameData::kClaimedBanner, GameData::kGrantSource);
    if (PuggsyCookSlider* widget = race::Widget()) widget->Refresh(true);
  } else {
    GameData::AddReward(passage, GameData::kClaimedBanner, GameData::kGrantSource);
    SetLevelEndState(false);
  }
  return true;
}

void PuggsyController::SetLevelEndState(bool) {
  if (!saveData) return;
  // State 1 is what stops RandomGetPoint, SettleInside and AddLevel from acting on the finished
  // race.
  saveData->state = 1;
  Save();
  if (PuggsyCookSlider* widget = race::Widget()) widget->Refresh(false);
  events::EventBar::ShowSideButton(race::kButton, false);
  events::EventBar::RefreshEventPanel();
  events::CloseAndDestroyPage(race::kMapPage);
  events::CloseAndDestroyPage(race::kStandingsPage);
}

void PuggsyController::CheckPanelOpen() {
  if (!saveData) return;
  PopManager::PopWindow(saveData->isGateSettle ? race::kMapPage : race::kStandingsPage);
}

// ---- The extra shop ----

std::vector<PuggsyController::ShopItem> PuggsyController::GetPuggsyShopRechargeItems() const {
  // Band 2 covers table rows 6 to 8, and a negative band counts as 0. Rows past the table's end
  // are left out, so the result can be shorter than a full band.
  const int band = saveData ? std::max(saveData->rechargeLevel, 0) : 0;
  std::vector<ShopItem> rows;
  for (int i = band * race::kPacksPerBand; i < (band + 1) * race::kPacksPerBand; ++i) {
    if (i < static_cast<int>(shopItems.size())) rows.push_back(shopItems[i]);
  }
  return rows;
}

// The index counts through the whole shop table, not within a band; a missing list or a row beyond
// it means no purchases.
int PuggsyController::Bought(int index) const {
  if (!saveData || !saveData->extraShopTime) return 0;
  const std::vector<int>& bought = *saveData->extraShopTime;
  return index >= 0 && index < static_cast<int>(bought.size()) ? bought[index] : 0;
}

// ---- The life ----

void PuggsyController::InitSave(events::EventEntryHandlers handlers) {
  // The clock's end closes both race pages, not only the one the shared handlers know.
  handlers.end = [end = std::move(handlers.end)] {
    if (end) end();
    events::CloseAndDestroyPage(race::kMapPage);
    events::CloseAndDestroyPage(race::kStandingsPage);
  };
  BaseActivityController::InitSave(std::move(handlers));
}

void PuggsyController::PlayGuide() {
  PopManager::PopWindow(race::kNoticePage, {1}, [] {
    // Step 0 of the tutorial points at the side button; the standings page asks for the steps
    // after it.
    GuidePage::CheckFeatureGuide(race::kGuide, 0, events::EventBar::SideButton(race::kButton));
  });
  BaseActivityController::PlayGuide();
}

// Without tables the lists stay as they are, and an empty gate list makes CurrentGate() null.
void PuggsyController::LoadTable() {
  const cfg::Tables* tables = GameConfig::JsonTables();
  if (!tables) return;
  gateItems = tables->PuggsyGate().DataList();
  shopItems = tables->PuggsyShop().DataList();
  for (const ShopItem& row : shopItems) goodConfigs.push_back(row.goodConfig);
}

void PuggsyController::SuccessBuyExtraShop(int index) {
  BaseActivityController::SuccessBuyExtraShop(index);
  if (index < 0 || index >= static_cast<int>(shopItems.size())) return;
  GameData::AddReward(engine::ToJson(shopItems[index].rewardlist), GameData::kClaimedBanner, GameData::kGrantSource);
}

void PuggsyController::GrantLatePack(int index) {
  // The packs hold only ordinary rewards, so a pack paid for in a race that has ended since is still delivered whole.
  if (index < 0 || index >= static_cast<int>(shopItems.size())) return;
  GameData::AddReward(engine::ToJson(shopItems[index].rewardlist), GameData::kClaimedBanner, GameData::kGrantSource);
}

void PuggsyController::ResetSave() {
  // Goes first because the next lines write to saveData unchecked; the level follows before
  // ResetLevelData, whose name request captures it.
  BaseActivityController::ResetSave();
  saveData->level = 0;
  ResetLevelData();
}
