/*
 * Turns goods ids, reward lists and end times into what a pack page displays, and starts
 * purchases. Price text and reward pictures are looked up in the game's configuration on each
 * call, so nothing is cached here. A bound button leads through `Buy` to an order routine that
 * runs in the timer manager's scope.
 */
#include "online/shop/pack_offer.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/clock/time_helpers.h"
#include "core/clock/timer_manager.h"
#include "core/config/game_config.h"
#include "core/databases/databases.h"
#include "core/goods/goods_catalogue.h"
#include "engine/base/log.h"
#include "online/shop/vorsk_interface.h"

namespace PackOffer {

std::string PriceText(int goodsId) {
  const GameConfig::Goods* goods = GameConfig::FindGoods(goodsId);
  return goods ? fmt::format("￥{}", goods->price) : std::string();
}

void BindPriceButton(const engine::Button& button, int goodsId) {
  if (!button) return;
  button.SetText(PriceText(goodsId));
  // The id is captured by value because the tap comes long after this call has returned.
  button.SetOnClick([goodsId] { Buy(goodsId); });
}

void Buy(int goodsId) { engine::Start(TimerManager::Scope(), VorskInterface::GenerateOrder(goodsId)); }

int ShowRewards(const engine::Node& row, const Json& rewards) { return ShowRewards(row, rewards, {}); }

int ShowRewards(const engine::Node& row, const Json& rewards,
                const std::function<void(const engine::Node& slot, const Json& reward)>& dress) {
  const GroupDatabase& catalogue = GameConfig::Database().groupDatabase;
  // Filtering comes before the slots are filled, so a skipped reward leaves no gap: three rewards
  // whose second has no picture, in four slots, fill the first two, hide the rest and return 2.
  std::vector<Json> shown;
  for (const Json& reward : rewards.IsArray() ? rewards.Items() : std::vector<Json>{}) {
    if (catalogue.Has(reward["id"].Int())) shown.push_back(reward);
  }
  const std::vector<engine::Node> slots = row.Children();
  for (size_t i = 0; i < slots.size(); ++i) {
    const bool used = i < shown.size();
    slots[i].SetActive(used);
    if (!used) continue;
    engine::Image(slots[i].Find("icon")).SetSprite(catalogue.GetInfo(shown[i]["id"].Int()).sprite);
    engine::Label(slots[i].Find("count")).SetText(fmt::format("x{}", shown[i]["count"].Int()));
    // Runs after the picture and count are set, so `dress` can override them.
    if (dress) dress(slots[i], shown[i]);
  }
  return static_cast<int>(std::min(shown.size(), slots.size()));
}

bool ShowCountdown(const engine::Label& label, int64_t endT) {
  const int64_t left = endT - TimerManager::NowT();
  // At exactly `endT` nothing is left and the answer is false; one second earlier it is still
  // true, even with a null label.
  if (left < 1) return false;
  if (label) label.SetText(TimerManager::RefreshTimer(left));
  return true;
}

}  // namespace PackOffer
