// The key-and-treasure tables against what the event reads: four chests a gate with the grand prize fourth, a gate
// of id 0 that sets the chests of all, a ladder longer than its view, and the gift shop's tiers and packs.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/assets/assets.h"
#include "engine/json/json.h"

namespace {

Json Read(const std::string& name) { return engine::ReadJsonAsset("config/tables/" + name + ".json"); }

/// The gift shop's panel has this many slots, and each tier fills them all.
constexpr int kShopSlots = 3;

bool IsKey(int id) { return id >= -99 && id <= 99; }

TEST(KeyTreasureTables, EveryGateHasFourFullChestsAndTheLadderScrolls) {
  const Json gates = Read("slatfish_gate");
  // The ladder shows eight gates and scrolls over the rest.
  EXPECT_GT(gates.Size(), 8);
  bool gateZero = false;
  for (int g = 0; g < gates.Size(); ++g) {
    const Json gate = gates[g];
    gateZero = gateZero || gate["id"].Int() == 0;
    EXPECT_GT(gate["pointNum"].Int(), 0) << "gate " << g;
    const Json chests = gate["normalReward"];
    ASSERT_EQ(chests.Size(), 4) << "gate " << g << ": three chests and the grand prize";
    for (int c = 0; c < chests.Size(); ++c) {
      const Json items = chests[c]["rewardItems"];
      EXPECT_FALSE(items.Empty()) << "gate " << g << " chest " << c;
      for (const Json& item : items.Items()) {
        EXPECT_FALSE(IsKey(item["id"].Int())) << "a chest holds no keys, gate " << g;
        EXPECT_GT(item["count"].Int(), 0) << "gate " << g << " chest " << c;
      }
    }
  }
  EXPECT_TRUE(gateZero) << "the gate of id 0 gives every gate its number of chests";
}

TEST(KeyTreasureTables, TheGiftShopsTiersRiseAndEachFillsThePanel) {
  const Json shop = Read("slatfish_giftshop");
  int last = -1;
  bool ended = false;
  int tiers = 0;
  std::map<int, int> rowsPerTier;
  for (int r = 0; r < shop.Size(); ++r) {
    const Json row = shop[r];
    const int from = row["useMoney"].Int();
    if (!ended && from < 0) ended = true;
    if (!ended) {
      EXPECT_GT(from, last) << "row " << r << ": tiers by ascending recharge";
      last = from;
      ++tiers;
    }
    rowsPerTier[row["linkId"].Int()] += 1;
    EXPECT_GT(row["goodConfig"]["price"].Int(), 0) << "row " << r;
    bool keys = false;
    for (const Json& item : row["rewardlist"].Items()) keys = keys || IsKey(item["id"].Int());
    EXPECT_TRUE(keys) << "row " << r << " sells no keys";
  }
  EXPECT_TRUE(ended) << "a negative recharge ends the tiers";
  for (int tier = 0; tier < tiers; ++tier) EXPECT_EQ(rowsPerTier[tier], kShopSlots) << "tier " << tier;
}

}  // namespace
