// The windows that tie the game to its community: the group link, the game club with its friend invitations, and
// the sidebar start's reward.
#pragma once

#include <string>
#include <vector>

#include "online/sdk/sdk_controller.h"
#include "ui/base_window.h"

class GroupWindow final : public ui::BaseWindow {
 public:
  explicit GroupWindow(engine::Node root);

 private:
  engine::Button groupBtn = Find("groupBtn");
};

class GameClubPage final : public ui::BaseWindow {
 public:
  explicit GameClubPage(engine::Node root);

  void ActionWhenOpenWindow(const ui::WindowArgs& args) override;
  void ActionWhenCloseWindow() override;
  /// Asks the backend how many invited friends joined and shows the share tier.
  void RefreshShare();

 private:
  void ClaimClubReward(int index);
  void ClaimShareReward();
  void ShowClubItems();

  engine::Node gameClubRect = Find("gameClubRect");
  std::vector<engine::Node> items = Root().FindAll("clubItem");
  std::vector<engine::Toggle> toggles = Root().FindAll<engine::Toggle>("clubTab");
  std::vector<engine::Node> contents = Root().FindAll("clubContent");
  std::vector<engine::Node> shareItems = Root().FindAll("shareItem");
  engine::Button shareReceiveBtn = Find("shareReceiveBtn");
  engine::Label shareReceiveCount = Find("shareReceiveCount");
  int alreadyGrant = 0;
  bool granting = false;
};

class SubscribePage final : public ui::BaseWindow {
 public:
  explicit SubscribePage(engine::Node root);

  void ActionWhenOpenWindow(const ui::WindowArgs& args) override;
  /// Shows only the areas not yet subscribed.
  void RefreshWindow() override;
  /// The platform's word that the player subscribed to the area of that name.
  void OnSubscribed(const std::string& area);
  /// The tip that a subscription failed.
  void ShowTip();
  /// The areas as the platform's listener takes them, with their message templates from the deployment.
  std::vector<SDKController::SubscribeArea> Areas() const;

 private:
  /// Each area is a control whose parent carries the area's name: "All" first, then "Energy" and "Box".
  std::vector<engine::Node> subAreas = Root().FindAll("subArea");
  engine::Node tipPage = Find("tipPage");
};

/// Whether the game was started from the platform's sidebar, for this run; nothing here tells it so.
bool& IsSidebarStart();

class SideBarRewardWindow final : public ui::BaseWindow {
 public:
  explicit SideBarRewardWindow(engine::Node root);

  void ActionWhenOpenWindow(const ui::WindowArgs& args) override;
  void RefreshWindow() override;
  void RefreshTime() override;

 private:
  void Claim();

  engine::Button sideBarRewardReceiveBtn = Find("sideBarRewardReceiveBtn");
  engine::Label sideBarRewardReceiveTxt = Find("sideBarRewardReceiveTxt");
  engine::Image bg = Find("bg");
  int time = 0;
};
