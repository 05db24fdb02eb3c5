// The small windows of both decoration events: the start, the double points, the offer to extend and the end. The
// monthly event's and the calendar event's differ only in the node they read and in what the end shows.
#include <string>

#include "board/chess_board.h"
#include "board/orders/order_controller.h"
#include "core/clock/time_helpers.h"
#include "core/clock/timer_manager.h"
#include "core/config/calendar_windows.h"
#include "core/save/game_data.h"
#include "online/backend/qv_interface.h"
#include "town/decoration_events/decoration_events.h"
#include "town/decoration_events/decoration_window_parts.h"
#include "town/decoration_events/event_points.h"
#include "town/decoration_events/main_decor_activity.h"
#include "town/decoration_events/month_event.h"
#include "town/map/map_manager.h"
#include "ui/base_window.h"
#include "ui/main_screen/main_scene.h"
#include "ui/pop_manager.h"
#include "ui/window_registry.h"

namespace {

constexpr int kShowPage = 135;
constexpr int64_t kDaySeconds = 86400;

/// The cycle or event that a variant of a window belongs to: the number after its "_".
int NumberOf(const std::string& windowName) { return main_decor::CodeNumber(windowName).value_or(0); }

/// A window whose one button only closes it.
class CloseOnlyWindow : public ui::BaseWindow {
 public:
  CloseOnlyWindow(engine::Node root, const char* buttonName) : BaseWindow(root), button(Find(buttonName)) {
    button.OnClick([this] { CloseByButton(); });
    decoration_events::ShowEventPicture(Root(), NumberOf(Name()));
  }

 protected:
  void CloseByButton() {
    if (closeBtn) {
      closeBtn.Click();
    } else {
      CloseWindow();
    }
  }

  engine::Button button;
};

class MonthEventNoticePage final : public CloseOnlyWindow {
 public:
  explicit MonthEventNoticePage(engine::Node root) : CloseOnlyWindow(root, "eventNoticeStartBtn") {
    decoration_events::ShowEventTitle(Root(), NumberOf(Name()));
  }
  void ActionWhenOpenWindow(const ui::WindowArgs&) override { QVInterface::PushEvent("ShowPage", kShowPage, -1); }
};

class MonthEventMultiplePage final : public CloseOnlyWindow {
 public:
  explicit MonthEventMultiplePage(engine::Node root) : CloseOnlyWindow(root, "eventMultipleStartBtn") {}
};

class MainDecorActivityMultipleWindow final : public CloseOnlyWindow {
 public:
  explicit MainDecorActivityMultipleWindow(engine::Node root) : CloseOnlyWindow(root, "eventMultipleStartBtn") {}
};

/// Whether the calendar's decoration event is in its notice period now.
bool InNoticePeriod() {
  const GameConfig::Activity* slot = GameConfig::FindActivity(decoration_events::kCalendarSlot);
  const int64_t now = TimerManager::NowT();
  return slot && slot->noticeT <= now && now < slot->startT;
}

class MainDecorActivityNoticeWindow final : public CloseOnlyWindow {
 public:
  explicit MainDecorActivityNoticeWindow(engine::Node root) : CloseOnlyWindow(root, "eventNoticeStartBtn") {
    decoration_events::ShowEventTitle(Root(), NumberOf(Name()));
  }

  void ActionWhenOpenWindow(const ui::WindowArgs&) override {
    QVInterface::PushEvent("ShowPage", kShowPage, -1);
    const bool notice = InNoticePeriod();
    eventNoticeTxt.SetText(notice ? "全新场景，即将开放！" : "全新场景，已经开放！");
    mainDecorFrame.SetActive(notice);
  }

  void RefreshTime() override {
    if (!InNoticePeriod()) return;
    const GameConfig::Activity* slot = GameConfig::FindActivity(decoration_events::kCalendarSlot);
    mainDecorCountDown.SetText(TimerManager::RefreshTimer(slot->startT - TimerManager::NowT()));
  }

 private:
  engine::Label eventNoticeTxt = Find("eventNoticeTxt");
  engine::Node mainDecorFrame = Find("mainDecorFrame");
  engine::Label mainDecorCountDown = Find("mainDecorCountDown");
};

/// The offer of two more days, over a node that it reads and a purchase that it runs.
class ExtendWindow : public CloseOnlyWindow {
 public:
  explicit ExtendWindow(engine::Node root) : CloseOnlyWindow(root, "eventExtendCancelBtn") {
    eventExtendPayBtn.OnClick([this] {
      engine::Action buy = [this] { Buy(); };
      PopManager::PopWindowImmediate("ConfirmPage", {std::any(), std::string("请确认是否需要消耗钻石？"),
                                                     std::string("<sprite=0>500\n确定"), buy});
    });
  }

  void ActionWhenOpenWindow(const ui::WindowArgs&) override {
    decoration_events::BoardButton().SetActive(false);
    CloseEventWindow();
    decoration_events::LeavePreviews();
    OrderController::ShowHideEventPoint(false);
    // The offer has been made; from now on only the end follows.
    const Json node = EventNode();
    if (node.IsObject() && node["extend"].Int() == -1) {
      node.Set("extend", 0);
      GameData::SavePlayer();
    }
    RefreshTime();
  }

  void RefreshTime() override {
    const Json node = EventNode();
    if (!node.IsObject()) return;
    const int64_t left = node["endT"].Long() - TimerManager::NowT() + month_event::kGraceSeconds;
    if (left < 1) return;
    eventExtendCountDown.SetText("机会即将消失：" + TimerManager::RefreshTimer(left));
    eventExtendLeftDay.SetText("剩余" + std::to_string(left / kDaySeconds) + "天");
  }

 protected:
  virtual Json EventNode() const = 0;
  virtual void CloseEventWindow() const = 0;
  virtual bool BuyExtension() const = 0;

 private:
  void Buy() {
    if (!BuyExtension()) return;
    // The event runs again: its board button, its counter and the orders' badges come back.
    decoration_events::BoardButton().SetActive(true);
    GameData::ShowEventPointLabel(EventNode()["point"].Int());
    OrderController::ShowHideEventPoint(true);
    CloseByButton();
  }

  engine::Button eventExtendPayBtn = Find("eventExtendPayBtn");
  engine::Label eventExtendLeftDay = Find("eventExtendLeftDay");
  engine::Label eventExtendCountDown = Find("eventExtendCountDown");
};

class MonthEventExtendPage final : public ExtendWindow {
 public:
  using ExtendWindow::ExtendWindow;

 protected:
  Json EventNode() const override {
    const Json event = month_event::Node();
    // A settled cycle has nothing left to extend.
    return event["startT"].Long() != 0 ? event : Json();
  }
  void CloseEventWindow() const override {
    UIManager::CloseIfOpen("MonthEventPage_" + std::to_string(NumberOf(Name())));
  }
  bool BuyExtension() const override { return month_event::BuyExtension(TimerManager::NowT()); }
};

class MainDecorActivityExtendWindow final : public ExtendWindow {
 public:
  using ExtendWindow::ExtendWindow;

 protected:
  Json EventNode() const override { return main_decor::Node(); }
  void CloseEventWindow() const override {
    UIManager::CloseIfOpen("MainDecorActivityWindow_" + std::to_string(NumberOf(Name())));
  }
  bool BuyExtension() const override { return main_decor::BuyExtension(TimerManager::NowT()); }
};

/// The end of an event: what was left and the gems it paid.
class EndWindow : public CloseOnlyWindow {
 public:
  explicit EndWindow(engine::Node root) : CloseOnlyWindow(root, "eventEndStartBtn") {}

 protected:
  /// Everything of the event steps aside: its buttons, its windows, a preview on the map and the orders' badges.
  void StepAside(const std::string& eventWindow, const std::string& extendWindow) {
    UIManager::CloseIfOpen(eventWindow);
    UIManager::CloseIfOpen(extendWindow);
    decoration_events::LeavePreviews();
    // The check that settled the ended event may have opened the next one already: its button, which its notice's
    // tutorial points at, and the orders' badges are that event's now.
    if (main_decor::Node().IsObject()) return;
    decoration_events::DecorationButton().SetActive(false);
    decoration_events::BoardButton().SetActive(false);
    OrderController::ShowHideEventPoint(false);
  }
  /// The points left and their gems; an event that ends with no points left owes nothing, so the window only says
  /// that it has ended and its button, which closes it as ever, offers no claim.
  void Show(int points, int gems) {
    eventEndPoint.SetText(points);
    eventEndGem.SetText(gems);
    const bool owed = gems > 0;
    Find("eventEndExchange").SetActive(owed);
    Find("panel").SetNumber("height", owed ? kPanelHeight : kPanelHeight - kExchangeHeight);
    engine::Label(Find("eventEndNote")).SetText(owed ? kThanks : kNothingLeft);
    button.SetText(owed ? "领取" : "知道了");
    button.SetString("tone", owed ? "orange" : "blue");
  }
  engine::Label eventEndGem = Find("eventEndGem");

 private:
  /// The panel's height in the layout, and what the row of points and gems takes of it.
  static constexpr double kPanelHeight = 780;
  static constexpr double kExchangeHeight = 90;
  static constexpr const char* kThanks = "感谢你把小镇装扮得这么漂亮！";
  static constexpr const char* kNothingLeft = "这次没有剩下的积分，感谢你把小镇装扮得这么漂亮！";
  engine::Label eventEndPoint = Find("eventEndPoint");
};

class MonthEventEndPage final : public EndWindow {
 public:
  using EndWindow::EndWindow;

  void ActionWhenOpenWindow(const ui::WindowArgs&) override {
    const int cycle = NumberOf(Name());
    const std::string n = std::to_string(cycle);
    const int points = month_event::Node()["point"].Int();
    // Only the page of the ended, running cycle pays; any other opening closes again, pays nothing and leaves a
    // running cycle's buttons alone. It settles before the previews are put away, so that leaving the overview does
    // not bring the settled page back.
    const int gems = month_event::Settle(cycle, TimerManager::NowT(), eventEndGem.WorldPosition());
    if (gems < 0) {
      CloseWindow();
      return;
    }
    StepAside("MonthEventPage_" + n, "MonthEventExtendPage_" + n);
    Show(points, gems);
  }
};

class MainDecorActivityEndWindow final : public EndWindow {
 public:
  using EndWindow::EndWindow;

  void ActionWhenOpenWindow(const ui::WindowArgs& args) override {
    const std::string n = std::to_string(ui::Arg<int>(args, 0, NumberOf(Name())));
    StepAside("MainDecorActivityWindow_" + n, "MainDecorActivityExtendWindow_" + n);
    Show(ui::Arg<int>(args, 1), ui::Arg<int>(args, 2));
  }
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
