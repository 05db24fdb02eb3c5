// The key-and-treasure event. While it runs every paid production on the board earns points, and each time the points
// reach the current gate's threshold the player gets a key. A gate is a row of chests holding its rewards in a random
// order; a key opens one chest, and the chest with the gate's grand prize deals the next gate at once (the chests
// still closed are forfeited). After the last gate the event is finished. Packs for money sell keys and items by the
// player's recharge tier, and keys left at the end are paid out as a flat 25 energy.
//
// The rules here change the save and run without a window; the pages and the board widget only show them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config_tables/key_treasure.h"
#include "engine/art/picture.h"
#include "events/framework/base_activity_controller.h"
#include "events/key_treasure/salt_fish_save.h"
// The board's roll hands a paid production's points to the widget, which it reaches through this header.
#include "events/key_treasure/salt_fish_cook_slider.h"  // IWYU pragma: export

namespace key_treasure {

/// The calendar's code of the event.
inline constexpr const char* kCalendarCode = "SlatFishActivity_0";
/// The entry of a gate's rewards that is its grand prize.
inline constexpr int kGrandPrize = 3;
/// Keys a new save starts with.
inline constexpr int kStartKeys = 2;
/// What keys left at the end pay, however many there are.
inline constexpr int kLeftKeysEnergy = 25;
/// Reward ids from -99 to 99 in a pack are the event's keys.
inline constexpr int kKeyIdFirst = -99;
inline constexpr int kKeyIdLast = 99;

inline bool IsKeyReward(int id) { return id >= kKeyIdFirst && id <= kKeyIdLast; }

/// The gift-shop tier of a total recharge: the rows' `useMoney` are walked in order up to the first negative one, and
/// the tier is the position of the last row reached, 0 when none is.
int GiftTier(const std::vector<int>& useMoney, int totalRecharge);

/// What a key bought: the chest's rewards, already granted, and whether it was the grand prize.
struct OpenedChest {
  std::vector<NetApis::Reward> rewards;
  bool levelUp = false;
};

/// Where a gain of points left the widget's bar.
struct PointGain {
  int oldKeys = 0;
  int total = 0;  ///< Points held before the key was taken off.
  int cost = 0;   ///< Points per key in the current gate.
};

}  // namespace key_treasure

class SaltFishController final : public BaseActivityController<SaltFishController, SaltFishSaveData> {
 public:
  SaltFishController() = default;

  // ---- Tables ----

  const std::vector<cfg::SlatFish_GateItem>& GetGateItems() const { return slatFishGateItems; }
  /// The gate at a list position; null past the last gate.
  const cfg::SlatFish_GateItem* GetGateItem(int index) const;
  /// The gate the save stands at; null once the last gate is done or without a save.
  const cfg::SlatFish_GateItem* CurrentGate();
  int GateCount() const { return static_cast<int>(slatFishGateItems.size()); }
  /// The chests of every gate: the reward entries of the gate with id 0.
  int RewardCount() const { return rewardCount; }

  // ---- Points and keys ----

  /// The board's roll for a paid production: -1 while the event does not count points (locked, not open, not loaded,
  /// no save, finished, or past the last gate); else 1 by the drop rate, 0 otherwise.
  static int RandomGetPoint();
  /// Adds production points: one key at most, however many the points pay for; the rest carries over. None when
  /// there is nothing to add them to.
  std::optional<key_treasure::PointGain> AddPoints(int points);

  // ---- Chests ----

  /// Opens the chest at `index` with a key and grants what it holds. Nothing for an opened chest or without a key.
  std::optional<key_treasure::OpenedChest> TryOpenTreasure(int index);
  /// The next gate (with `levelUp`) and a fresh deal of its chests.
  void UpdateLevel(bool levelUp);
  /// After the gate-reward page: the event finishes once the last gate is done.
  void CheckLevelEnd();
  /// The chests' order of rewards: reward i has weight i, drawn one after another.
  std::vector<int> RandomRewardIndex() const;

  // ---- The gift shop ----

  /// The packs of the current tier, in table order.
  std::vector<cfg::SlatFish_GiftShopItem> GetGiftShops() const;
  /// The position of each pack of `GetGiftShops` in the table (the purchase's index).
  std::vector<int> GetGiftShopIndices() const;
  /// True when the gift window is closed or a pack was bought since the last tier evaluation.
  bool CheckGiftShopBuy() const;
  /// The key's picture for a key id, else the piece's own.
  static engine::Sprite GetGoodSprite(int id);
  /// Grants a pack: keys into the save, the rest as rewards; the received page shows both.
  void AddGiftShopRewards(const std::vector<NetApis::Reward>& rewards);

  // ---- The load ----

  /// Finishes a save that a kill left past the last gate, then loads as every event does.
  void InitSave(events::EventEntryHandlers handlers) override;

 protected:
  void LoadTable() override;
  void ResetSave() override;
  void PlayGuide() override;
  void SetLevelEndState(bool show) override;
  int CheckRechareLevel() override;
  void SuccessBuyExtraShop(int index) override;
  void GrantLatePack(int index) override;
  void RessiueAward() override;

 private:
  /// A save stopped on the last gate's reward page by a kill is finished at the load.
  void FinishPastLastGate();

  std::vector<cfg::SlatFish_GateItem> slatFishGateItems;
  std::vector<cfg::SlatFish_GiftShopItem> slatFishGiftShops;
  int rewardCount = 0;
};
