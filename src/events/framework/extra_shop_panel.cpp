/*
 * Draws the rows of an event's shop onto cards that the layout already holds, and keeps a copy of
 * the rows so that later purchase counts can be matched to them. Row i, card "goods" plus i and
 * entry i of the counts stand for the same pack throughout. A buy-state update before the fill
 * changes nothing, because the kept list is still empty.
 */
#include "events/framework/extra_shop_panel.h"

#include <fmt/core.h>

#include "core/clock/timer_manager.h"
#include "core/config/game_config.h"
#include "core/databases/databases.h"
#include "engine/motion/routine.h"
#include "online/shop/vorsk_interface.h"
#include "ui/window_registry.h"

namespace events {
namespace {

constexpr int kFirstCurrency = 3600;
constexpr int kLastCurrency = 3699;

}  // namespace

// Both ends of the range are excluded: 3600 and 3699 give false, 3599 and 3700 give true.
bool IsBoardPiece(int id) { return id < kFirstCurrency || id > kLastCurrency; }

void ExtraShopPanel::SetRewardLook(std::function<engine::Sprite(int id)> sprite, std::function<bool(int id)> detail) {
  spriteOf = std::move(sprite);
  hasDetail = std::move(detail);
}

void ExtraShopPanel::Fill(const std::vector<ExtraShopRow>& rows) {
  filled = true;
  shown = rows;
  const GroupDatabase& catalogue = GameConfig::Database().groupDatabase;
  for (int i = 0;; ++i) {
    // The layout sets the number of cards: with five cards and three rows, goods3 and goods4 are
    // hidden and the missing goods5 ends the loop.
    const engine::Node card = Root().TryFind(fmt::format("goods{}", i));
    if (!card) break;
    card.SetActive(i < static_cast<int>(rows.size()));
    if (i >= static_cast<int>(rows.size())) continue;
    const ExtraShopRow& row = rows[i];
    const engine::Node panel = card.Find("goodsPanel");
    const std::vector<engine::Node> cells = panel.Children();
    for (size_t j = 0; j < cells.size(); ++j) {
      cells[j].SetActive(j < row.rewards.size());
      if (j >= row.rewards.size()) continue;
      const int id = row.rewards[j].id;
      engine::Image(cells[j].Find("icon")).SetSprite(spriteOf ? spriteOf(id) : catalogue.GetInfo(id).sprite);
      engine::Label(cells[j].Find("count")).SetText(fmt::format("x{}", row.rewards[j].count));
      const engine::Button info = cells[j].Find("info");
      info.SetActive(hasDetail ? hasDetail(id) : IsBoardPiece(id));
      info.SetOnClick([id] { UIManager::ShowDetail(id, false); });
    }
    engine::Label(card.Find("price")).SetText(row.claim ? std::string("免费") : fmt::format("￥{}", row.price));
    if (row.claim) {
      PayButton(i).SetOnClick(row.claim);
    } else {
      PayButton(i).SetOnClick(
          [id = row.goodsId] { engine::Start(TimerManager::Scope(), VorskInterface::GenerateOrder(id)); });
    }
  }
}

void ExtraShopPanel::UpdateBuyState(const std::vector<int>& bought) {
  for (size_t i = 0; i < shown.size(); ++i) {
    if (shown[i].limit <= 0) continue;
    // A row past the end of the counts is taken as not bought. With a limit of 2, a count of 1
    // keeps the button on and 2 turns it off.
    const int count = i < bought.size() ? bought[i] : 0;
    PayButton(static_cast<int>(i)).SetInteractable(count < shown[i].limit);
  }
}

engine::Button ExtraShopPanel::PayButton(int row) const {
  return engine::Button(Root().Find(fmt::format("goods{}/payBtn", row)));
}

}  // namespace events
