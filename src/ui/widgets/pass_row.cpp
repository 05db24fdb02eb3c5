/*
 * Fills one pass row from its owner's callbacks and keeps its look in step with the pass. Init
 * sets the rewards and hides the claim views, then Refresh reads the pass and lets Unlock and
 * StepCompleted reveal what is due. A tap goes through Claim, which changes the views only after
 * the owner has accepted it. BuildOnce creates the rows, and PlayReached animates those newly
 * reached.
 */
#include "ui/widgets/pass_row.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdint>

#include "core/rewards/reward_ids.h"
#include "engine/motion/tween.h"
#include "ui/widgets/reward_row.h"
#include "ui/widgets/scroll_view_nevigation.h"
#include "ui/window_registry.h"

namespace ui {
namespace {

/// The number of a reached rank turns from white to the pages' brown.
constexpr engine::Color kReachedRank = engine::Color::Hex(0x854d30);

/// Currencies, tokens and event points have no detail of their own.
bool HasDetail(int id) { return id < RewardId::kCoin || id >= RewardId::kCoin + 100; }

}  // namespace

PassRow::PassRow(engine::Node root, Source source) : Component(std::move(root)), source(std::move(source)) {
  const std::vector<engine::Node> lines = Root().FindAll("item");
  for (size_t i = 0; i < lines.size() && i < 2; ++i) {
    items.push_back({.detailBtn = lines[i].Find("detailBtn"),
                     .icon = lines[i].Find("icon"),
                     .num = lines[i].Find("num"),
                     .receiveBtn = lines[i].Find("receiveBtn"),
                     .check = lines[i].Find("check"),
                     .lockIcon = lines[i].Find("lockIcon")});
    const int line = static_cast<int>(i);
    // Captures the line's number, not a reference to its Item, because `items` may move its
    // elements as it grows.
    items.back().receiveBtn.OnClick([this, line] { Claim(line); });
  }
}

void PassRow::Init(int row) {
  index = row;
  rankTxt.SetText(row + 1);
  for (size_t i = 0; i < items.size(); ++i) {
    const Item& item = items[i];
    const Json reward = source.reward(row, static_cast<int>(i));
    const int id = reward["id"].Int();
    item.icon.SetSprite(RewardRow::CataloguePicture(id));
    item.num.SetText(fmt::format("x{}", reward["count"].Int()));
    item.num.SetActive(reward["count"].Int() > 1);
    item.detailBtn.SetInteractable(HasDetail(id));
    item.detailBtn.SetOnClick([id] {
      if (HasDetail(id)) UIManager::ShowDetail(id, false);
    });
    // Both start hidden because StepCompleted touches only reached rows and open lines; the others
    // must show neither.
    item.receiveBtn.SetActive(false);
    item.check.SetActive(false);
  }
  Refresh();
}

void PassRow::Refresh() {
  const Json pass = source.pass();
  if (pass["unlock"].Bool()) Unlock();
  // "step" counts the reached ranks: at 3, rows 0, 1 and 2 are reached.
  if (index < pass["step"].Int()) StepCompleted();
}

void PassRow::Unlock() {
  if (items.size() > 1) items[1].lockIcon.SetActive(false);
}

void PassRow::StepCompleted() {
  rank.SetSprite(rankCompleted.GetSprite());
  rankTxt.SetColor(kReachedRank);
  const Json pass = source.pass();
  for (size_t i = 0; i < items.size(); ++i) {
    // Until the pass is bought, the second line keeps both its check and its claim button hidden.
    if (i == 1 && !pass["unlock"].Bool()) continue;
    // Bit `index` of the line's word tells whether this row is claimed: a word of 5 (binary 101)
    // marks rows 0 and 2, so row 1 offers its button.
    const bool claimed = (static_cast<uint32_t>(pass["receive"][static_cast<int>(i)].Long()) >> index) & 1u;
    items[i].check.SetActive(claimed);
    items[i].receiveBtn.SetActive(!claimed);
  }
}

void PassRow::Claim(int line) {
  // A refused claim leaves the button in place and `claimed` uncalled.
  if (!source.claim(index, line)) return;
  const Item& item = items[static_cast<size_t>(line)];
  item.check.SetActive(true);
  item.receiveBtn.SetActive(false);
  if (source.claimed) source.claimed();
}

void PassRow::PlayReached(const std::vector<PassRow*>& rows, int from, int to) {
  // The range is cut to the rows that exist, so a `from` below 0 or a `to` past the end is
  // accepted.
  for (int i = std::max(from, 0); i < to && i < static_cast<int>(rows.size()); ++i) {
    PassRow* row = rows[static_cast<size_t>(i)];
    row->StepCompleted();
    engine::ScaleTo(row->rank, 1.3f, 0.2f);
    // Delayed by the length of the first tween, so the badge shrinks back only once it has grown.
    engine::ScaleTo(row->rank, 1, 0.2f).Delayed(0.2f);
  }
}

void PassRow::BuildOnce(std::vector<PassRow*>& rows, const engine::Template& item, const engine::ScrollView& scroll,
                        int count, const Source& source) {
  if (!rows.empty()) return;
  for (int i = 0; i < count; ++i) {
    PassRow& row = item.Spawn(scroll.Content()).Add<PassRow>(source);
    row.Init(i);
    rows.push_back(&row);
  }
  // Runs after the loop because Navigate looks the row up among the spawned children. Speed 0
  // places the list at once, without a tween.
  scroll.Ensure<ScrollViewNevigation>().Navigate(std::clamp(source.pass()["step"].Int() + 1, 0, count), 0, {});
}

}  // namespace ui
