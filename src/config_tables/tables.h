// The configuration tables of the newer live events, the card season and the price-tier packs: all 24 are read once at
// start-up, in a fixed order, under the one schema rule, and then shared read-only by every feature.
#pragma once

#include <functional>
#include <string_view>

#include "config_tables/bake.h"
#include "config_tables/card_season.h"
#include "config_tables/fishing.h"
#include "config_tables/key_treasure.h"
#include "config_tables/points_ladder.h"
#include "config_tables/price_tier_packs.h"
#include "config_tables/race.h"
#include "config_tables/schema.h"
#include "config_tables/treasure_dig.h"
#include "engine/json/json.h"

namespace cfg {

/// Gives the parsed root of a table's file from its name ("card_bag").
using TableLoader = std::function<Json(std::string_view name)>;

/// The packaged table of that name. Throws `TableError` naming the file when it is missing or is not JSON.
Json ReadTableAsset(std::string_view name);

/// The 24 names in load order.
const std::vector<std::string_view>& TableNames();

/// All tables, complete and with the references between their rows resolved, or nothing: the constructor throws
/// `TableError` (whose message names the file, the row and the key) at the first table that is missing or breaks its
/// schema, and drops what it had built.
class Tables {
 public:
  explicit Tables(const TableLoader& loader = ReadTableAsset);
  Tables(const Tables&) = delete;
  Tables& operator=(const Tables&) = delete;

  // ---- Treasure dig ----
  const cfg::GewlBrick& GewlBrick() const { return gewlBrick; }
  const cfg::GewlAngle& GewlAngle() const { return gewlAngle; }
  const cfg::GewlLevel& GewlLevel() const { return gewlLevel; }
  const cfg::GewlShop& GewlShop() const { return gewlShop; }
  const cfg::GewlAward& GewlAward() const { return gewlAward; }
  const cfg::GewlBorderShape& GewlBorderShape() const { return gewlBorderShape; }

  // ---- Race ----
  const cfg::PuggsyGate& PuggsyGate() const { return puggsyGate; }
  const cfg::PuggsyShop& PuggsyShop() const { return puggsyShop; }

  // ---- Price-tier packs ----
  const cfg::PayGearSinglePay& PayGearSinglePay() const { return payGearSinglePay; }

  // ---- Fishing ----
  const cfg::FishShop& FishShop() const { return fishShop; }
  const cfg::FishPassportShop& FishPassportShop() const { return fishPassportShop; }
  const cfg::FishPassport& FishPassport() const { return fishPassport; }
  const cfg::FishCollectAward& FishCollectAward() const { return fishCollectAward; }

  // ---- Bake ----
  const Bake_ChessList& BakeChessList() const { return bakeChessList; }
  const Bake_GiftShop& BakeGiftShop() const { return bakeGiftShop; }

  // ---- Key and treasure ----
  const SlatFish_Gate& SlatFishGate() const { return slatFishGate; }
  const SlatFish_GiftShop& SlatFishGiftShop() const { return slatFishGiftShop; }

  // ---- Points ladder ----
  const Activity_ButterFly& ActivityButterFly() const { return activityButterFly; }
  const Activity_ButterFly_ChessPoint& ActivityButterFlyChessPoint() const { return activityButterFlyChessPoint; }

  // ---- Card season ----
  const Card_Group& CardGroup() const { return cardGroup; }
  const Card_Single& CardSingle() const { return cardSingle; }
  const Card_Bag& CardBag() const { return cardBag; }
  const Card_Shop& CardShop() const { return cardShop; }
  const Card_Season& CardSeason() const { return cardSeason; }

 private:
  /// Sets every reference between rows, once all tables are built; a key that names no row leaves it null.
  void ResolveRef();

  // Members are built in declaration order, which is the load order.
  cfg::GewlBrick gewlBrick;
  cfg::GewlAngle gewlAngle;
  cfg::GewlLevel gewlLevel;
  cfg::GewlShop gewlShop;
  cfg::GewlAward gewlAward;
  cfg::GewlBorderShape gewlBorderShape;
  cfg::PuggsyGate puggsyGate;
  cfg::PuggsyShop puggsyShop;
  cfg::PayGearSinglePay payGearSinglePay;
  cfg::FishShop fishShop;
  cfg::FishPassportShop fishPassportShop;
  cfg::FishPassport fishPassport;
  cfg::FishCollectAward fishCollectAward;
  Bake_ChessList bakeChessList;
  Bake_GiftShop bakeGiftShop;
  SlatFish_Gate slatFishGate;
  SlatFish_GiftShop slatFishGiftShop;
  Activity_ButterFly activityButterFly;
  Activity_ButterFly_ChessPoint activityButterFlyChessPoint;
  Card_Group cardGroup;
  Card_Single cardSingle;
  Card_Bag cardBag;
  Card_Shop cardShop;
  Card_Season cardSeason;
};

}  // namespace cfg
