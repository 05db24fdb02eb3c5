// The base of the pack offers that the video gate and others open with an action for their close: [close action].
#pragma once

#include "engine/base/scope.h"
#include "ui/base_window.h"

class OfferWindow : public ui::BaseWindow {
 public:
  explicit OfferWindow(engine::Node root) : BaseWindow(std::move(root)) {}

  void ActionWhenOpenWindow(const ui::WindowArgs& args) override;
  /// Runs the close action once.
  void ActionWhenCloseWindow() override;

 private:
  engine::Action closeEvent;
};
