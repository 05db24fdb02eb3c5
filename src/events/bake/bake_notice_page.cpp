// The bake event's notice: the welcome when it starts (its close starts the tutorial, as the controller queued it)
// and the word that it is over after the end's payment. Argument: [true for the start, false for the end].
#include "ui/base_window.h"

namespace {

class BakeNoticePage final : public ui::BaseWindow {
 public:
  explicit BakeNoticePage(engine::Node root) : BaseWindow(std::move(root)) {
    btn_start.OnClick([this] { CloseWindow(); });
  }

  void ActionWhenOpenWindow(const ui::WindowArgs& args) override {
    isStart = ui::Arg<bool>(args, 0, true);
    seasonNoticeContent.SetText(isStart ? "和庞师傅一起开启创意烘焙之旅" : "活动已结束，未领取的奖励已发放。");
    seasonNoticeStartTxt.SetText(isStart ? "开始吧" : "继续");
  }

 private:
  engine::Button btn_start = Find("btn_start");
  engine::Label seasonNoticeContent = Find("seasonNoticeContent");
  engine::Label seasonNoticeStartTxt = Find("seasonNoticeStartTxt");
  bool isStart = true;
};

}  // namespace

SHELLBAY_WINDOW(BakeNoticePage);
