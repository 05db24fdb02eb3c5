#include "ui/shared_pages/confirm_page.h"

#include "core/config/game_config.h"
#include "core/databases/databases.h"

namespace ui {
namespace {

constexpr float kBubbleIconScale = 0.6f;
constexpr float kPlainIconScale = 0.85f;

}  // namespace

ConfirmPage::ConfirmPage(engine::Node root) : BaseWindow(std::move(root)) {
  confirmBtn.OnClick([this] {
    // The action may open another window over this one; it still closes through the common path.
    if (engine::Action run = action) run();
    if (closeBtn) {
      closeBtn.Click();
    } else {
      CloseWindow();
    }
  });
  cancelBtn.OnClick([this] {
    if (closeBtn) {
      closeBtn.Click();
    } else {
      CloseWindow();
    }
  });
}

void ConfirmPage::ActionWhenOpenWindow(const WindowArgs& args) {
  // One caller passes a title text where the piece goes; anything that is no piece shows none.
  const Chess* piece = args.empty() ? nullptr : std::any_cast<Chess>(&args[0]);
  const GroupDatabase& catalogue = GameConfig::Database().groupDatabase;
  if (piece && catalogue.Has(piece->id)) {
    confirmBubble.SetActive(true);
    confirmBubble.SetDrawn(piece->isBubble);
    confirmIcon.SetScale(piece->isBubble ? kBubbleIconScale : kPlainIconScale);
    confirmIcon.SetSprite(catalogue.GetInfo(piece->id).sprite);
  } else {
    confirmBubble.SetActive(false);
  }
  confirmContent.SetText(ArgText(args, 1));
  confirmTxt.SetText(ArgText(args, 2));
  action = Arg<engine::Action>(args, 3);
}

SHELLBAY_WINDOW(ConfirmPage);

}  // namespace ui
