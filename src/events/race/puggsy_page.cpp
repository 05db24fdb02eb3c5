#include "events/race/puggsy_page.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/clock/time_helpers.h"
#include "core/config/game_config.h"
#include "core/databases/databases.h"
#include "engine/motion/tween.h"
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
  if (gateId < level) {
    for (const engine::Node& reward : rewards) reward.SetActive(false);
  }
  SetTipState(level == gateId + 1);
}

void PuggsyIsland::EnableAward(int index, bool state) {
  if (index >= 0 && index < static_cast<int>(rewards.size())) rewards[index].SetActive(state);
}

void PuggsyIsland::SetTipState(bool state) { go_tip.SetActive(state); }

}  // namespace race

PuggsyPage::PuggsyPage(engine::Node root) : BaseWindow(std::move(root)) {
  const std::vector<PuggsyController::GateItem>& gates = PuggsyController::Instance().GetGateItems();
  for (size_t i = 0; i < gates.size(); ++i) {
    const engine::Node node = tran_islandContent.TryFind(fmt::format("island{}", i));
    if (!node) break;
    race::PuggsyIsland& island = node.Add<race::PuggsyIsland>();
    island.InitConfig(gates[i], race::IslandPicture(static_cast<int>(i)));
    islands.push_back(&island);
  }
  shop = &go_extraPage.Add<events::ExtraShopPanel>();
  btn_collect.OnClick([this] {
    CloseWindow();
    if (!UIManager::InCookArea()) UIManager::ChangeArea(true);
  });
  btn_joinMap.OnClick([this] {
    CloseWindow();
    PopManager::PopWindow(race::kStandingsPage);
  });
  btn_extraShop.OnClick([this] { OnExtraShopClick(); });
  btn_shopClose.OnClick([this] {
    ShowExtraShop(false);
    go_extraPage.SetScale(0);
    SetMask(false, true);
  });
}

void PuggsyPage::ActionWhenOpenWindow(const ui::WindowArgs&) {
  MapManager::SetPreMouseEnable(true);
  SetMask(false, true);
  go_extraPage.SetActive(false);
  VelFramework::EventManager::RegisterLogicMsg(this, NetApis::EventId::All_ChangeMask, &PuggsyPage::ChangeMaskState);
  engine::Start(Root(), RefreshContent());
  MoveToIsland();
  ShowIslandsNearView();
}

void PuggsyPage::ShowIslandsNearView() {
  const engine::Rect view = tran_islandContent.Parent().WorldRect();
  const float reach = (view.max.y - view.min.y) / 4;
  for (race::PuggsyIsland* island : islands) {
    const engine::Rect rect = island->Root().WorldRect();
    island->Root().SetActive(rect.max.y >= view.min.y - reach && rect.min.y <= view.max.y + reach);
  }
}

void PuggsyPage::ActionWhenCloseWindow() {
  MapManager::SetPreMouseEnable(false);
  ShowExtraShop(false);
  VelFramework::EventManager::ClearSingleLogicMsg(this, NetApis::EventId::All_ChangeMask);
}

void PuggsyPage::RefreshTime() {
  const PuggsySaveData* save = PuggsyController::Instance().SaveData();
  if (!save) return;
  const std::string left = TimerManager::RefreshTimer(std::max<int64_t>(save->endT - TimerManager::NowT(), 0));
  tmp_timer.SetText(left);
  tmp_shopTime.SetText(left);
}

float PuggsyPage::MapY() const { return tran_islandContent.Position().y; }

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
  for (race::PuggsyIsland* island : islands) island->UpdateState();
  // One passage at a time: an opening while the boat sails only redraws.
  if (!save->isGateSettle || save->state != 0 || sailing) co_return;
  sailing = true;
  const int level = save->level;
  SetMask(true, false);
  if (level == 0) {
    go_firstTip.SetActive(false);
  } else if (level - 1 < static_cast<int>(islands.size())) {
    islands[level - 1]->SetTipState(false);
  }
  co_await engine::Seconds(1);
  co_await PlayBoatMoveAnim(level);
  race.AddLevel([] {
    if (ui::BaseWindow* page = UIManager::FindWindow(race::kMapPage); page && page->IsOpen()) page->CloseWindow();
    PopManager::PopWindow(race::kStandingsPage);
  });
  sailing = false;
  if (level < static_cast<int>(islands.size())) islands[level]->UpdateState();
  SetMask(false, true);
}

engine::Routine PuggsyPage::PlayBoatMoveAnim(int level) {
  const engine::Node from = level == 0                                     ? go_firstTip
                            : level - 1 < static_cast<int>(islands.size()) ? islands[level - 1]->Root().Find("tip")
                                                                           : engine::Node();
  if (from) spine_boat.SetWorldPosition(from.WorldPosition());
  spine_boat.SetActive(true);
  spine_boat.Play(level % 2 == 1 ? "xingchuan2" : "xingchuan");
  co_await engine::Seconds(0.5f);
  const bool onMap = level < static_cast<int>(islands.size());
  if (onMap) islands[level]->EnableAward(level % 2, false);
  co_await engine::Seconds(0.7f);
  if (onMap) islands[level]->EnableAward((level % 2 + 1) % 2, false);
  co_await engine::Seconds(1.4f);
  spine_boat.SetActive(false);
}

void PuggsyPage::ChangeMaskState(const VelFramework::EventManager::Params& param) {
  const bool shown = ui::Arg<bool>(param, 0, false);
  const bool dark = param.size() < 2 || ui::Arg<bool>(param, 1, true);
  SetMask(shown, dark);
}

void PuggsyPage::SetMask(bool shown, bool dark) {
  img_mask.SetActive(shown);
  img_mask.Find("shade").SetOpacity(dark ? race::kMaskOpacity : 0);
}

void PuggsyPage::OnExtraShopClick() {
  PuggsyController& race = PuggsyController::Instance();
  if (!shop->Filled()) {
    std::vector<events::ExtraShopRow> rows;
    for (const PuggsyController::ShopItem& row : race.GetPuggsyShopRechargeItems()) {
      rows.push_back({.rewards = row.rewardlist,
                      .goodsId = row.goodConfig.id,
                      .price = row.goodConfig.price,
                      .limit = row.limitTime});
    }
    shop->Fill(rows);
  }
  SetMask(true, true);
  ShowExtraShop(true);
  go_extraPage.SetScale(0.7f);
  engine::ScaleTo(go_extraPage, 1, 0.3f).Eased(engine::Ease::kOutBack);
}

void PuggsyPage::ShowExtraShop(bool shown) {
  if (!shown) {
    if (go_extraPage.Active()) {
      VelFramework::EventManager::ClearSingleLogicMsg(this, NetApis::EventId::All_ExtraShopBuy);
    }
    go_extraPage.SetActive(false);
    return;
  }
  go_extraPage.SetActive(true);
  VelFramework::EventManager::RegisterLogicMsg(this, NetApis::EventId::All_ExtraShopBuy, &PuggsyPage::UpdateBuyState);
  UpdateBuyState({});
}

void PuggsyPage::UpdateBuyState(const VelFramework::EventManager::Params&) {
  PuggsyController& race = PuggsyController::Instance();
  const PuggsySaveData* save = race.SaveData();
  const int band = save ? std::max(save->rechargeLevel, 0) : 0;
  std::vector<int> bought;
  for (int i = 0; i < race::kPacksPerBand; ++i) bought.push_back(race.Bought(band * race::kPacksPerBand + i));
  shop->UpdateBuyState(bought);
}

SHELLBAY_WINDOW(PuggsyPage);
