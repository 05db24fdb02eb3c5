#include "online/shop/pack_offer.h"

#include <fmt/format.h>

#include <algorithm>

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
  button.SetOnClick([goodsId] { Buy(goodsId); });
}

void Buy(int goodsId) { engine::Start(TimerManager::Scope(), VorskInterface::GenerateOrder(goodsId)); }

int ShowRewards(const engine::Node& row, const Json& rewards) {
  const GroupDatabase& catalogue = GameConfig::Database().groupDatabase;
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
  }
  return static_cast<int>(std::min(shown.size(), slots.size()));
}

std::string CountdownText(int64_t secondsLeft) {
  const int64_t left = std::max<int64_t>(0, secondsLeft);
  const int64_t days = left / 86400;
  const int64_t hours = left % 86400 / 3600;
  const int64_t minutes = left % 3600 / 60;
  if (days > 0) return fmt::format("{}天{:02}时", days, hours);
  if (hours > 0) return fmt::format("{:02}时{:02}分", hours, minutes);
  return fmt::format("{:02}分{:02}秒", minutes, left % 60);
}

void ShowCountdown(const engine::Label& label, int64_t endT) {
  if (label) label.SetText(CountdownText(endT - TimerManager::NowT()));
}

}  // namespace PackOffer
