// The monthly event's small windows: its start, the double points, the offer to extend it and its end.
#include <fmt/core.h>

#include <string>

#include "core/clock/timer_manager.h"
#include "core/save/game_data.h"
#include "town/decoration_events/main_decor_activity.h"
#include "town/decoration_events/month_event.h"
#include "ui/base_window.h"

namespace {

/// The cycle that a variant of a window belongs to: the number after its last "_".
int CycleOf(const std::string& windowName) {
  const size_t cut = windowName.rfind('_');
  if (cut == std::string::npos || cut + 1 >= windowName.size()) return 0;
  int value = 0;
  for (size_t i = cut + 1; i < windowName.size(); ++i) {
    if (windowName[i] < '0' || windowName[i] > '9') return 0;
    value = value * 10 + (windowName[i] - '0');
  }
  return value;
}

class MonthEventDialog : public ui::BaseWindow {
 public:
  explicit MonthEventDialog(engine::Node root) : BaseWindow(root) {
    actionBtn.OnClick([this] { OnAction(); });
  }

 protected:
  virtual void OnAction() { CloseWindow(); }

  engine::Label content = Find("content");
  engine::Button actionBtn = Find("actionBtn");
};

class MonthEventNoticePage final : public MonthEventDialog {
 public:
  using MonthEventDialog::MonthEventDialog;
};

class MonthEventMultiplePage final : public MonthEventDialog {
 public:
  using MonthEventDialog::MonthEventDialog;
};

class MonthEventExtendPage final : public MonthEventDialog {
 public:
  using MonthEventDialog::MonthEventDialog;

  void ActionWhenOpenWindow(const ui::WindowArgs&) override {
    // The offer has been made; from now on only the end page follows.
    const Json event = month_event::Node();
    if (event["startT"].Long() != 0 && event["extend"].Int() == -1) {
      event.Set("extend", 0);
      GameData::SavePlayer();
    }
  }

 protected:
  void OnAction() override {
    if (month_event::BuyExtension(TimerManager::NowT())) CloseWindow();
  }
};

class MonthEventEndPage final : public MonthEventDialog {
 public:
  using MonthEventDialog::MonthEventDialog;

  void ActionWhenOpenWindow(const ui::WindowArgs&) override {
    const int gems = month_event::Settle(CycleOf(Name()), TimerManager::NowT());
    content.SetText(gems > 0 ? fmt::format("感谢你把小镇装扮得这么漂亮！\n剩余积分兑换为<sprite=0>{}", gems)
                             : std::string("感谢你把小镇装扮得这么漂亮！"));
  }
};

/// The calendar event's windows share the same frame.
class MainDecorActivityExtendWindow final : public MonthEventDialog {
 public:
  using MonthEventDialog::MonthEventDialog;

  void ActionWhenOpenWindow(const ui::WindowArgs&) override {
    const Json node = main_decor::Node();
    if (node.IsObject() && node["extend"].Int() == -1) {
      node.Set("extend", 0);
      GameData::SavePlayer();
    }
  }

 protected:
  void OnAction() override {
    if (main_decor::BuyExtension(TimerManager::NowT())) CloseWindow();
  }
};

/// Shows what the settlement paid: (event number, points, gems).
class MainDecorActivityEndWindow final : public MonthEventDialog {
 public:
  using MonthEventDialog::MonthEventDialog;

  void ActionWhenOpenWindow(const ui::WindowArgs& args) override {
    const int points = args.size() > 1 ? ui::Arg<int>(args, 1) : 0;
    const int gems = args.size() > 2 ? ui::Arg<int>(args, 2) : 0;
    content.SetText(gems > 0 ? fmt::format("感谢你把小镇装扮得这么漂亮！\n剩余{}积分兑换为<sprite=0>{}", points, gems)
                             : std::string("感谢你把小镇装扮得这么漂亮！"));
  }
};

class MainDecorActivityNoticeWindow final : public MonthEventDialog {
 public:
  using MonthEventDialog::MonthEventDialog;
};

class MainDecorActivityMultipleWindow final : public MonthEventDialog {
 public:
  using MonthEventDialog::MonthEventDialog;
};

SHELLBAY_WINDOW_NAMED(MainDecorActivityNoticeWindow, "MainDecorActivityNoticeWindow_");
SHELLBAY_WINDOW_NAMED(MainDecorActivityMultipleWindow, "MainDecorActivityMultipleWindow_");
SHELLBAY_WINDOW_NAMED(MainDecorActivityExtendWindow, "MainDecorActivityExtendWindow_");
SHELLBAY_WINDOW_NAMED(MainDecorActivityEndWindow, "MainDecorActivityEndWindow_");
SHELLBAY_WINDOW_NAMED(MonthEventNoticePage, "MonthEventNoticePage_");
SHELLBAY_WINDOW_NAMED(MonthEventMultiplePage, "MonthEventMultiplePage_");
SHELLBAY_WINDOW_NAMED(MonthEventExtendPage, "MonthEventExtendPage_");
SHELLBAY_WINDOW_NAMED(MonthEventEndPage, "MonthEventEndPage_");

}  // namespace
