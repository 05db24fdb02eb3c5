/*
 * Shows the fund as a list of rows that the player claims by hand. The page builds the rows in
 * turn, and each row derives its whole look from the fund's queries for its index. A claim
 * repaints its own row alone, while RefreshWindow settles the pay button, repaints the rows built
 * so far and moves the progress bar. Opening refreshes first and then pops the pay button if it is
 * still on show.
 */
#include "online/shop/growth_fund_page.h"

#include <fmt/format.h>

#include "core/config/game_config.h"
#include "core/feedback/game_util.h"
#include "core/goods/goods_ids.h"
#include "core/rewards/reward_ids.h"
#include "core/save/game_data.h"
#include "engine/motion/tween.h"
#include "online/backend/qv_interface.h"
#include "online/shop/growth_fund.h"
#include "online/shop/pack_offer.h"
#include "ui/widgets/rows_in_turn.h"
#include "ui/widgets/spine_widgets.h"
#include "ui/window_registry.h"

namespace {

constexpr int kFundPageShown = 137;
constexpr float kTipBelow = 40;
constexpr float kPopStep = 0.2f;
constexpr const char* kLockSprite = "Icon/lock";

/// The pay button's pop: over, under, at rest.
void Pop(engine::Sequence& sequence, const engine::Node& node) {
  for (const float scale : {1.15f, 0.9f, 1.0f}) sequence.Then(engine::ScaleTo(node, scale, kPopStep));
}

}  // namespace

// ---- One row ----

GrowthFundItem::GrowthFundItem(engine::Node view)
    : view(view),
      rewards(view.Find("rewards")),
      claimBtn(view.Find("claimBtn")),
      detailBtn(view.Find("detailBtn")),
      lockMask(view.Find("lockMask")),
      flower(view.Find("flower")),
      claimedMark(view.Find("claimedMark")),
      checkMark(view.Find("checkMark")),
      bottomText(view.Find("bottomText")),
      reachedText(view.Find("reachedText")),
      unreachedText(view.Find("unreachedText")),
      levelIcon(view.Find("levelIcon")),
      levelSprite(levelIcon.GetSprite()) {
  claimBtn.OnClick([this] { Claim(); });
  detailBtn.OnClick([this] {
    // Entry 1 is the row's second reward. The index is read at the click, so the handler follows
    // the latest Init, and a row with a single reward has no object here and shows nothing.
    const Json reward = GrowthFund::Rows()[index]["reward"][1];
    if (reward.IsObject()) UIManager::ShowDetail(reward["id"].Int(), false);
  });
}

void GrowthFundItem::Init(int row) {
  index = row;
  const Json data = GrowthFund::Rows()[row];
  detailBtn.SetActive(row > 0 && data["reward"].Size() > 1);
  PackOffer::ShowRewards(rewards, data["reward"]);
  reachedText.SetText(data["level"].Int());
  unreachedText.SetText(data["level"].Int());

  const bool locked = !GrowthFund::Reached(row);
  const bool claimed = !locked && GrowthFund::Claimed(row);
  // levelSprite was taken from the view at construction, before the lock could replace it, so a
  // row that unlocks gets its own picture back.
  levelIcon.SetSprite(locked ? engine::Sprite(kLockSprite) : levelSprite);
  // Row 0 has no claim button in any state: once reached and unclaimed it shows bottomText
  // instead, and it carries the check mark whether claimed or not.
  bottomText.SetActive(!locked && !claimed && row == 0);
  claimBtn.SetActive(!locked && !claimed && row > 0);
  if (!locked) claimedMark.SetActive(claimed);
  lockMask.SetActive(locked);
  flower.SetActive(!locked);
  reachedText.SetActive(!locked && !claimed && row > 0);
  unreachedText.SetActive(locked);
  checkMark.SetActive(!locked && (claimed || row == 0));
  // Init runs again on every refresh, so the flag lets an odd row flip its flower just once; a
  // second pass would turn it back. A flower at x 30 moves to -30.
  if (row % 2 == 1 && !mirrored) {
    mirrored = true;
    const engine::Vec2 scale = flower.Scale();
    flower.SetScale({-scale.x, scale.y});
    const engine::Vec2 at = flower.Position();
    flower.SetPosition({-at.x, at.y});
  }
}

void GrowthFundItem::Claim() {
  // The fund's own Claim would refuse as well, but without telling the player why.
  if (!GrowthFund::Bought()) {
    GameUtil::ShowTip("请先购买成长基金", claimBtn.WorldPosition() - engine::Vec2{0, kTipBelow},
                      GameUtil::kTipFontSize);
    return;
  }
  if (GrowthFund::Claim(index)) Init(index);
}

// ---- The page ----

GrowthFundPage::GrowthFundPage(engine::Node root) : BaseWindow(std::move(root)) {
  payBtn.Ensure<ui::SpineButton>();
  payBtn.SetText(PackOffer::PriceText(GoodsId::kGrowthFund));
  const Json table = GrowthFund::Rows();
  int gems = 0;
  int energy = 0;
  // RefreshWindow reaches only rows already in the deque, so each row is initialised as it is
  // added.
  ui::BuildRowsInTurn(this, Find("rowPanel"), table.Size(), 1, [this](int index) {
    rows.emplace_back(fundItem.Spawn(rowPanel));
    rows.back().Init(index);
  });
  // The totals run over the table, not over the built rows, so they are complete from the start.
  // Rewards other than gems and energy are not counted.
  for (int index = 0; index < table.Size(); ++index) {
    for (const Json& reward : table[index]["reward"].Items()) {
      if (reward["id"].Int() == RewardId::kGem) gems += reward["count"].Int();
      if (reward["id"].Int() == RewardId::kEnergy) energy += reward["count"].Int();
    }
  }
  description.SetText(
      fmt::format("累计可获得<size=33>{}<sprite=0></size>和<size=33>{}<sprite=2></size>", gems, energy));
}

void GrowthFundPage::ActionWhenOpenWindow(const ui::WindowArgs& args) {
  QVInterface::PushEvent("ShowPage", kFundPageShown, -1);
  RefreshWindow();
  // An opening without arguments leaves the saved popUp flag as it was.
  if (!args.empty()) {
    GameData::PlayerData().Ensure("GrowthFund").Set("popUp", ui::Arg<bool>(args, 0));
    GameData::SavePlayer();
  }
  // Must follow RefreshWindow, which decides whether the button is active.
  if (payBtn.Active()) PopPayButton();
}

void GrowthFundPage::RefreshWindow() {
  payBtn.SetActive(GameConfig::Get().isPay && !GrowthFund::Bought());
  for (size_t index = 0; index < rows.size(); ++index) rows[index].Init(static_cast<int>(index));
  const Json table = GrowthFund::Rows();
  int reached = 0;
  int next = -1;
  for (int index = 0; index < table.Size(); ++index) {
    if (GrowthFund::Reached(index)) {
      ++reached;
    } else if (next < 0) {
      next = index;
    }
  }
  // Row 0 is taken off both sides, so the bar measures the thresholds after it: 3 of 5 rows
  // reached give (3 - 1) / (5 - 1) = 0.5. A table of one row would divide by zero, so the bar is
  // then left alone.
  if (table.Size() > 1) progress.SetValue(static_cast<float>(reached - 1) / static_cast<float>(table.Size() - 1));
  // The bar says what it counts: the level of the next row, until every row is reached.
  progress.SetText(next < 0 ? std::string("全部达成") : fmt::format("下一档：{}级", table[next]["level"].Int()));
}

void GrowthFundPage::PopPayButton() {
  spine.Clear();
  spine.Play("shaoguang");
  // A pop still running from an earlier opening would go on changing the scales, so both are
  // stopped before the scales are set to zero.
  engine::KillTweens(payBtn);
  engine::KillTweens(spine);
  payBtn.SetScale(0);
  spine.SetScale(0);
  engine::Sequence sequence(payBtn);
  Pop(sequence, payBtn);
  Pop(sequence, spine);
}

SHELLBAY_WINDOW(GrowthFundPage);
