// The ad-card offer that the video gate opens now and then in place of a video.
#pragma once

#include <vector>

#include "engine/base/scope.h"
#include "ui/base_window.h"

class AdCardPage final : public ui::BaseWindow {
 public:
  explicit AdCardPage(engine::Node root);

  /// Takes the action to run when the page closes: [close action].
  void ActionWhenOpenWindow(const ui::WindowArgs& args) override;
  void ActionWhenCloseWindow() override;

 private:
  std::vector<engine::Button> buttons = Root().FindAll<engine::Button>("buyBtn");
  engine::Action closeEvent;
};
