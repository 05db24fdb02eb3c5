// The race's greeting when it starts: what it is about, and a start button that closes it (its close starts the
// race's tutorial, which the controller queued with it).
#include "ui/base_window.h"

namespace {

class PuggsyNoticePage final : public ui::BaseWindow {
 public:
  explicit PuggsyNoticePage(engine::Node root) : BaseWindow(std::move(root)) {
    btn_start.OnClick([this] { CloseWindow(); });
  }

 private:
  engine::Button btn_start = Find("btn_start");
};

SHELLBAY_WINDOW(PuggsyNoticePage);

}  // namespace
