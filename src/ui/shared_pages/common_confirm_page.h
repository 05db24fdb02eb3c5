// The question with its own words: [title, text, confirm caption, cancel caption, confirm action, cancel action].
// The confirm action answers whether the question is done (the page then closes); the cancel action runs as it
// closes.
#pragma once

#include <functional>

#include "ui/base_window.h"

namespace ui {

class CommonConfirmPage final : public BaseWindow {
 public:
  using Confirm = std::function<bool()>;

  explicit CommonConfirmPage(engine::Node root);
  void ActionWhenOpenWindow(const WindowArgs& args) override;
  void ActionWhenCloseWindow() override;

 private:
  engine::Label title = Find("title");
  engine::Label content = Find("content");
  engine::Button confirmBtn = Find("confirmBtn");
  engine::Label confirmTxt = Find("confirmTxt");
  engine::Button cancelBtn = Find("cancelBtn");
  engine::Label cancelTxt = Find("cancelTxt");
  Confirm confirm;
  engine::Action cancel;
  bool confirmed = false;
};

}  // namespace ui
