#include "ui/shared_pages/common_confirm_page.h"

#include <utility>

namespace ui {

CommonConfirmPage::CommonConfirmPage(engine::Node root) : BaseWindow(std::move(root)) {
  confirmBtn.OnClick([this] {
    // Held apart first: the action may destroy the window that asked, or queue another question.
    const Confirm run = confirm;
    if (run && !run()) return;
    confirmed = true;
    CloseWindow();
  });
  cancelBtn.OnClick([this] { CloseWindow(); });
}

void CommonConfirmPage::ActionWhenCloseWindow() {
  // Any way out but the confirmation is the cancellation.
  const engine::Action run = std::exchange(cancel, {});
  if (!std::exchange(confirmed, false) && run) run();
}

void CommonConfirmPage::ActionWhenOpenWindow(const WindowArgs& args) {
  title.SetText(ArgText(args, 0));
  content.SetText(ArgText(args, 1));
  confirmTxt.SetText(ArgText(args, 2));
  cancelTxt.SetText(ArgText(args, 3));
  confirmed = false;
  confirm = Arg<Confirm>(args, 4);
  cancel = Arg<engine::Action>(args, 5);
}

SHELLBAY_WINDOW(CommonConfirmPage);

}  // namespace ui
