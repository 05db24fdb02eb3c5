// The notice that a timed event shows before its first play and after its settlement: one text for each, and a
// button that closes it (the close callback given with the window starts the event's tutorial). An event's notice is
// this page with its own opening text.
#pragma once

#include <string>

#include "engine/scene/widgets.h"
#include "ui/base_window.h"

namespace events {

class EventNoticePage : public ui::BaseWindow {
 public:
  EventNoticePage(engine::Node root, std::string startText);

  /// [start]: true before the first play, false after the settlement.
  void ActionWhenOpenWindow(const ui::WindowArgs& args) override;

 private:
  std::string startText;
  engine::Button btn_start = Find("btn_start");
  engine::Label seasonNoticeStartTxt = Find("seasonNoticeStartTxt");
  engine::Label seasonNoticeContent = Find("seasonNoticeContent");
  bool isStart = true;
};

}  // namespace events
