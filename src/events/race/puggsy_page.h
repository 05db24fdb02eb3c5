// The race's map: the islands of all gates up a scrolling sea, the boat's marker at the island it stands by, and the
// extra shop. After a settled gate the boat sails past the gate's island, takes its passage reward and the next gate
// begins; one passage at a time.
#pragma once

#include <string>
#include <vector>

#include "core/bus/event_manager.h"
#include "engine/motion/routine.h"
#include "engine/motion/skeleton.h"
#include "events/framework/extra_shop_panel.h"
#include "events/race/puggsy_controller.h"
#include "ui/base_window.h"

namespace race {

/// One island of the map, for its gate.
class PuggsyIsland final : public engine::Component {
 public:
  using Component::Component;

  void InitConfig(const PuggsyController::GateItem& gate, const std::string& sprite);
  /// Passed islands lose their rewards; the marker stands at the island passed last.
  void UpdateState();
  void EnableAward(int index, bool state);
  void SetTipState(bool state);

 private:
  engine::Node go_tip = Find("tip");
  engine::Image img_island = Find("img");
  std::vector<engine::Node> rewards;
  int gateId = 0;
};

}  // namespace race

class PuggsyPage final : public ui::BaseWindow, public VelFramework::IMsgRegister {
 public:
  explicit PuggsyPage(engine::Node root);

  void ActionWhenOpenWindow(const ui::WindowArgs& args) override;
  void ActionWhenCloseWindow() override;
  void OnFrame() override { ShowIslandsNearView(); }
  void RefreshTime() override;
  void ChangeMaskState(const VelFramework::EventManager::Params& param);

  /// Whether a passage is sailing now.
  bool Sailing() const { return sailing; }
  /// The map's height as it stands, and the island pair in view.
  float MapY() const;
  int ShowGate() const { return showGate; }
  void OnExtraShopClick();

 private:
  engine::Routine RefreshContent();
  engine::Routine PlayBoatMoveAnim(int level);
  void MoveToIsland();
  /// Only the islands in the map's view and just past it show: every island built, drawn and lettered at once made the
  /// page's opening slow, and the others are built and come in as the map moves.
  void ShowIslandsNearView();
  /// The island of gate `index`, built into its place on first use; null past the map's islands.
  race::PuggsyIsland* Island(size_t index);
  /// The extra shop, built the first time it opens.
  events::ExtraShopPanel& Shop();
  void SetMask(bool shown, bool dark);
  void ShowExtraShop(bool shown);
  void UpdateBuyState(const VelFramework::EventManager::Params& param);

  engine::Node tran_islandContent = Find("tran_islandContent");
  engine::Node go_firstTip = Find("go_firstTip");
  engine::Label tmp_timer = Find("tmp_timer");
  engine::Button btn_collect = Find("btn_collect");
  engine::Button btn_joinMap = Find("btn_joinMap");
  engine::Button btn_extraShop = Find("btn_extraShop");
  engine::Node img_mask = Find("img_mask");
  engine::Node go_extraPage = Find("go_extraPage");
  engine::Skeleton spine_boat = Find("spine_boat");
  engine::Label tmp_shopTime;

  /// The islands' places on the map, and each island once it is built.
  std::vector<engine::Node> islandSlots;
  std::vector<race::PuggsyIsland*> islands;
  events::ExtraShopPanel* shop = nullptr;
  int showGate = -1;
  bool sailing = false;
};
