// The yes-or-no question of the whole game. Arguments: [piece or nothing, question, caption, action]. A piece
// (`ConfirmPage::Chess`) shows its picture, in a bubble when it is one; confirming runs the action, then closes.
#pragma once

#include "ui/base_window.h"

namespace ui {

class ConfirmPage final : public BaseWindow {
 public:
  struct Chess {
    bool isBubble = false;
    int id = 0;
  };

  explicit ConfirmPage(engine::Node root);
  void ActionWhenOpenWindow(const WindowArgs& args) override;

 private:
  engine::Button confirmBtn = Find("confirmBtn");
  engine::Button cancelBtn = Find("cancelBtn");
  engine::Label confirmContent = Find("confirmContent");
  engine::Label confirmTxt = Find("confirmTxt");
  engine::Image confirmBubble = Find("confirmBubble");
  engine::Image confirmIcon = Find("confirmIcon");
  engine::Action action;
};

}  // namespace ui
