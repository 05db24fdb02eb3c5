// The treasure hunt window's pass: the rows of ranks with their claims, the bar towards the next rank, the climb of
// the ranks that found pieces passed, and the purchase of the paid line; and the hunt's notice window.
#include <fmt/core.h>

#include <algorithm>

#include "activities/treasure_hunt/treasure_hunt_board.h"
#include "activities/treasure_hunt/treasure_hunt_week.h"
#include "activities/treasure_hunt/treasure_hunt_window.h"
#include "core/clock/timer_manager.h"
#include "core/config/game_config.h"
#include "core/goods/goods_ids.h"
#include "engine/motion/tween.h"
#include "online/shop/vorsk_interface.h"
#include "ui/widgets/scroll_view_nevigation.h"
#include "ui/window_registry.h"

namespace {

Json Pass() { return TreasureHunt::Node()["pass"]; }

Json RankReward(int rank, int line) {
  return GameConfig::FeatureTable("TreasureHunt/TreasureHunt")["Rank"][rank]["reward"][line];
}

}  // namespace

// ---- The window's pass ----

void TreasureHuntWindow::BuildPass() {
  passBtn.OnClick([this] { OpenPass(); });
  passCloseBtn.OnClick([this] { UIManager::ChangePage(passPage, false); });
  passRulesBtn.OnClick([this] { UIManager::ChangePage(passRulesPage, true); });
  passRulesCloseBtn.OnClick([this] { UIManager::ChangePage(passRulesPage, false); });
  unlockBtn.SetActive(!Pass()["unlock"].Bool() && GameConfig::Get().isPay);
  unlockBtn.OnClick([] { engine::Start(TimerManager::Scope(), VorskInterface::GenerateOrder(GoodsId::kHuntPass)); });
  const int ranks = TreasureHunt::Ranks();
  const int step = Pass()["step"].Int();
  totalProgress.SetValue(ranks > 0 ? std::min(1.f, static_cast<float>(step) / static_cast<float>(ranks)) : 1.f);
}

void TreasureHuntWindow::BuildPassRows() {
  ui::PassRow::BuildOnce(
      passItems, passItemTemplate, passScroll, TreasureHunt::Ranks(),
      {.pass = Pass, .reward = RankReward, .claim = TreasureHunt::ClaimPassReward, .claimed = [this] {
         CheckTreasureHuntRedPoint();
       }});
}

void TreasureHuntWindow::OpenPass() {
  BuildPassRows();
  UIManager::ChangePage(passPage, true);
}

void TreasureHuntWindow::RefreshPassPage() {
  const Json pass = Pass();
  if (!pass.IsObject()) return;
  const int ranks = TreasureHunt::Ranks();
  const int step = pass["step"].Int();
  for (ui::PassRow* item : passItems) item->Refresh();
  // A window first loaded while no hunt ran learns the live pass here.
  unlockBtn.SetActive(!pass["unlock"].Bool() && GameConfig::Get().isPay);
  passScroll.Ensure<ui::ScrollViewNevigation>().Navigate(std::clamp(step + 1, 0, ranks), 0, {});
  if (step < ranks) {
    const int need = GameConfig::FeatureTable("TreasureHunt/TreasureHunt")["Rank"][step]["point"].Int();
    passProgressTxt.SetText(fmt::format("{}/{}", pass["point"].Int(), need));
    passProgress.SetValue(need > 0 ? std::min(1.f, static_cast<float>(pass["point"].Int()) / need) : 1.f);
    passRank.SetText(step + 1);
  } else {
    passProgressTxt.SetText("MAX");
    passProgress.SetValue(1);
    passRank.SetText(ranks);
  }
  if (!TreasureHunt::PassUpgrade()) return;
  TreasureHunt::PassUpgrade() = false;
  // The climb starts from the rank that the label now shows, so it pulses the last row only once all are reached;
  // the rows below were redrawn above.
  const int origin = std::min(step + 1, ranks) - 1;
  engine::Start(Root(), PlayPassAdvance(origin, step));
}

engine::Routine TreasureHuntWindow::PlayPassAdvance(int originStep, int nowStep) {
  OpenPass();
  const int ranks = static_cast<int>(passItems.size());
  engine::SlideTo(totalProgress, ranks > 0 ? std::min(1.f, static_cast<float>(nowStep) / ranks) : 1.f, 1);
  co_await engine::Seconds(1);
  nowStep = std::clamp(nowStep, 0, ranks);
  ui::PassRow::PlayReached(passItems, originStep, nowStep);
  passScroll.Ensure<ui::ScrollViewNevigation>().Navigate(nowStep, 0.2f, {});
}

void TreasureHuntWindow::CheckTreasureHuntRedPoint() {
  const engine::Node dot = passBtn.TryFind("redPoint");
  if (dot) dot.SetActive(TreasureHunt::UnclaimedPassRewards() > 0);
}

void TreasureHuntWindow::BuyPassPack() {
  unlockBtn.SetActive(false);
  for (ui::PassRow* item : passItems) item->Refresh();
  CheckTreasureHuntRedPoint();
  UIManager::CheckTreasureHuntRedPoint();
}

namespace {

/// The notice as the hunt begins and after it has ended.
class TreasureHuntNoticeWindow final : public ui::BaseWindow {
 public:
  explicit TreasureHuntNoticeWindow(engine::Node root) : BaseWindow(std::move(root)) {
    treasureHuntNoticeStartBtn.OnClick([this] { CloseWindow(); });
  }

  /// [ended]: a flag, or 0 and 1 as older callers pass it.
  void ActionWhenOpenWindow(const ui::WindowArgs& args) override {
    const bool ended = ui::Arg<bool>(args, 0, false) || ui::Arg<int>(args, 0, 0) == 1;
    treasureHuntNoticeContent.SetText(ended ? "活动已结束，未领取的奖励已经放入棋盘储藏栏位。"
                                            : "在有限的时间内尽可能获得更多的奖励！");
    treasureHuntNoticeStartTxt.SetText(ended ? "继续" : "开始");
  }

 private:
  engine::Button treasureHuntNoticeStartBtn = Find("treasureHuntNoticeStartBtn");
  engine::Label treasureHuntNoticeStartTxt = Find("treasureHuntNoticeStartTxt");
  engine::Label treasureHuntNoticeContent = Find("treasureHuntNoticeContent");
};

}  // namespace

SHELLBAY_WINDOW(TreasureHuntNoticeWindow);
