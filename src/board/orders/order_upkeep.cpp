// The bar's upkeep after every change of the board or the orders: ticks, the complete cards first, the event tokens
// and badges, and the customers' animations.
#include <algorithm>
#include <cmath>

#include "board/orders/order.h"
#include "board/orders/order_bar.h"
#include "board/orders/order_bar_slots.h"
#include "board/orders/order_controller.h"
#include "board/orders/order_save.h"
#include "core/clock/timer_manager.h"
#include "core/rewards/reward_ids.h"
#include "core/save/game_data.h"
#include "core/shared/utility.h"

namespace {

constexpr float kCustomerInterval = 0.15f;

/// The cards that take part in the bar's order: shown, and not on their way out.
std::vector<Order*> WaitingCards() {
  std::vector<Order*> cards = orders::ActiveCards();
  // A served card can still be on show while its customer leaves; left in, it would be ranked and
  // found complete again.
  std::erase_if(cards, [](const Order* card) { return card->served; });
  return cards;
}

/// The cards of slots 0 to 6, which show the events' badges.
template <class Call>
void ForEachBadgedCard(Call call) {
  for (int slot = 0; slot < OrderController::kCardSlot; ++slot) {
    if (Order* card = OrderController::CardOf(slot)) call(*card);
  }
}

// Rounds up, so a part of a step pays a whole token: a price of 130 gives 26 surfing tokens (130 /
// 5) or 22 bottle tokens (130 / 6). Other ids pay one for each 60, held between 2 and 10: 130
// gives 3, 60 gives 2 instead of 1, and 700 gives 10 instead of 12.
int TokenCount(int id, int price) {
  const float value = static_cast<float>(price);
  if (id == RewardId::kSurfingToken) return static_cast<int>(std::ceil(value / 5));
  if (id == RewardId::kBottleToken) return static_cast<int>(std::ceil(value / 6));
  return std::max(2, std::min(static_cast<int>(std::ceil(value / 60)), 10));
}

}  // namespace

void OrderController::RefreshTaskList() {
  for (int slot = 0; slot < kSlotCount; ++slot) {
    if (Order* card = CardOf(slot)) card->CheckOrderComplete();
  }
  for (const OrderBarSlots::OrderCard& own : OrderBarSlots::Cards()) {
    if (own.recheck) own.recheck();
  }
  SortOrder();
}

// Complete cards come first, then those with more goods present. Cards at 1/1, 2/3 and 2/2 end up
// as 2/2, 1/1, 2/3. The sort is stable, so cards that tie keep their places and do not swap at
// every refresh.
void OrderController::SortOrder() {
  struct Ranked {
    Order* card;
    int present;
    bool complete;
  };
  std::vector<Ranked> ranked;
  for (Order* card : WaitingCards()) {
    const auto [present, wanted] = card->Progress();
    ranked.push_back({card, present, present == wanted});
  }
  std::stable_sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
    if (a.complete != b.complete) return a.complete;
    return a.present > b.present;
  });
  for (size_t k = 0; k < ranked.size(); ++k) {
    // The ranks count on from ChildCount(), so the sibling order repeats the sorted order.
    ranked[k].card->Root().SetSiblingIndex(ChildCount() + static_cast<int>(k));
    ranked[k].card->OnOrderStateChange(ranked[k].complete, false);
  }
}

Order* OrderController::FindCompleteOrder() {
  for (Order* card : WaitingCards()) {
    if (card->completed) return card;
  }
  return nullptr;
}

bool OrderController::FirstOrderCompleted() {
  const std::vector<Order*> cards = WaitingCards();
  // front() is undefined on an empty vector, so the emptiness test has to come first; a bar with
  // no waiting card answers false.
  return !cards.empty() && cards.front()->completed;
}

// Goes by the saved records and not by the cards, so an order counts even while its slot has no
// card. The features' own cards have no record here and answer through their optional `wants`
// hook.
bool OrderController::CheckChessExistOrderList(int id) {
  for (const OrderBarSlots::OrderCard& own : OrderBarSlots::Cards()) {
    if (own.wants && own.wants(id)) return true;
  }
  const Json records = GameData::Orders();
  for (int slot = 0; slot < kSlotCount; ++slot) {
    if (MyExtensionMethod::ContainsInt(records[slot]["goods"], id)) return true;
  }
  return false;
}

bool OrderController::CheckChessExistCompletedOrder(int id) {
  const Json records = GameData::Orders();
  for (int slot = 0; slot < kSlotCount; ++slot) {
    const Order* card = CardOf(slot);
    // Completion is known only to the card and the goods only to the record, so both are needed; a
    // slot without a card does not count.
    if (card && card->completed && MyExtensionMethod::ContainsInt(records[slot]["goods"], id)) return true;
  }
  for (const OrderBarSlots::OrderCard& own : OrderBarSlots::Cards()) {
    if (own.readyWith && own.readyWith(id)) return true;
  }
  return false;
}

// Showing adds the token only to a record with no reward, so a second call does not pay twice and
// a reward already there is kept. Hiding takes out one entry with this id from each normal slot's
// record.
void OrderController::RefreshReward(bool show, int id) {
  for (int slot = 0; slot <= kLastNormalSlot; ++slot) {
    const Json record = GameData::OrderRecord(slot);
    const Json reward = record.Ensure("reward", Json::Array());
    if (!show) {
      // The loop stops right after the removal, so no index is used once the entries have shifted.
      for (int i = reward.Size() - 1; i >= 0; --i) {
        if (reward[i]["id"].Int() == id) {
          reward.RemoveAt(i);
          break;
        }
      }
    } else if (reward.Empty()) {
      reward.Push(Json::Object({{"id", id}, {"count", TokenCount(id, orders::PriceOf(record["goods"]))}}));
    }
    if (Order* card = CardOf(slot)) card->ShowHideReward();
  }
  GameData::SaveBoard();
}

void OrderController::ShowHideEventPoint(bool show) {
  ForEachBadgedCard([show](Order& card) { card.ShowHideEventPoint(show); });
}

void OrderController::ShowHideEventMultiple(bool show) {
  ForEachBadgedCard([show](Order& card) { card.ShowHideEventMultiple(show); });
}

void OrderController::RefreshLadderBadges() {
  ForEachBadgedCard([](Order& card) { card.RefreshLadderBadge(); });
}

void OrderController::ShowPriceBadges(bool show) {
  ForEachBadgedCard([show](Order& card) { card.ShowHidePriceBadge(show); });
}

// On entering, the customers come in one after another: the first card's delay is 0 s, the
// second's 0.15 s and the fourth's 0.45 s. On leaving they all start at once.
void OrderController::RefreshAllOrderAni(bool enter) {
  const std::vector<Order*> cards = WaitingCards();
  for (size_t k = 0; k < cards.size(); ++k) {
    if (!enter) {
      cards[k]->PlayCustomerLeave();
      continue;
    }
    const engine::Ref<Order> card(cards[k]);
    TimerManager::Delay(kCustomerInterval * static_cast<float>(k), [card] {
      // The delay can outlast the card or its order, so both are tested again when it ends.
      if (card && !card->served) card->PlayCustomerIn();
    });
  }
}

void OrderController::StopAllOrderAni() {
  for (Order* card : WaitingCards()) card->StopOrderAni();
}

void OrderController::RefreshOrderInShop() {
  for (int slot = 0; slot < kSlotCount; ++slot) {
    if (Order* card = CardOf(slot)) card->CheckOrderInShop();
  }
  for (const OrderBarSlots::OrderCard& own : OrderBarSlots::Cards()) {
    if (own.checkInShop) own.checkInShop();
  }
}

void OrderController::ClearCardPacks() {
  bool changed = false;
  for (int slot = 0; slot < kSlotCount; ++slot) {
    const Json record = GameData::OrderRecord(slot);
    // A record without the field reads as -1, the same as no pack, and is left alone; the document
    // is saved only if some pack was really cleared.
    if (!record.IsObject() || record["cardBag"].Int(-1) < 0) continue;
    record.Set("cardBag", -1);
    changed = true;
  }
  if (changed) GameData::SaveBoard();
  for (int slot = 0; slot < kSlotCount; ++slot) {
    if (Order* card = CardOf(slot)) card->CheckCardPack();
  }
}

// Gives pack 0 to the first active slot and -1 to the other active ones: with orders in slots 2, 4
// and 5, slot 2 gets 0 and slots 4 and 5 get -1. Free slots keep the value they had.
void OrderController::TryCreateCardOrder() {
  bool first = true;
  for (int slot = 0; slot < kSlotCount; ++slot) {
    if (!GameData::OrderActive(slot)) continue;
    GameData::OrderRecord(slot).Set("cardBag", first ? 0 : -1);
    first = false;
  }
  GameData::SaveBoard();
  // A second pass, so that no card looks at its pack before every record has its final value.
  for (int slot = 0; slot < kSlotCount; ++slot) {
    if (Order* card = CardOf(slot)) card->CheckCardPack();
  }
}
