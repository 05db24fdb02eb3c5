// The collection book: every merge chain of the catalogue on a tab of its kind (products, producers, currencies),
// with the levels reached so far. The first time a level is reached it waits with a gem to claim; a red point on its
// tab, and on the main screen's book button, says so.
#pragma once

#include <array>
#include <utility>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/widgets.h"
#include "ui/base_window.h"

/// One level of a chain in the book.
class IllustratItem final : public engine::Component {
 public:
  explicit IllustratItem(engine::Node root);

  void Refresh(int chain, int level);

 private:
  void Claim(int chain, int level);
  /// Builds the waiting gem's part the first time the tile shows one.
  void EnsureReward();
  void HideReward() const;
  /// The open look, with the level's piece, and the padlock, each built the first time the tile shows it.
  void ShowUnlocked(int chain, int level);
  void Show(engine::Node& look, const engine::Template& part, const engine::Node& holder, bool shown) const;

  engine::Node unlockHolder = Find("unlockHolder");
  engine::Template unlockPart = Find("unlockPart");
  engine::Node unlock;
  engine::Image icon;
  engine::Node lockedHolder = Find("lockedHolder");
  engine::Template lockedPart = Find("lockedPart");
  engine::Node locked;
  engine::Template rewardPart = Find("rewardPart");
  engine::Button reward;
  engine::Image rewardIcon;
  engine::Node gemFrom;
};

class IllustratPage final : public ui::BaseWindow {
 public:
  /// The kinds of chain that have a tab; tools have none.
  static constexpr int kTabs = 3;

  explicit IllustratPage(engine::Node root);

  void ActionWhenOpenWindow(const ui::WindowArgs& args) override;
  void RefreshWindow() override;
  /// Lists the chains of one kind.
  void Refresh(int type);
  void RefreshPanel(const engine::Node& panel, int chain);
  void CheckIllustratRedPoint();
  void HideAllItem();

 protected:
  void OnFrame() override { BuildTilesNearView(); }

 private:
  /// A chain's panel keeps room for its tiles and gets them as it comes near the view: at once when it shows, and one
  /// panel a frame ahead of the view while it is within a quarter of the view's height, so that opening the book or a
  /// tab builds only what can be seen. `ahead` off builds only what shows.
  void BuildTilesNearView(bool ahead = true);
  /// A panel's title, and room for the chain's tiles without them.
  void ShowTitle(const engine::Node& panel, int chain);

  /// The panels of the current tab whose tiles are not built yet, with their chains.
  std::vector<std::pair<engine::Node, int>> unbuilt;
  engine::Node illustratContent = Find("illustratContent");
  engine::Template illustratItemPanel = Find("illustratItemPanel");
  engine::Template illustratItem = Find("illustratItem");
  std::array<engine::Toggle, kTabs> toggles;
  engine::ScrollView scroll = Find("scroll");
};

namespace GameData {

/// Whether some level of a chain of that kind waits to be claimed, from the book's unlock level.
bool IllustratRewardWaits(int type);
/// Claims the gem of a reached level: pays 1 gem and marks the level as claimed.
void ClaimIllustratReward(int chain, int level, Vec2 from);

}  // namespace GameData
