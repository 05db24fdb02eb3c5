// The shipped tables load, and hold what the events, the card season and the tier packs rely on when they read them.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "config_tables/tables.h"
#include "engine/assets/assets.h"

namespace cfg {
namespace {

// Goods ids that the game's own products take; no table may sell under them.
bool IsBuiltInGoods(int id) {
  // Both ends of a range are included, and a single id is a range with equal ends: 117 is taken,
  // 118 is free.
  const std::vector<std::pair<int, int>> taken = {{101, 117},   {200, 215},   {500, 503},    {701, 701},
                                                  {1001, 1014}, {1100, 1102}, {1200, 1201},  {1300, 1300},
                                                  {1400, 1400}, {1500, 1502}, {12345, 12352}};
  return std::any_of(taken.begin(), taken.end(), [&](auto range) { return id >= range.first && id <= range.second; });
}

// The tables are loaded once and shared by the tests of this suite, which only read them through a
// pointer to const.
class ShippedTables : public testing::Test {
 protected:
  static void SetUpTestSuite() { tables = new Tables(); }
  static void TearDownTestSuite() {
    // The fixture owns the tables. Clearing the pointer keeps it from dangling if the suite is set
    // up again in the same process.
    delete tables;
    tables = nullptr;
  }

  // Pieces per chain of the board's catalogue, from its files ("tables/GroupDatabase/36_tool.json").
  static std::map<int, int> CatalogueChains() {
    std::map<int, int> sizes;
    for (const std::string& path : engine::ListAssets("tables/GroupDatabase", ".json")) {
      const std::string file = path.substr(path.rfind('/') + 1);
      // The first two characters of the file name are the chain number, so "36_tool.json" fills
      // entry 36. A name that does not start with digits makes stoi throw.
      sizes[std::stoi(file.substr(0, 2))] = engine::ReadJsonAsset(path)["items"].Size();
    }
    return sizes;
  }

  static void ExpectInCatalogue(const std::vector<NetApis::Reward>& rewards, const std::string& where,
                                bool eventBand = false) {
    // Initialised at the first call and kept for the whole run, so the catalogue files are read
    // once however many reward lists are checked.
    static const std::map<int, int> chains = CatalogueChains();
    for (const NetApis::Reward& reward : rewards) {
      EXPECT_GT(reward.count, 0) << where;
      // Small ids belong to an event and not to a chain, so the lookup is skipped. The count has
      // been checked by then and must be positive for them too.
      if (eventBand && reward.id >= -99 && reward.id <= 99) continue;
      // An id is the chain times 100 plus the place within it: 3601 is place 1 of chain 36, which
      // needs at least two pieces there.
      const auto chain = chains.find(reward.id / 100);
      EXPECT_TRUE(chain != chains.end() && reward.id % 100 < chain->second)
          << where << ": " << reward.id << " is in no chain of the catalogue";
    }
  }

  static const Tables* tables;
};

const Tables* ShippedTables::tables = nullptr;

TEST_F(ShippedTables, AreExactlyTheTablesThatTheGameLoads) {
  std::vector<std::string> names(TableNames().begin(), TableNames().end());
  std::vector<std::string> files;
  for (const std::string& path : engine::ListAssets("config/tables", ".json")) {
    // The 6 takes off the slash and the five characters of ".json". For
    // "config/tables/card_bag.json" the length is 27 and the slash is at 13, which leaves 8
    // characters, "card_bag".
    files.push_back(path.substr(path.rfind('/') + 1, path.size() - path.rfind('/') - 6));
  }
  std::sort(names.begin(), names.end());
  // Comparing whole lists catches both directions: a file that no table loads, and a table name
  // without a file. `names` was sorted above because the load order is not alphabetical.
  EXPECT_EQ(files, names);
}

TEST_F(ShippedTables, SellEveryProductUnderAnIdOfItsOwn) {
  // Shared by all the shops below, so an id used twice is found even when the two rows are in
  // different tables.
  std::map<int, std::string> seen;
  const auto add = [&](const GoodConfig& goods, const std::string& where) {
    // This has to come before the other checks: free packs carry a price of 0 or less and a
    // negative id that several of them may share.
    if (goods.id < 0) return;  // free packs are not sold
    EXPECT_GT(goods.price, 0) << where;
    EXPECT_FALSE(IsBuiltInGoods(goods.id)) << where << " sells under the game's own id " << goods.id;
    // emplace leaves an existing entry alone, so `it` then points to the first holder of the id
    // and the message can name both places.
    const auto [it, added] = seen.emplace(goods.id, where);
    EXPECT_TRUE(added) << where << " and " << it->second << " share the product id " << goods.id;
  };
  const auto rows = [&](const auto& table, const char* name) {
    for (const auto& row : table.DataList()) add(row.goodConfig, name + std::to_string(row.id));
  };
  rows(tables->GewlShop(), "gewlshop ");
  rows(tables->PuggsyShop(), "puggsyshop ");
  rows(tables->FishShop(), "fishshop ");
  rows(tables->FishPassportShop(), "fishpassportshop ");
  rows(tables->BakeGiftShop(), "bake_giftshop ");
  rows(tables->SlatFishGiftShop(), "slatfish_giftshop ");
  // These rows hold a list of products instead of a single goodConfig, so the helper above does
  // not fit them.
  for (const PayGear::SinglePayItem& pack : tables->PayGearSinglePay().DataList()) {
    for (const GoodConfig& goods : pack.goodConfigList) add(goods, pack.key);
  }
}

TEST_F(ShippedTables, GrantOnlyPiecesOfTheCatalogue) {
  for (const auto& row : tables->GewlLevel().DataList()) ExpectInCatalogue(row.rewardlist, "gewllevel");
  for (const auto& row : tables->GewlShop().DataList()) ExpectInCatalogue(row.rewardlist, "gewlshop");
  for (const auto& row : tables->GewlAward().DataList()) ExpectInCatalogue(row.rewardlist, "gewlaward");
  for (const auto& row : tables->PuggsyGate().DataList()) {
    ExpectInCatalogue(row.winReward, "puggsygate");
    ExpectInCatalogue(row.throughReward, "puggsygate");
  }
  for (const auto& row : tables->PuggsyShop().DataList()) ExpectInCatalogue(row.rewardlist, "puggsyshop");
  for (const auto& row : tables->PayGearSinglePay().DataList()) {
    for (const RewardList& list : row.rewardlist) ExpectInCatalogue(list.rewardItems, row.key);
  }
  for (const auto& row : tables->FishShop().DataList()) ExpectInCatalogue(row.rewardlist, "fishshop");
  for (const auto& row : tables->FishPassportShop().DataList()) ExpectInCatalogue(row.rewardlist, "fishpassportshop");
  for (const auto& row : tables->FishPassport().DataList()) {
    // Pointers let one loop cover the three reward columns without copying the vectors.
    for (const auto* list : {&row.rewardlist1, &row.rewardlist2, &row.rewardlist3}) {
      ExpectInCatalogue(*list, "fishpassport");
    }
  }
  for (const auto& row : tables->FishCollectAward().DataList()) ExpectInCatalogue(row.rewardlist, "fishcollectaward");
  // Bake pieces (0 to 99) go onto the bake board, keys (-99 to 99) to the key count, packs (0 to 99) to the album.
  for (const auto& row : tables->BakeGiftShop().DataList()) ExpectInCatalogue(row.rewardlist, "bake_giftshop", true);
  for (const auto& row : tables->SlatFishGiftShop().DataList()) {
    ExpectInCatalogue(row.rewardlist, "slatfish_giftshop", true);
  }
  for (const auto& row : tables->CardShop().DataList()) ExpectInCatalogue(row.rewardlist, "card_shop", true);
  for (const auto& row : tables->SlatFishGate().DataList()) {
    for (const RewardList& chest : row.normalReward) ExpectInCatalogue(chest.rewardItems, "slatfish_gate");
  }
  for (const auto& row : tables->ActivityButterFly().DataList()) {
    ExpectInCatalogue(row.noramlRewardList, "activity_butterfly");
    ExpectInCatalogue(row.specialRewardList, "activity_butterfly");
  }
  for (const auto& row : tables->CardGroup().DataList()) ExpectInCatalogue(row.rewardlist, "card_group");
  for (const auto& row : tables->CardSeason().DataList()) ExpectInCatalogue(row.rewardlist, "card_season");
  for (const auto& piece : tables->BakeChessList().DataList()) {
    for (int id : piece.rewardList) {
      // This table lists bare ids without counts, so each is wrapped as a reward of 1 to pass the
      // count check. Ids up to 99 are checked in BakePiecesAndGiftPacks.
      if (id > 99) ExpectInCatalogue({NetApis::Reward(id, 1)}, "bake_chesslist");
    }
  }
}

// Every draw of bricks that a level can make has a layout in its field.
bool Fits(const std::vector<const Gewl::BrickItem*>& bricks, size_t next, std::vector<bool>& used, int width) {
  // All bricks have found a place. An empty draw also ends here and counts as fitting.
  if (next == bricks.size()) return true;
  const Gewl::BrickItem& brick = *bricks[next];
  // The field is a square, so `width` bounds both directions. In a field of 4, a brick 3 wide is
  // tried at x 0 and 1; one wider than the field gets no position and the search fails. Bricks are
  // not turned.
  for (int x = 0; x + brick.width <= width; ++x) {
    for (int y = 0; y + brick.height <= width; ++y) {
      bool free = true;
      for (int i = x; i < x + brick.width && free; ++i) {
        for (int j = y; j < y + brick.height && free; ++j) free = !used[i + j * width];
      }
      if (!free) continue;
      // The brick is marked on a copy, so when the remaining bricks do not fit, `used` is still as
      // it was and the next position can be tried.
      std::vector<bool> placed = used;
      for (int i = x; i < x + brick.width; ++i) {
        for (int j = y; j < y + brick.height; ++j) placed[i + j * width] = true;
      }
      if (Fits(bricks, next + 1, placed, width)) return true;
    }
  }
  // No position of this brick leaves room for the rest. The caller then moves the brick before it,
  // so false at the top means that every combination was tried.
  return false;
}

TEST_F(ShippedTables, TreasureDigLevelsCanAlwaysBeLaidOut) {
  const auto& bricks = tables->GewlBrick().DataList();
  const auto& shapes = tables->GewlBorderShape().DataList();
  std::map<int, std::vector<const Gewl::BrickItem*>> byKind;
  for (size_t i = 0; i < bricks.size(); ++i) {
    EXPECT_EQ(bricks[i].id, static_cast<int>(i)) << "bricks are found by position";
    EXPECT_FALSE(bricks[i].iconPath.empty());
    // The set drops repeated cells, so the size comparison below fails when a cell is listed
    // twice.
    std::set<int> cells(bricks[i].unlockPoint.begin(), bricks[i].unlockPoint.end());
    EXPECT_EQ(cells.size(), bricks[i].unlockPoint.size()) << "brick " << i;
    // Cells are numbered from 0 within the brick's own rectangle: a brick of 2 by 3 has cells 0 to
    // 5.
    for (int cell : cells) EXPECT_TRUE(cell >= 0 && cell < bricks[i].width * bricks[i].height) << "brick " << i;
    byKind[bricks[i].type].push_back(&bricks[i]);
  }
  for (size_t i = 0; i < shapes.size(); ++i) {
    const Gewl::BorderShapeItem& shape = shapes[i];
    EXPECT_EQ(shape.id, static_cast<int>(i)) << "shapes are found by position";
    EXPECT_EQ(shape.type, static_cast<int>(shape.brickTypes.size()));
    // These lists run in parallel with brickTypes, one entry for each brick, so a shorter one
    // would leave a brick without its colour, pose, rotation or scale.
    for (size_t size : {shape.colors.size(), shape.poses.size(), shape.rotates.size(), shape.scales.size()}) {
      EXPECT_EQ(size, shape.brickTypes.size()) << "shape " << i;
    }
    for (int color : shape.colors) EXPECT_TRUE(color >= 0 && color <= 3);
    // A kind without bricks would make the draws below loop over nothing and pass untested. count
    // is used because operator[] would add the missing kind as an empty entry.
    for (int kind : shape.brickTypes) EXPECT_TRUE(byKind.count(kind)) << "shape " << i << " asks for kind " << kind;
  }
  ASSERT_FALSE(tables->GewlLevel().DataList().empty());
  for (const Gewl::Level& level : tables->GewlLevel().DataList()) {
    int layouts = 0;
    for (const Gewl::BorderShapeItem& shape : shapes) {
      // A shape serves a level when its number of bricks, held in `type`, equals the level's
      // brickNum.
      if (shape.type != level.brickNum) continue;
      ++layouts;
      // Each treat takes any brick of its kind.
      std::vector<const Gewl::BrickItem*> draw(shape.brickTypes.size());
      // Builds every combination by recursion, one slot per call; std::function gives the lambda a
      // name by which it can call itself. Two kinds with 2 and 3 bricks make 6 draws.
      const std::function<void(size_t)> every = [&](size_t k) {
        if (k == draw.size()) {
          std::vector<bool> used(level.width * level.width, false);
          EXPECT_TRUE(Fits(draw, 0, used, level.width)) << "a draw of shape " << shape.id << " does not fit";
          return;
        }
        for (const Gewl::BrickItem* brick : byKind[shape.brickTypes[k]]) {
          // Slot k is simply overwritten by the next brick, so nothing has to be undone after the
          // recursive call.
          draw[k] = brick;
          every(k + 1);
        }
      };
      every(0);
    }
    // Without a matching shape the loop above checks nothing, so this is what fails for such a
    // level.
    EXPECT_GT(layouts, 0) << "no shape has " << level.brickNum << " bricks";
    EXPECT_FALSE(level.rewardlist.empty());
  }
  EXPECT_EQ(tables->GewlShop().DataList().size(), 12u) << "three packs for each of the four recharge levels";
}

TEST_F(ShippedTables, RaceGates) {
  const auto& gates = tables->PuggsyGate().DataList();
  ASSERT_EQ(gates.size(), 12u) << "gate 11 has the large treasure";
  for (size_t i = 0; i < gates.size(); ++i) {
    EXPECT_EQ(gates[i].id, static_cast<int>(i));
    EXPECT_GT(gates[i].point, 0);
    EXPECT_EQ(gates[i].resetGrade.size(), 4u) << "one head start for each other lane";
    // An ASSERT, because the next line reads both elements.
    ASSERT_EQ(gates[i].gradeRate.size(), 2u);
    EXPECT_LT(gates[i].gradeRate[0], gates[i].gradeRate[1]);
    EXPECT_GE(gates[i].throughReward.size(), 1u);
  }
  EXPECT_EQ(tables->PuggsyShop().DataList().size(), 12u);
}

TEST_F(ShippedTables, KeyAndTreasure) {
  const auto& gates = tables->SlatFishGate().DataList();
  // The lookup goes by key, so this is the gate with id 0. Its number of chests is the measure for
  // all the others.
  const size_t chests = tables->SlatFishGate()[0].normalReward.size();
  EXPECT_EQ(chests, 4u) << "the fourth chest holds the grand prize";
  EXPECT_GT(gates.size(), 8u);
  for (const SlatFish_GateItem& gate : gates) {
    EXPECT_EQ(gate.normalReward.size(), chests);
    EXPECT_GT(gate.pointNum, 0);
    for (const RewardList& chest : gate.normalReward) EXPECT_FALSE(chest.rewardItems.empty());
  }
  // Tier rows first, rising, ended by a negative amount; every tier that can occur has a full shop.
  const auto& packs = tables->SlatFishGiftShop().DataList();
  size_t tiers = 0;
  // Counts the rows before the first negative amount: 0, 10, 50, -1 would give 3 tiers. The bound
  // is tested first, so a table without an end row stops at its last row.
  while (tiers < packs.size() && packs[tiers].useMoney >= 0) {
    if (tiers > 0) {
      EXPECT_GT(packs[tiers].useMoney, packs[tiers - 1].useMoney);
    }
    ++tiers;
  }
  ASSERT_GT(tiers, 0u);
  // With a first amount of 0 and strictly rising ones after it, each amount from 0 up has exactly
  // one highest tier that it reaches.
  EXPECT_EQ(packs[0].useMoney, 0);
  for (size_t tier = 0; tier < tiers; ++tier) {
    // Counts over the whole table, tier rows included, so a tier row whose linkId happened to
    // equal a tier number would upset the count of 3.
    EXPECT_EQ(std::count_if(packs.begin(), packs.end(), [&](auto& p) { return p.linkId == static_cast<int>(tier); }), 3)
        << "tier " << tier;
  }
}

TEST_F(ShippedTables, BakePiecesAndGiftPacks) {
  const auto& pieces = tables->BakeChessList().DataList();
  // At most 100 rows, because piece ids share their number space with the catalogue: the checks
  // below take 0 to 99 as bake pieces and anything above as catalogue ids.
  EXPECT_TRUE(pieces.size() >= 11 && pieces.size() <= 100);
  for (const Bake_ChessListItem& piece : pieces) {
    EXPECT_TRUE(piece.level >= 0 && piece.level <= 3);
    if (piece.level == 1 || piece.level == 3) {
      EXPECT_FALSE(piece.rewardList.empty()) << piece.id;
    }
    for (int id : piece.rewardList) {
      if (id <= 99) {
        EXPECT_TRUE(id >= 0 && id < static_cast<int>(pieces.size())) << piece.id;
      }
      // Only currency pieces can be cashed in on the bake board.
      if (id > 99) {
        // Dividing by 100 gives the chain, so 2000 passes as chain 20 and 3600 fails as chain 36.
        EXPECT_TRUE(id / 100 == 20 || id / 100 == 21 || id / 100 == 22 || id / 100 == 56) << id;
      }
    }
  }
  const auto& packs = tables->BakeGiftShop().DataList();
  ASSERT_EQ(packs.size(), 6u);
  // Rows 0 to 2 are the paid packs and rows 3 to 5 the free ones, so the free pack of tier 1 is
  // row 4.
  for (int tier = 0; tier < 3; ++tier) {
    const Bake_GiftShopItem& paid = packs[tier];
    const Bake_GiftShopItem& free = packs[tier + 3];
    // Amounts start at 0 or more and then rise by at least 1: after 6, the next tier needs 7.
    EXPECT_GE(paid.useMoney, tier == 0 ? 0 : packs[tier - 1].useMoney + 1);
    EXPECT_GE(paid.goodConfig.id, 0);
    // Keeps paid rows out of the link numbers 0 to 2, so that a search for a tier's linkId finds
    // its free pack alone.
    EXPECT_TRUE(paid.linkId < 0 || paid.linkId > 2);
    EXPECT_LT(free.useMoney, 0);
    EXPECT_LT(free.goodConfig.id, 0);
    EXPECT_LE(free.goodConfig.price, 0);
    EXPECT_EQ(free.linkId, tier);
    EXPECT_GE(paid.rewardlist.size(), 3u);
    EXPECT_GE(free.rewardlist.size(), 3u);
  }
}

TEST_F(ShippedTables, CardSeason) {
  ASSERT_EQ(tables->CardSeason().DataList().size(), 1u) << "the files hold one season";
  const int season = tables->CardSeason().DataList()[0].id;
  const auto& groups = tables->CardGroup().DataList();
  const auto& cards = tables->CardSingle().DataList();
  ASSERT_FALSE(groups.empty());
  std::map<int, int> perGroup;
  std::map<int, int> perRarity;
  for (size_t g = 0; g < groups.size(); ++g) {
    EXPECT_EQ(groups[g].seasonCode, season);
    // The third and fourth digits from the right hold the group's place in the table: 10203
    // becomes 203 and then 2, the third row.
    EXPECT_EQ((groups[g].id % 10000) / 100, static_cast<int>(g));
  }
  for (const Card_SingleItem& card : cards) {
    const int g = (card.group % 10000) / 100;
    // perGroup[g] is still the number of earlier cards in the group, starting at 0, so it must be
    // raised only after this check. In season 1, the fifth card of group 1 is 10104.
    EXPECT_EQ(card.id, season * 10000 + g * 100 + perGroup[g]) << "cards are numbered in file order without gaps";
    EXPECT_EQ(card.icon, std::to_string(card.id));
    ++perGroup[g];
    ++perRarity[static_cast<int>(card.rare)];
  }
  // Fails when a group has no cards, and also when a card names a group outside the table.
  EXPECT_EQ(perGroup.size(), groups.size());
  for (const auto& [group, count] : perGroup) EXPECT_EQ(count, perGroup[0]) << "group " << group;

  // One pack kind per rarity; no pack can ask for more cards of a rarity than there are.
  for (int rare = 0; rare <= 4; ++rare) {
    // Packs are looked up by key, and the key is the rarity. A missing one gives null, which must
    // stop the test before `bag` is used.
    const Card_BagItem* bag = tables->CardBag().GetOrDefault(rare);
    ASSERT_NE(bag, nullptr) << "rarity " << rare;
    std::map<int, int> most;
    for (const NetApis::CardSpawnList& slot : bag->containCard) {
      ASSERT_FALSE(slot.spawnList.empty());
      for (const NetApis::CardSpawnItem& choice : slot.spawnList) {
        EXPECT_GT(choice.weight, 0);
        // Counts the worst case, in which each slot that can give this rarity does so. Three slots
        // that may each give rarity 4 need at least three cards of it.
        ++most[static_cast<int>(choice.rare)];
      }
    }
    for (const auto& [r, count] : most) EXPECT_LE(count, perRarity[r]) << "pack " << rare << ", rarity " << r;
  }
  for (const Card_ShopItem& item : tables->CardShop().DataList()) {
    EXPECT_GE(item.starNum, 1);
    for (const NetApis::Reward& reward : item.rewardlist) {
      if (reward.id >= -99 && reward.id <= 99) {
        // Small ids in the card shop are packs, so they have to match one of the five pack kinds
        // checked above.
        EXPECT_TRUE(reward.id >= 0 && reward.id <= 4);
      }
    }
  }
}

TEST_F(ShippedTables, TierPacks) {
  std::set<std::string> keys;
  // The save keeps each pack by its place among the rows in use, so that order holds from one version to the next.
  std::vector<std::string> inUse;
  for (const PayGear::SinglePayItem& pack : tables->PayGearSinglePay().DataList()) {
    // Other rows are out of use and are held to none of the rules below.
    if (pack.newUserKey != 1) continue;
    inUse.push_back(pack.key);
    EXPECT_TRUE(keys.insert(pack.key).second) << pack.key;
    // An amount of 0 for tier 0 would lift every player, paying or not, to tier 1 at the first offer.
    ASSERT_FALSE(pack.gearMoney.empty()) << pack.key;
    EXPECT_GT(pack.gearMoney[0], 0) << pack.key;
    // The shopping pack is offered at start-up, the level pack only by its levels.
    if (pack.key == "ShoppingPage") {
      EXPECT_TRUE(pack.bLoginRefresh && pack.insideGearKey);
    } else if (pack.key == "LevelPackPage") {
      EXPECT_FALSE(pack.bLoginRefresh);
    }
    EXPECT_EQ(pack.rewardlist.size(), pack.goodConfigList.size()) << pack.key;
    EXPECT_EQ(pack.gearUpConfig.size(), 2u);
    EXPECT_EQ(pack.gearDownConfig.size(), 2u);
    EXPECT_GT(pack.duration, 0);
    EXPECT_GT(pack.refreshTimes, 0);
    for (const RewardList& list : pack.rewardlist) EXPECT_FALSE(list.rewardItems.empty());
    // The number of products a pack needs: one for each amount in gearMoney, unless a case below
    // asks for more.
    size_t entries = pack.gearMoney.size();
    if (pack.insideGearKey) {
      // One block for each purchase that a day can hold.
      entries = static_cast<size_t>(pack.maxGear + 1) * pack.refreshTimes;
      EXPECT_EQ(static_cast<size_t>(pack.maxGear + 1), pack.gearMoney.size()) << pack.key;
    }
    if (pack.key == "LevelPackPage") {
      entries = std::max(entries, static_cast<size_t>(pack.maxGear + 1));
      EXPECT_GE(pack.discount.size(), entries);
      EXPECT_FALSE(pack.levelTriggers.empty());
      // The packs open at level 5: a trigger below it would start an offer that no start brings back.
      for (int level : pack.levelTriggers) EXPECT_GE(level, 5) << pack.key;
    }
    // rewardlist was found equally long above, so this bound covers the rewards as well as the
    // products.
    EXPECT_GE(pack.goodConfigList.size(), entries) << pack.key;
  }
  EXPECT_EQ(inUse, (std::vector<std::string>{"ShoppingPage", "SweetPackPage", "LevelPackPage"}));
  // The null test comes first because Get throws KeyNotFound for a key that is not there.
  EXPECT_TRUE(tables->PayGearSinglePay().GetOrDefault(1) && tables->PayGearSinglePay().Get(1).insideGearKey)
      << "the shopping pack moves on with each purchase of the day";
}

TEST_F(ShippedTables, FishingAndPointsLadder) {
  const auto& kinds = tables->FishCollectAward().DataList();
  // Has to stop the test on failure, since the next check reads kinds 0 and 1 directly.
  ASSERT_EQ(kinds.size(), 4u);
  EXPECT_LT(kinds[0].weight, kinds[1].weight) << "kind 0 is the rare one";
  for (const Fish::CollectAwardItem& kind : kinds) {
    EXPECT_FALSE(kind.rewardlist.empty());
    EXPECT_FALSE(kind.key.empty());
    EXPECT_GT(kind.weight, 0);
  }
  EXPECT_GE(tables->FishShop().DataList().size(), 3u);

  const auto& steps = tables->ActivityButterFly().DataList();
  ASSERT_GE(steps.size(), 2u);
  int packs = 0;
  int points = 0;
  for (const Activity_ButterFlyItem& step : steps) {
    EXPECT_GT(step.point, 0);
    EXPECT_FALSE(step.noramlRewardList.empty());
    // Sums the counts rather than the rows, so a single reward of 3 adds 3. The special list is
    // summed in the same way for its own id.
    for (const NetApis::Reward& reward : step.noramlRewardList) packs += reward.id == 7204 ? reward.count : 0;
    for (const NetApis::Reward& reward : step.specialRewardList) points += reward.id == 2905 ? reward.count : 0;
  }
  EXPECT_GT(packs, 0) << "the page's title counts the top card packs";
  EXPECT_GT(points, 0) << "and, in the decoration event, its points";
  for (const auto& [chain, row] : tables->ActivityButterFlyChessPoint().DataMap()) {
    // The map is keyed by chain and not by the row's own key, so the two must agree: a row with
    // key 3604 belongs under 36.
    EXPECT_EQ(row->key / 100, chain);
  }
}

}  // namespace
}  // namespace cfg
