// The race: the player's boat and four others sail for each gate's target on the board's merges. The first to arrive
// wins the gate's treasure, paid only when it is the player's; once the player's boat arrives the gate is settled on
// the standings page, the map sails the boat past the gate's island for its passage reward, and the next gate begins
// with new lanes and names. After the last gate the race is over; it pays nothing at its end.
#pragma once

#include <string>
#include <vector>

#include "config_tables/race.h"
#include "core/save/class_save.h"
#include "engine/base/scope.h"
#include "events/framework/base_activity_controller.h"
#include "events/race/race_lanes.h"

namespace race {

inline constexpr const char* kMapPage = "PuggsyPage";
inline constexpr const char* kStandingsPage = "PuggsyInsidePage";
inline constexpr const char* kNoticePage = "PuggsyNoticePage";
inline constexpr const char* kButton = "btn_puggsy";
inline constexpr const char* kWidget = "cookSlider_puggsy";
inline constexpr const char* kGuide = "puggsy";
/// Three packs a recharge band in the extra shop.
inline constexpr int kPacksPerBand = 3;

}  // namespace race

struct PuggsySaveData : BaseAcitivityData {
  int level = 0;  ///< The gate raced; the number of gates once the last is passed.
  int track = 0;  ///< The player's lane.
  int winTrack = -1;
  std::vector<int> grades = std::vector<int>(race::kLanes, 0);
  std::vector<std::string> names;
  bool isGateSettle = false;  ///< The gate is settled and waits for its passage on the map.

  PuggsySaveData() : BaseAcitivityData("PuggsySaveData") {}
  void Members(engine::JsonMembers& map) override {
    BaseAcitivityData::Members(map);
    map("level", level)("track", track)("winTrack", winTrack)("grades", grades)("names", names)("isGateSettle",
                                                                                                isGateSettle);
  }
};

class PuggsyController final : public BaseActivityController<PuggsyController, PuggsySaveData> {
 public:
  using GateItem = cfg::Puggsy::GateItem;
  using ShopItem = cfg::Puggsy::ShopItem;

  // ---- The board ----

  /// A product merge's roll: 1 when the player's boat got a point (also once it has arrived, when the point moves
  /// nothing but the standings are queued again), -1 otherwise.
  int RandomGetPoint();
  void AddGrade(int point);
  void AddPoint(int point, int lane);

  // ---- Gates ----

  const std::vector<GateItem>& GetGateItems() const { return gateItems; }
  /// The gate raced now; null before the load and after the last gate.
  const GateItem* CurrentGate() const;
  /// The player's score at the current gate; 0 without a save.
  int PlayerGrade() const;
  /// New lanes, names and an unsettled gate, saved.
  void ResetLevelData();
  void GetRandomNames();
  /// Settles the gate once: racing, not settled yet and the player's boat arrived. The treasure is paid when the
  /// player was first, and `endEvent` runs when its window closes; in every other case `endEvent` runs at once.
  void SettleInside(engine::Action endEvent);
  /// Passes the settled gate: its passage reward, then the next gate, or the race's end after the last. False, and
  /// nothing done, unless the race runs and the gate is settled.
  bool AddLevel(engine::Action endEvent);
  /// The race is over after its last gate: its entries go and both pages close.
  void SetLevelEndState(bool show) override;
  /// The main screen's entry and the widget: the map while a passage is due, else the standings.
  void CheckPanelOpen();

  // ---- The extra shop ----

  const std::vector<ShopItem>& ShopItems() const { return shopItems; }
  /// The three rows of the player's recharge band.
  std::vector<ShopItem> GetPuggsyShopRechargeItems() const;
  /// Purchases of the row at `index` in this race.
  int Bought(int index) const;

  void InitSave(events::EventEntryHandlers handlers) override;

 protected:
  void ShowNoticePage() override {}
  void PlayGuide() override;
  void LoadTable() override;
  void SuccessBuyExtraShop(int index) override;
  void GrantLatePack(int index) override;
  void ResetSave() override;

 private:
  std::vector<GateItem> gateItems;
  std::vector<ShopItem> shopItems;
};
