/*
 * Draws the goods, ticks, shop badges and serve button of a feature's order card from goods lists
 * that the derived class passes in. ShowGoods resets the places, MarkHeld ticks them and reports
 * whether the order is complete, and MarkShopGoods reads those ticks to badge only what is
 * missing. OnOrderStateChange turns completion into the button, highlight, sound and flower.
 */
#include "board/orders/own_order_card.h"

#include <fmt/core.h>

#include <map>

#include "board/chess.h"
#include "board/orders/order_bar.h"
#include "core/audio/audio_manager.h"
#include "core/save/game_data.h"
#include "engine/motion/tween.h"

namespace orders {
namespace {

constexpr float kNavigateSeconds = 0.2f;

}  // namespace

OwnOrderCard::OwnOrderCard(engine::Node root, int place, int slots) : Component(std::move(root)), place(place) {
  flower.SetTouchable(false);
  completeSpine.SetTouchable(false);
  for (int i = 0; i < slots; ++i) {
    const engine::Node holder = Find(fmt::format("goods{}", i));
    goodss.push_back({holder, holder.Find("icon"), holder.Find("sell"), holder.Find("sellIcon"), holder.Find("check")});
  }
}

void OwnOrderCard::OnOrderStateChange(bool isCompleted, bool firstLoad) {
  // Refreshes call this again and again; without the equality test the sound and the flower would
  // replay each time. While a serve is running the button has to stay as the serve left it.
  if (serving || completed == isCompleted) return;
  completed = isCompleted;
  engine::KillTweens(serveButton);
  if (completed && !firstLoad) {
    Navigate(place, kNavigateSeconds);
    AudioManager::PlaySound("sfxOrderComplete");
    CustomerFinishAni();
  }
  ShowServable(serveButton, highLight, completed);
}

void OwnOrderCard::CustomerFinishAni() {
  flower.SetActive(true);
  flower.Clear();
  flower.Play("OrderFlower");
}

void OwnOrderCard::ShowGoods(const std::vector<int>& goods) {
  for (int i = 0; i < static_cast<int>(goodss.size()); ++i) {
    const bool used = i < static_cast<int>(goods.size());
    goodss[i].sell.SetActive(false);
    goodss[i].holder.SetActive(used);
    goodss[i].icon.SetActive(false);
    goodss[i].check.SetActive(false);
    if (!used) continue;
    goodss[i].icon.SetSprite(PieceSprite(goods[i]));
    ShowLevelBadge(goodss[i].icon, goods[i]);
    goodss[i].icon.SetActive(true);
  }
}

bool OwnOrderCard::MarkHeld(const std::vector<int>& goods) {
  std::map<int, int> tally;
  int held = 0;
  for (int i = 0; i < static_cast<int>(goods.size()); ++i) {
    // The tally starts at the board's count on an id's first appearance and drops by one on each
    // repeat. With goods {1401, 1401} and one such piece on the board, the first is ticked at 1,
    // the second finds 0, and the order is not complete.
    const auto [entry, first] = tally.try_emplace(goods[i], Chess::Count(goods[i]));
    if (!first) --entry->second;
    const bool there = entry->second >= 1;
    if (i < static_cast<int>(goodss.size())) {
      goodss[i].check.SetActive(there);
      goodss[i].sellIcon.SetDrawn(!there);
    }
    if (there) ++held;
  }
  // Goods beyond the card's places get no tick but still count here; an empty list counts as held.
  return held >= static_cast<int>(goods.size());
}

void OwnOrderCard::MarkShopGoods(const std::vector<int>& goods) {
  const Json hotSale = GameData::ChessBoard()["Shop"][1];
  const bool shopOpen = GameData::PlayerData()["Level"].Int() >= kShopBadgeLevel;
  for (int i = 0; i < static_cast<int>(goodss.size()); ++i) {
    goodss[i].sell.SetActive(false);
    goodss[i].sellIcon.SetDrawn(true);
    if (i >= static_cast<int>(goods.size()) || goodss[i].check.Active() || !shopOpen) continue;
    for (const Json& entry : hotSale.Items()) {
      if (entry["id"].Int() == goods[i] && entry["count"].Int() > 0) goodss[i].sell.SetActive(true);
    }
  }
}

}  // namespace orders
