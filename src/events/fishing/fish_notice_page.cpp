// The fishing event's notice, before the first cast and after the settlement, and the passport's rules.
#include "events/fishing/fish_controller.h"
#include "events/framework/event_notice_page.h"
#include "ui/base_window.h"

namespace {

class FishNoticePage final : public events::EventNoticePage {
 public:
  explicit FishNoticePage(engine::Node root) : EventNoticePage(std::move(root), "快和喵喵一起来钓鱼！") {}
};

/// The passport's rules: the layout's own texts and its close button.
class FishPassRulePage final : public ui::BaseWindow {
 public:
  using BaseWindow::BaseWindow;
};

}  // namespace

SHELLBAY_WINDOW(FishNoticePage);
SHELLBAY_WINDOW(FishPassRulePage);
