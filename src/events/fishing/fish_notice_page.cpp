// The fishing event's notice, before the first cast and after the settlement, and the passport's rules.
#include "events/fishing/fish_controller.h"
#include "ui/base_window.h"

namespace {

class FishNoticePage final : public ui::BaseWindow {
 public:
  explicit FishNoticePage(engine::Node root) : BaseWindow(std::move(root)) {
    btn_start.OnClick([this] { CloseWindow(); });
  }

  /// [start]: true before the first cast, false after the settlement.
  void ActionWhenOpenWindow(const ui::WindowArgs& args) override {
    isStart = ui::Arg<bool>(args, 0, true);
    seasonNoticeContent.SetText(isStart ? "快和喵喵一起来钓鱼！" : "活动已结束，未领取的奖励已发放。");
    seasonNoticeStartTxt.SetText(isStart ? "开始吧" : "继续");
  }

 private:
  engine::Button btn_start = Find("btn_start");
  engine::Label seasonNoticeStartTxt = Find("seasonNoticeStartTxt");
  engine::Label seasonNoticeContent = Find("seasonNoticeContent");
  bool isStart = true;
};

/// The passport's rules: the layout's own texts and its close button.
class FishPassRulePage final : public ui::BaseWindow {
 public:
  using BaseWindow::BaseWindow;
};

}  // namespace

SHELLBAY_WINDOW(FishNoticePage);
SHELLBAY_WINDOW(FishPassRulePage);
