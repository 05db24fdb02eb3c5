#include "core/goods/goods_catalogue.h"

#include <fmt/core.h>

#include <string>

#include "core/features/feature_registry.h"
#include "core/rewards/add_reward.h"
#include "core/tables/packaged_tables.h"
#include "engine/assets/assets.h"
#include "engine/base/run_state.h"

namespace GameConfig {
namespace {

struct Catalogue {
  std::map<int, Goods> goodsDict;
  Json prices;  ///< "tables/GoodsPrice.json", read at the first look-up of the run.
};

std::map<int, Goods>& Dict() { return engine::RunState<Catalogue>().goodsDict; }

struct Owner {
  int rank;
  engine::Action addGoods;
};

/// The parts of the game that sell goods of their own, filled at start-up.
std::vector<Owner>& Owners() {
  static std::vector<Owner> owners;
  return owners;
}

}  // namespace

std::vector<Json> TableRows(const Json& list, int count, const std::string& where) {
  if (!list.IsArray() || list.Size() < count) {
    throw engine::AssetError(fmt::format("{}: {} rows are required, found {}", where, count, list.Size()));
  }
  std::vector<Json> rows = list.Items();
  rows.resize(count);
  return rows;
}

int ListedPrice(int id) {
  Json& prices = engine::RunState<Catalogue>().prices;
  if (!prices.IsObject()) prices = ReadTableOf("GoodsPrice", Json::Type::kObject);
  const int price = prices[std::to_string(id)].Int();
  if (price <= 0) throw engine::AssetError(fmt::format("tables/GoodsPrice.json: goods {} has no price", id));
  return price;
}

void GrantBought(const Json& rewards) { GameData::AddReward(rewards, GameData::kBoughtBanner, GameData::kGrantSource); }

void AddTokenGoods(int id, int rewardId) {
  AddGoods(id, {ListedPrice(id), [rewardId] {
                  GrantBought(Json::Array({Json::Object({{"id", rewardId}, {"count", 1}})}));
                }});
}

bool RegisterGoodsOwner(int rank, engine::Action addGoods) {
  std::vector<Owner>& owners = Owners();
  auto at = owners.begin();
  while (at != owners.end() && at->rank <= rank) ++at;
  owners.insert(at, {rank, std::move(addGoods)});
  return true;
}

const std::map<int, Goods>& GoodsDict() { return Dict(); }

const Goods* FindGoods(int id) {
  const auto found = Dict().find(id);
  return found == Dict().end() ? nullptr : &found->second;
}

void AddGoods(int id, Goods goods) {
  if (!TryAddGoods(id, std::move(goods))) throw GoodsError(fmt::format("goods {} is in the catalogue twice", id));
}

bool TryAddGoods(int id, Goods goods) { return Dict().try_emplace(id, std::move(goods)).second; }

void AddConfigGoods(const std::vector<cfg::GoodConfig>& goodConfigs, std::function<void(int ii)> action) {
  for (int ii = 0; ii < static_cast<int>(goodConfigs.size()); ++ii) {
    AddGoods(goodConfigs[ii].id, {goodConfigs[ii].price, [action, ii] {
                                    if (action) action(ii);
                                  }});
  }
}

void AddGearConfigGoods(const std::vector<cfg::GoodConfig>& goodConfigs, const std::string& key,
                        std::function<void(int ii, const std::string& key)> action) {
  for (int ii = 0; ii < static_cast<int>(goodConfigs.size()); ++ii) {
    AddGoods(goodConfigs[ii].id, {goodConfigs[ii].price, [action, ii, key] {
                                    if (action) action(ii, key);
                                  }});
  }
}

void BuildGoodsCatalogue() {
  for (const Owner& owner : Owners()) owner.addGoods();
  // The features' goods come last, and a taken id stops the build as any other does.
  for (const features::Feature& feature : features::AllFeatures()) {
    if (feature.registerGoods) feature.registerGoods();
  }
}

}  // namespace GameConfig
