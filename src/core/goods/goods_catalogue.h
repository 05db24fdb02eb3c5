// Everything sold for real money: goods id -> price in whole yuan and the action that delivers it. The purchase road
// knows only goods ids; when a payment is reported (or at once, with the remote switch "controlPaySwitch" at 1) the
// entry's action runs. Ids are unique: the start-up build, the events' shops and the price-tier packs all insert
// strictly, and a taken id is a data error.
#pragma once

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "config_tables/values.h"
#include "engine/base/scope.h"
#include "engine/json/json.h"

namespace GameConfig {

struct Goods {
  int price = 0;  ///< Whole yuan.
  engine::Action action;
};

/// An id that the catalogue holds already; the message names it.
struct GoodsError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// ---- Look-up ----

const std::map<int, Goods>& GoodsDict();
/// Null for an id that the catalogue lacks.
const Goods* FindGoods(int id);

// ---- Adding ----

/// Throws `GoodsError` when the id is taken.
void AddGoods(int id, Goods goods);
/// Leaves a taken id with its first entry; false then.
bool TryAddGoods(int id, Goods goods);
/// The rows of a table list that a build needs at least `count` of; throws `engine::AssetError` naming `where`.
std::vector<Json> TableRows(const Json& list, int count, const std::string& where);
/// One entry per record, whose action calls `action` with the record's position in the list. Stops with
/// `GoodsError` at the first id that is taken; the records before it stay.
void AddConfigGoods(const std::vector<cfg::GoodConfig>& goodConfigs, std::function<void(int ii)> action);
/// The same for a price-tier pack, whose handler also gets the pack's key.
void AddGearConfigGoods(const std::vector<cfg::GoodConfig>& goodConfigs, const std::string& key,
                        std::function<void(int ii, const std::string& key)> action);

/// The price of goods that no table of their own prices (the fixed packs, the passes, the reward lines), from
/// "tables/GoodsPrice.json" by goods id. Throws `engine::AssetError` for an id that it lacks or prices at 0 or less.
int ListedPrice(int id);
/// A pack that grants one reward id (a pass, a reward line), shown as bought, at its listed price.
void AddTokenGoods(int id, int rewardId);

// ---- What some goods hold ----

/// The rewards ([{"id", "count"}]) of one of the one-of-three gift's energy packs: its energy and a chest. Empty for
/// any other id.
Json OneFromThreeRewards(int goodsId);

/// The game's own goods, from the tables that the configuration load has read ("Benefit", "PiggyBank", "Shop", the
/// growth fund), and then the timed features' goods, which each feature registers (`Feature::registerGoods`). Throws
/// `GoodsError` for a taken id and `engine::AssetError` for a table that lacks the rows it must have.
void BuildGoodsCatalogue();

}  // namespace GameConfig
