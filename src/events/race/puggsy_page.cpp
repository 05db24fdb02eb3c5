/*
 * Shows the islands as a scrolling map, sails the boat past a settled gate and holds the extra
 * shop. Each opening scrolls to the pair of islands for the save's level and starts
 * RefreshContent, which, if a passage is due, plays the sailing and only then has the controller
 * pay it through AddLevel. Island and Shop build their parts on first use, so other methods reach
 * them through these two and must expect a null island. Message listeners are registered on
 * showing and cleared on hiding.
 */
#include "events/race/puggsy_page.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/clock/time_helpers.h"
#include "core/config/game_config.h"
#include "core/databases/databases.h"
#include "engine/motion/tween.h"
#include "engine/scene/scene.h"
#include "events/race/race_art.h"
#include "town/map/map_manager.h"
#include "ui/pop_manager.h"
#include "ui/ui_manager.h"
#include "ui/window_registry.h"

namespace race {
namespace {

/// The map is laid out in pairs of islands, 512 apart; the first pair stands 2300 up.
constexpr float kPairHeight = 512;
constexpr float kBottomY = 2300;
constexpr float kScrollSeconds = 0.5f;
constexpr float kMaskOpacity = 0.7f;

}  // namespace

// Has to run before UpdateState and EnableAward, which rely on the gate id and reward nodes stored
// here. Reward nodes without a reward of their own are hidden.
void PuggsyIsland::InitConfig(const PuggsyController::GateItem& gate, const std::string& sprite) {
  gateId = gate.id;
  if (rewards.empty()) rewards = Find("rewards").Children();
  const GroupDatabase& catalogue = GameConfig::Database().groupDatabase;
  for (size_t i = 0; i < rewards.size(); ++i) {
    rewards[i].SetActive(i < gate.throughReward.size());
    if (i >= gate.throughReward.size()) continue;
    engine::Image(rewards[i].Find("icon")).SetSprite(catalogue.GetInfo(gate.throughReward[i].id).sprite);
    engine::Label(rewards[i].Find("count")).SetText(fmt::format("x{}", gate.throughReward[i].count));
  }
  img_island.SetSprite(sprite);
}

void PuggsyIsland::UpdateState() {
  const PuggsySaveData* save = PuggsyController::Instance().SaveData();
  const int level = save ? save->level : 0;
  // At level 3 the islands of gates 0 to 2 have lost their rewards, and only gate 2 shows the tip,
  // as the last one passed. At level 0 no island has it and the page's first tip is shown instead.
  if (gateId < level) {
    for (const engine::Node& reward : rewards) reward.SetActive(false);
  }
  SetTipState(level == gateId + 1);
}

void PuggsyIsland::EnableAward(int index, bool state) {
  // An index the island has no reward node for is ignored, so callers need not know how many there
  // are.
  if (index >= 0 && index < static_cast<int>(rewards.size())) rewards[index].SetActive(state);
}

void PuggsyIsland::SetTipState(bool state) { go_tip.SetActive(state); }

}  // namespace race

PuggsyPage::PuggsyPage(engine::Node root) : BaseWindow(std::move(root)) {
  const size_t gates = PuggsyController::Instance().GetGateItems().size();
  for (size_t i = 0; i < gates; ++i) {
    const engine::Node node = tran_islandContent.TryFind(fmt::format("island{}", i));
    // Stopping at the first gap keeps a slot's index equal to its gate's index in the table.
    if (!node) break;
    islandSlots.push_back(node);
  }
  // Runs parallel to islandSlots; a null entry is an island not built yet.
  islands.assign(islandSlots.size(), nullptr);
  btn_collect.OnClick([this] {
    CloseWindow();
    if (!UIManager::InCookArea()) UIManager::ChangeArea(true);
  });
  btn_joinMap.OnClick([this] {
    CloseWindow();
    PopManager::PopWindow(race::kStandingsPage);
  });
  btn_extraShop.OnClick([this] { OnExtraShopClick(); });
}

// Returns the island, building it on the first call. Null means the index is past the slots, as
// after the last gate, or that nothing could be built; a failed build is not remembered, so the
// next call tries again.
race::PuggsyIsland* PuggsyPage::Island(size_t index) {
  if (index >= islands.size()) return nullptr;
  if (islands[index]) return islands[index];
  const std::vector<PuggsyController::GateItem>& gates = PuggsyController::Instance().GetGateItems();
  const engine::Node slot = islandSlots[index];
  const engine::Node built = index < gates.size() ? engine::Instantiate("PuggsyIsland", slot) : engine::Node();
  if (!built) return nullptr;
  // The caption and tip position differ by slot, so they are handed from the slot to the shared
  // island layout.
  built.SetString("caption", slot.GetString("caption"));
  built.SetNumber("tipX", slot.GetNumber("tipX"));
  // The component sits on the slot, not on the built node, so Root() of an island is its slot.
  race::PuggsyIsland& island = slot.Add<race::PuggsyIsland>();
  island.InitConfig(gates[index], race::IslandPicture(static_cast<int>(index)));
  island.UpdateState();
  islands[index] = &island;
  return &island;
}

events::ExtraShopPanel& PuggsyPage::Shop() {
  if (shop) return *shop;
  // Most openings of the map never open the shop.
  engine::Instantiate("PuggsyExtraShop", go_extraPage);
  // The label exists only once the shop is built; until then RefreshTime skips it.
  tmp_shopTime = go_extraPage.Find("tmp_time");
  engine::Button(go_extraPage.Find("btn_close")).OnClick([this] {
    ShowExtraShop(false);
    go_extraPage.SetScale(0);
    SetMask(false, true);
  });
  shop = &go_extraPage.Add<events::ExtraShopPanel>();
  // Fills the new countdown at once instead of leaving it blank until the next tick.
  RefreshTime();
  return *shop;
}

void PuggsyPage::ActionWhenOpenWindow(const ui::WindowArgs&) {
  MapManager::SetPreMouseEnable(true);
  SetMask(false, true);
  go_extraPage.SetActive(false);
  VelFramework::EventManager::RegisterLogicMsg(this, NetApis::EventId::All_ChangeMask, &PuggsyPage::ChangeMaskState);
  engine::Start(Root(), RefreshContent());
  // Comes before ShowIslandsNearView, which measures the slots where the map now stands.
  MoveToIsland();
  ShowIslandsNearView();
}

void PuggsyPage::ShowIslandsNearView() {
  const engine::Rect view = tran_islandContent.Parent().WorldRect();
  // The margin is a quarter of the view's height. For a view from 0 to 1600 it is 400, so an
  // island starting at 1900 is near but not in view, and one starting at 2100 is neither.
  const float reach = (view.max.y - view.min.y) / 4;
  // Those in the view are built at once; those just past it one a frame, before the map brings them in.
  bool builtOne = false;
  for (size_t i = 0; i < islandSlots.size(); ++i) {
    const engine::Rect rect = islandSlots[i].WorldRect();
    const bool near = rect.max.y >= view.min.y - reach && rect.min.y <= view.max.y + reach;
    const bool inView = rect.max.y >= view.min.y && rect.min.y <= view.max.y;
    if (!islands[i] && (inView || (near && !builtOne))) {
      // Only an island outside the view uses up the single early build; those in view are built
      // however many there are.
      builtOne = builtOne || !inView;
      Island(i);
    }
    // Slots too far away or still empty are switched off; a built island is kept and simply shown
    // again later.
    islandSlots[i].SetActive(near && islands[i]);
  }
}

void PuggsyPage::ActionWhenCloseWindow() {
  MapManager::SetPreMouseEnable(false);
  // Also drops the shop's purchase listener if the shop was open.
  ShowExtraShop(false);
  VelFramework::EventManager::ClearSingleLogicMsg(this, NetApis::EventId::All_ChangeMask);
}

void PuggsyPage::RefreshTime() {
  const PuggsySaveData* save = PuggsyController::Instance().SaveData();
  if (!save) return;
  const std::string left = TimerManager::RefreshTimer(std::max<int64_t>(save->endT - TimerManager::NowT(), 0));
  tmp_timer.SetText(left);
  if (tmp_shopTime) tmp_shopTime.SetText(left);
}

float PuggsyPage::MapY() const { return tran_islandContent.Position().y; }

// Two islands share a height, so level 5 is pair 2 and y is 2300 - 2 * 512 = 1276. Pair 5 would
// give -260 and is held at 0. The map jumps when this pair was the last one shown and scrolls
// otherwise; showGate holds the pair, not the gate.
void PuggsyPage::MoveToIsland() {
  const PuggsySaveData* save = PuggsyController::Instance().SaveData();
  const int pair = save ? save->level / 2 : 0;
  const float y = std::max(0.0f, race::kBottomY - race::kPairHeight * static_cast<float>(pair));
  const Vec2 to{tran_islandContent.Position().x, y};
  engine::KillTweens(tran_islandContent);
  if (showGate == pair) {
    tran_islandContent.SetPosition(to);
  } else {
    engine::MoveTo(tran_islandContent, to, race::kScrollSeconds);
  }
  showGate = pair;
}

engine::Routine PuggsyPage::RefreshContent() {
  PuggsyController& race = PuggsyController::Instance();
  const PuggsySaveData* save = race.SaveData();
  if (!save) co_return;
  go_firstTip.SetActive(save->level == 0);
  for (race::PuggsyIsland* island : islands) {
    if (island) island->UpdateState();
  }
  // One passage at a time: an opening while the boat sails only redraws.
  if (!save->isGateSettle || save->state != 0 || sailing) co_return;
  sailing = true;
  // Kept as the gate being passed, because AddLevel raises the save's level while the boat and the
  // redraw afterwards still concern this island.
  const int level = save->level;
  // The clear mask keeps the controls blocked during the sailing.
  SetMask(true, false);
  if (level == 0) {
    go_firstTip.SetActive(false);
  } else if (race::PuggsyIsland* passed = Island(static_cast<size_t>(level - 1))) {
    // The boat sets out from this tip, so the tip goes away first.
    passed->SetTipState(false);
  }
  co_await engine::Seconds(1);
  co_await PlayBoatMoveAnim(level);
  // Runs after the animation, as it raises the level and pays the passage. The end event looks the
  // page up by name instead of capturing it, because it runs when the reward window closes and the
  // page may be gone.
  race.AddLevel([] {
    if (ui::BaseWindow* page = UIManager::FindWindow(race::kMapPage); page && page->IsOpen()) page->CloseWindow();
    PopManager::PopWindow(race::kStandingsPage);
  });
  sailing = false;
  if (race::PuggsyIsland* next = Island(static_cast<size_t>(level))) next->UpdateState();
  SetMask(false, true);
}

engine::Routine PuggsyPage::PlayBoatMoveAnim(int level) {
  race::PuggsyIsland* passed = level > 0 ? Island(static_cast<size_t>(level - 1)) : nullptr;
  // The boat starts at the first tip for gate 0 and at the last passed island's tip after that;
  // with neither, it stays where it was.
  const engine::Node from = level == 0 ? go_firstTip : passed ? passed->Root().Find("tip") : engine::Node();
  if (from) spine_boat.SetWorldPosition(from.WorldPosition());
  spine_boat.SetActive(true);
  spine_boat.Play(level % 2 == 1 ? "xingchuan2" : "xingchuan");
  co_await engine::Seconds(0.5f);
  race::PuggsyIsland* next = Island(static_cast<size_t>(level));
  // The rewards vanish one after the other as the boat goes by: at level 3 first index 1, then 0,
  // and at level 2 first 0, then 1. This is only the picture, as the reward itself is granted by
  // AddLevel.
  if (next) next->EnableAward(level % 2, false);
  co_await engine::Seconds(0.7f);
  // The page may have built the island meanwhile, but never unbuilds one.
  if (next) next->EnableAward((level % 2 + 1) % 2, false);
  co_await engine::Seconds(1.4f);
  spine_boat.SetActive(false);
}

void PuggsyPage::ChangeMaskState(const VelFramework::EventManager::Params& param) {
  const bool shown = ui::Arg<bool>(param, 0, false);
  // A message with only one argument means a dark mask.
  const bool dark = param.size() < 2 || ui::Arg<bool>(param, 1, true);
  SetMask(shown, dark);
}

void PuggsyPage::SetMask(bool shown, bool dark) {
  img_mask.SetActive(shown);
  img_mask.Find("shade").SetOpacity(dark ? race::kMaskOpacity : 0);
}

void PuggsyPage::OnExtraShopClick() {
  PuggsyController& race = PuggsyController::Instance();
  events::ExtraShopPanel& panel = Shop();
  // The rows are filled once per page, and before ShowExtraShop, which draws the purchase counts
  // onto them.
  if (!panel.Filled()) {
    std::vector<events::ExtraShopRow> rows;
    for (const PuggsyController::ShopItem& row : race.GetPuggsyShopRechargeItems()) {
      rows.push_back({.rewards = row.rewardlist,
                      .goodsId = row.goodConfig.id,
                      .price = row.goodConfig.price,
                      .limit = row.limitTime});
    }
    panel.Fill(rows);
  }
  SetMask(true, true);
  ShowExtraShop(true);
  go_extraPage.SetScale(0.7f);
  engine::ScaleTo(go_extraPage, 1, 0.3f).Eased(engine::Ease::kOutBack);
}

void PuggsyPage::ShowExtraShop(bool shown) {
  if (!shown) {
    // The listener is registered only while the shop is shown, so there is nothing to clear when
    // it is already hidden.
    if (go_extraPage.Active()) {
      VelFramework::EventManager::ClearSingleLogicMsg(this, NetApis::EventId::All_ExtraShopBuy);
    }
    go_extraPage.SetActive(false);
    return;
  }
  go_extraPage.SetActive(true);
  VelFramework::EventManager::RegisterLogicMsg(this, NetApis::EventId::All_ExtraShopBuy, &PuggsyPage::UpdateBuyState);
  // Draws the current counts right away; later calls come with each purchase message.
  UpdateBuyState({});
}

void PuggsyPage::UpdateBuyState(const VelFramework::EventManager::Params&) {
  PuggsyController& race = PuggsyController::Instance();
  const PuggsySaveData* save = race.SaveData();
  const int band = save ? std::max(save->rechargeLevel, 0) : 0;
  std::vector<int> bought;
  // Turns a place in the band into a table row, which is what Bought expects: band 2 asks for rows
  // 6, 7 and 8, the same rows that filled the panel.
  for (int i = 0; i < race::kPacksPerBand; ++i) bought.push_back(race.Bought(band * race::kPacksPerBand + i));
  Shop().UpdateBuyState(bought);
}

SHELLBAY_WINDOW(PuggsyPage);
