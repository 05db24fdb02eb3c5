/*
 * Fills the page anew each time it opens, with the first argument choosing both the text and the
 * button's caption; the button does nothing but close it.
 */
#include "activities/week_notice_page.h"

namespace activities {

WeekNoticePage::WeekNoticePage(engine::Node root, std::string endText)
    : BaseWindow(std::move(root)), endText(std::move(endText)) {
  startBtn.OnClick([this] { CloseWindow(); });
}

void WeekNoticePage::ActionWhenOpenWindow(const ui::WindowArgs& args) {
  // Opened without an argument, it is the start notice.
  const bool start = ui::Arg<bool>(args, 0, true);
  weekNoticeContent.SetText(start ? std::string("在有限的时间内尽可能获得更多的奖励！") : endText);
  startBtn.SetText(start ? "开始" : "继续");
}

}  // namespace activities
