// The customers' order tables against the rules of the bar and of the economy: every order asks for what the player
// can make by then, pays in step with the energy it costs, and the pools always leave a draw.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/art/picture.h"
#include "engine/assets/assets.h"
#include "engine/json/json.h"

namespace {

/// Serving these chains' story order removes them from the game, so no other order may ask for them.
const std::set<int> kStoryChains = {14, 15, 18, 19, 66, 67};
constexpr double kLeastPay = 0.6;  ///< Coins per energy.
constexpr double kMostPay = 3.0;
/// A producer that costs no energy is held back by its cooldown: a tap counts as two energy.
constexpr double kFreeTapEnergy = 2;
constexpr int kLastStarterLevel = 10;
constexpr int kLastTable = 31;
constexpr int kPools = 6;
constexpr int kLeastListsPerPool = 8;
/// Pieces that the save migration takes out of open orders.
const std::set<int> kRetiredGoods = {1006, 1007, 1008, 1307, 1308};
/// Push orders wait in their queue from a merge up to this level, and leave it from the random orders' level.
constexpr int kLastPushLevel = 22;
constexpr int kFirstRandomLevel = 11;

class Catalogue {
 public:
  Catalogue() {
    for (const std::string& path : engine::ListAssets("tables/GroupDatabase", ".json")) {
      const std::string file = path.substr(path.rfind('/') + 1);
      chains[std::stoi(file.substr(0, 2))] = engine::ReadJsonAsset(path);
    }
    const Json board = engine::ReadJsonAsset("tables/ChessBoard.json");
    const Json levels = engine::ReadJsonAsset("tables/Level.json");
    std::vector<int> pieces;
    for (const Json& cell : board["Slot"].Items()) {
      if (cell.Has("id")) pieces.push_back(cell["id"].Int());
    }
    held[1] = pieces;
    for (int level = 2; level <= kLastTable; ++level) {
      for (const Json& reward : levels[level - 2]["reward"].Items()) {
        for (int n = 0; n < reward["count"].Int(); ++n) {
          if (reward["id"].Int() < 3600) pieces.push_back(reward["id"].Int());
        }
      }
      held[level] = pieces;
    }
  }

  bool Has(int id) const {
    const auto chain = chains.find(id / 100);
    return id >= 0 && chain != chains.end() && id % 100 < chain->second["items"].Size();
  }
  std::string Type(int chain) const { return chains.at(chain)["type"].String(); }
  Json Item(int id) const { return chains.at(id / 100)["items"][id % 100]; }
  int Price(int id) const { return Item(id)["price"].Int(); }

  /// Energy for one piece at a player level, from the best producer that the held pieces merge into; none when
  /// nothing held makes it.
  std::optional<double> Energy(int id, int level) const {
    const int chain = id / 100;
    double best = 0;
    for (const int maker : Makers(level)) best = std::max(best, YieldPerEnergy(maker, chain));
    if (best <= 0) return std::nullopt;
    return std::pow(2, id % 100) / best;
  }

 private:
  bool IsMaker(int id) const {
    if (!Has(id) || Type(id / 100) != "Producer") return false;
    const Json box = Item(id)["boxInfo"];
    if (!box.Exists() || box["limit"].Int() <= 1 || box["cd"].Int() <= 0) return false;
    for (const Json& product : box["products"].Items()) {
      if (Type(product["id"].Int() / 100) == "Product") return true;
    }
    return false;
  }

  std::vector<int> Makers(int level) const {
    std::map<int, int> units;
    for (const int piece : held.at(level)) {
      if (Type(piece / 100) == "Producer") units[piece / 100] += 1 << (piece % 100);
    }
    std::vector<int> makers;
    for (const auto& [chain, total] : units) {
      for (int top = static_cast<int>(std::log2(total)); top >= 0; --top) {
        if (IsMaker(chain * 100 + top)) {
          makers.push_back(chain * 100 + top);
          break;
        }
      }
    }
    return makers;
  }

  double YieldPerEnergy(int maker, int chain) const {
    const Json box = Item(maker)["boxInfo"];
    double total = 0;
    int previous = 0;
    for (const Json& product : box["products"].Items()) {
      const int share = product["probability"].Int() - previous;
      previous = product["probability"].Int();
      if (product["id"].Int() / 100 == chain) total += share / 100.0 * std::pow(2, product["id"].Int() % 100);
    }
    return total / (box["freeEnergy"].Bool() ? kFreeTapEnergy : 1);
  }

  std::map<int, Json> chains;
  std::map<int, std::vector<int>> held;
};

const Catalogue& Pieces() {
  static const Catalogue catalogue;
  return catalogue;
}

Json Table(const std::string& name) { return engine::ReadJsonAsset("tables/" + name + ".json"); }

/// What is wrong with one order of a level, or nothing.
std::string CheckOrder(const Json& goods, int level, bool paysCoins) {
  const std::string what = goods.Dump() + " at level " + std::to_string(level);
  if (!goods.IsArray() || goods.Size() < 1 || goods.Size() > 3) return what + ": an order asks for 1 to 3 goods";
  double energy = 0;
  int pay = 0;
  for (const int id : goods.Ints()) {
    if (!Pieces().Has(id)) return what + ": " + std::to_string(id) + " is no piece";
    if (kRetiredGoods.count(id)) return what + ": " + std::to_string(id) + " is retired from orders";
    if (Pieces().Type(id / 100) != "Product") return what + ": " + std::to_string(id) + " is not a product";
    const std::optional<double> cost = Pieces().Energy(id, level);
    if (!cost) return what + ": nothing the player holds makes " + std::to_string(id);
    energy += *cost;
    pay += Pieces().Price(id);
  }
  if (paysCoins && (pay < kLeastPay * energy || pay > kMostPay * energy)) {
    return what + ": pays " + std::to_string(pay) + " coins for " + std::to_string(energy) + " energy";
  }
  return {};
}

bool AsksForStoryChain(const Json& goods) {
  const std::vector<int> ids = goods.Ints();
  return std::any_of(ids.begin(), ids.end(), [](int id) { return kStoryChains.count(id / 100) > 0; });
}

TEST(OrderTables, StarterOrdersCanBeMadeAndPayInStep) {
  for (int level = 0; level <= kLastStarterLevel; ++level) {
    const Json orders = Table("Order/Order_" + std::to_string(level));
    ASSERT_TRUE(orders.IsArray() && !orders.Empty()) << "level " << level;
    std::set<std::string> seen;
    for (const Json& goods : orders.Items()) {
      EXPECT_EQ(CheckOrder(goods, std::max(level, 1), true), "");
      EXPECT_FALSE(AsksForStoryChain(goods)) << goods.Dump();
      EXPECT_TRUE(seen.insert(goods.Dump()).second) << "level " << level << " repeats " << goods.Dump();
    }
  }
}

TEST(OrderTables, StarterOrdersPayForTheStoryTasksThatRaiseTheLevel) {
  // Each task gives 15 experience; a level's starter orders, with what earlier levels left over, pay the tasks that
  // lead to the next level.
  constexpr int kTaskExperience = 15;
  const Json levels = Table("Level");
  std::vector<int> costs;
  for (const Json& day : Table("Task").Items()) {
    for (const Json& task : day.Items()) costs.push_back(task["coin"].Int());
  }
  size_t next = 0;
  int64_t earned = 0;
  int64_t spent = 0;
  for (int level = 1; level <= kLastStarterLevel; ++level) {
    for (const Json& goods : Table("Order/Order_" + std::to_string(level)).Items()) {
      for (const int id : goods.Ints()) earned += Pieces().Price(id);
    }
    const int tasks = (levels[level - 1]["exp"].Int() + kTaskExperience - 1) / kTaskExperience;
    for (int i = 0; i < tasks && next < costs.size(); ++i) spent += costs[next++];
    EXPECT_GE(earned, spent) << "level " << level;
  }
}

TEST(OrderTables, EveryPoolLeavesADrawBesideTheOpenOrders) {
  for (int level = kLastStarterLevel + 1; level <= kLastTable; ++level) {
    const Json pools = Table("Order/Order_" + std::to_string(level));
    ASSERT_EQ(pools.Size(), kPools) << "level " << level;
    for (const Json& pool : pools.Items()) {
      std::set<std::string> distinct;
      for (const Json& goods : pool.Items()) {
        EXPECT_EQ(CheckOrder(goods, level, true), "");
        EXPECT_FALSE(AsksForStoryChain(goods)) << goods.Dump();
        distinct.insert(goods.Dump());
      }
      EXPECT_GE(static_cast<int>(distinct.size()), kLeastListsPerPool) << "level " << level;
    }
  }
}

TEST(OrderTables, PushOrdersFireOnPiecesMadeInTimeAndPayInStep) {
  const Json push = Table("Order/Push");
  ASSERT_FALSE(push.Empty());
  for (const auto& [key, lists] : push.Members()) {
    const int id = std::stoi(key);
    ASSERT_TRUE(Pieces().Has(id)) << key;
    ASSERT_FALSE(lists.Empty()) << key;
    // The merge that queues them happens once the player makes the piece; the order leaves the queue from the
    // random orders' level on.
    int made = 1;
    while (made <= kLastPushLevel && !Pieces().Energy(id, made)) ++made;
    ASSERT_LE(made, kLastPushLevel) << key << " is made too late to queue anything";
    for (const Json& goods : lists.Items()) {
      EXPECT_FALSE(AsksForStoryChain(goods)) << goods.Dump();
      EXPECT_EQ(CheckOrder(goods, std::max(made, kFirstRandomLevel), true), "");
    }
  }
}

TEST(OrderTables, CommunityAndCardOrdersCarryAPicturedReward) {
  const Json card = Table("Order/Card");
  for (const auto& [name, level] : std::vector<std::pair<std::string, int>>{{"Order", 20}, {"Order2", 11}}) {
    ASSERT_FALSE(card[name].Empty()) << name;
    for (const Json& entry : card[name].Items()) {
      EXPECT_EQ(CheckOrder(entry["goods"], level, false), "");
      EXPECT_TRUE(engine::HasPicture("Piece/" + entry["reward"]["id"].String())) << entry.Dump();
      EXPECT_GT(entry["reward"]["count"].Int(), 0) << entry.Dump();
    }
  }
  const Json community = Table("Order/Community");
  ASSERT_FALSE(community.Empty());
  for (const Json& entry : community.Items()) {
    EXPECT_EQ(CheckOrder(entry["goods"], 20, false), "");
    EXPECT_TRUE(engine::HasPicture("Piece/" + entry["reward"]["id"].String())) << entry.Dump();
  }
}

TEST(OrderTables, StoryOrdersAskForTheChainsThatTheirStepTakes) {
  const std::vector<std::set<int>> chainsOfStep = {{14, 15}, {18, 19}, {66, 67}};
  const Json special = Table("Special");
  ASSERT_EQ(special.Size(), 3);
  for (int step = 0; step < 3; ++step) {
    const Json entry = special[step];
    EXPECT_FALSE(entry["character"].String().empty());
    EXPECT_FALSE(entry["title"].String().empty());
    EXPECT_FALSE(entry["content"].String().empty());
    EXPECT_GT(entry["reward"]["coin"].Int(), 0);
    ASSERT_FALSE(entry["order"].Empty());
    for (const int id : entry["order"].Ints()) {
      EXPECT_TRUE(Pieces().Has(id)) << id;
      EXPECT_TRUE(chainsOfStep[step].count(id / 100)) << "step " << step << " asks for " << id;
      // The last step's oven comes with its confirmation; the others' producers with the levels.
      if (step < 2) {
        EXPECT_TRUE(Pieces().Energy(id, kLastTable)) << "nothing the player holds makes " << id;
      }
    }
    // The scene that opens the step and the one that closes it, each a list of operations that the player plays.
    ASSERT_EQ(entry["plot"].Size(), 2) << "step " << step;
    for (const Json& scene : entry["plot"].Items()) {
      ASSERT_FALSE(scene.Empty()) << "step " << step;
      for (const Json& operation : scene.Items()) EXPECT_TRUE(operation["operation"].IsObject()) << operation.Dump();
    }
  }
}

TEST(OrderTables, HouseboatOrdersFitTheCard) {
  const Json lists = Table("Order_Special")["HouseBoat"];
  ASSERT_FALSE(lists.Empty());
  for (const Json& goods : lists.Items()) EXPECT_EQ(CheckOrder(goods, 12, true), "");
}

TEST(OrderTables, WaterChallengeRowsServeSixRoundsInTwoBands) {
  // Round r reads row 2r below level 20 and row 2r + 1 above; each round's order is one piece of its row.
  const Json rows = Table("Order_Special")["WaterChallenge"];
  ASSERT_EQ(rows.Size(), 12);
  for (int row = 0; row < rows.Size(); ++row) {
    ASSERT_FALSE(rows[row].Empty()) << "row " << row;
    const int level = row % 2 == 0 ? 12 : 20;
    for (const int id : rows[row].Ints()) {
      EXPECT_EQ(CheckOrder(Json::Array({id}), level, false), "") << "row " << row;
    }
  }
}

}  // namespace
