// The notice that a weekly activity shows as its week begins ([true]) and after it has ended ([false]): the same
// opening text for all, the end text that says where the activity's leftovers went, and a button that closes it.
// An activity's notice is this page with its own end text.
#pragma once

#include <string>

#include "engine/scene/widgets.h"
#include "ui/base_window.h"

namespace activities {

class WeekNoticePage : public ui::BaseWindow {
 public:
  WeekNoticePage(engine::Node root, std::string endText);

  void ActionWhenOpenWindow(const ui::WindowArgs& args) override;

 private:
  std::string endText;
  engine::Button startBtn = Find("startBtn");
  engine::Label weekNoticeContent = Find("weekNoticeContent");
};

}  // namespace activities
