/*
 * Picks the notice's text and button caption from one window argument; opened without it, the page
 * shows the opening text, since the argument falls back to true.
 */
#include "events/framework/event_notice_page.h"

namespace events {

EventNoticePage::EventNoticePage(engine::Node root, std::string startText)
    : BaseWindow(std::move(root)), startText(std::move(startText)) {
  btn_start.OnClick([this] { CloseWindow(); });
}

void EventNoticePage::ActionWhenOpenWindow(const ui::WindowArgs& args) {
  isStart = ui::Arg<bool>(args, 0, true);
  seasonNoticeContent.SetText(isStart ? startText : std::string("活动已结束，未领取的奖励已发放。"));
  seasonNoticeStartTxt.SetText(isStart ? "开始吧" : "继续");
}

}  // namespace events
