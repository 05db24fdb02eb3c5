// The fishing event. While it runs, paid productions on the board drop fishing pieces now and then; picking one up
// gives bait, and so do packs and other grants (item 3622). On the fishing page a cast costs 8 bait and draws one of
// four kinds by weight; every third catch of a kind completes its collection, whose award is paid after the catch
// has landed. A real-money extra shop sells bait once a window. At the end what is owed is paid, the fishing pieces
// leave the board, and bait left over becomes a flat 50 energy.
//
// The rules here change the save and run without a window; the pages and the widget only show them.
#pragma once

#include <optional>
#include <vector>

#include "config_tables/fishing.h"
#include "engine/json/json.h"
#include "engine/motion/routine.h"
#include "events/fishing/fish_rules.h"
#include "events/fishing/fish_save.h"
#include "events/framework/base_activity_controller.h"

class FishController final : public BaseActivityController<FishController, FishSaveData> {
 public:
  FishController() = default;

  /// The fishing page shows; the end waits for its catch animation then.
  bool isPanelOpen = false;

  // ---- Tables ----

  const std::vector<cfg::Fish::ShopItem>& GetFishShopItems() const { return shopItems; }
  const std::vector<cfg::Fish::PassportShopItem>& GetFishPassportShopItems() const { return passportShopItems; }
  const std::vector<cfg::Fish::PassportItem>& GetFishPassportItems() const { return passportItems; }
  const std::vector<cfg::Fish::CollectAwardItem>& GetFishCollectAwardItem() const { return collectAwardItems; }
  /// The kind's collection award; null for a kind the table lacks.
  const cfg::Fish::CollectAwardItem* CollectAward(int kind) const;
  const std::vector<int>& FishWeights() const { return fishWeights; }

  // ---- Bait ----

  /// The board's roll for a paid production: 1 for a fishing piece by the drop rate, -1 otherwise or while the
  /// event is not open to the player.
  int RandomGetPoint();
  /// Bait for a fishing piece picked up from the board, by its catalogue value `gem`.
  void AddRandomBait(int level);
  /// Bait granted as item 3622. Without a save (the event not loaded in this run) the entry is dropped.
  void AddBait(int val);
  /// Takes bait off and saves; the casts test the balance first.
  void UseBait(int val);

  // ---- Casting ----

  /// One cast: the kind caught, or -1 with too little bait (nothing changes then). `drawItems` gets the kind's
  /// collection after the catch.
  int GetRandomFish(std::vector<FishSaveData::FishDrawItem>& drawItems);
  /// `time` casts at once, in draw order; none with too little bait.
  std::optional<std::vector<int>> GetTenFish(std::vector<FishSaveData::FishDrawItem>& drawItems, int time);
  void AddRewardRecord(const std::vector<int>& ids, bool save);
  std::vector<FishSaveData::FishDrawItem> UpdateDrawItems(const std::vector<int>& ids);

  // ---- Collections ----

  /// Pays every collection award still owed, at once and silently, with the lowered counts in the same frame's
  /// save; the list paid, empty when nothing was owed.
  Json TakeOwedAwards();
  /// The page's routine: pays what is owed now, and `waitTime` seconds later shows the received window for it. A
  /// kill during the wait loses only the window.
  static engine::Routine GainExistAward(float waitTime);

  // ---- The passport (nothing in the event makes its record; without one these do nothing) ----

  /// Reward line `index` (0 to 2) of a step; empty for any other line or step.
  std::vector<NetApis::Reward> GetLevelPassRewards(int level, int index) const;
  bool CheckPassReceived(int index, int rewardIndex) const;
  void ReceivePassportReward(int level, int rewardIndex);
  void AddPassportLevel();
  bool ReceivePassFinalReward();
  bool CheckPassRewardExist() const { return false; }
  /// What the passport's last step pays besides its lines.
  const std::vector<NetApis::Reward>& FinalReward() const { return finalReward; }

  // ---- The extra shop ----

  /// Closes the shop for the rest of the window once less than two hours are left.
  void CheckExtraShopTimeOut(int64_t leftT);

  /// The load, with the end's handler taught to wait for a catch on the page.
  void InitSave(events::EventEntryHandlers handlers) override;

  /// The extra shop's delivery; the catalogue calls it with the pack's position in the table.
  void SuccessBuyExtraShop(int index) override;

 protected:
  void LoadTable() override;
  void ResetSave() override;
  void ShowNoticePage() override {}
  void PlayGuide() override;
  void CheckEndBuyPass() override {}
  void RessiueAward() override;
  void GrantLatePack(int index) override;

 private:
  /// What the owed collections pay, merged, with their counters lowered (not saved).
  std::vector<NetApis::Reward> CollectOwed();
  /// Grants one pack's rewards with the purchase banner.
  void GrantPack(int index, bool withBait);

  std::vector<int> fishWeights = {1, 2, 3, 4};
  std::vector<cfg::Fish::ShopItem> shopItems;
  std::vector<cfg::Fish::PassportShopItem> passportShopItems;
  std::vector<cfg::Fish::PassportItem> passportItems;
  std::vector<cfg::Fish::CollectAwardItem> collectAwardItems;
  std::vector<NetApis::Reward> finalReward;
};
