// The album's notices: the start of a season (or, by the same window, its end with what was collected), the last
// day's countdown, and the close that says what the leftovers became.
#include <fmt/core.h>

#include "core/clock/time_helpers.h"
#include "core/clock/timer_manager.h"
#include "core/config/game_config.h"
#include "engine/scene/widgets.h"
#include "ui/base_window.h"
#include "ui/window_registry.h"

namespace CardAlbum {
namespace {

/// Each window's one button does what its close button does.
void PressesClose(const engine::Button& button, const engine::Button& close) {
  if (button && close) button.OnClick([close] { close.Click(); });
}

}  // namespace

class CardNoticePage final : public ui::BaseWindow {
 public:
  explicit CardNoticePage(engine::Node root) : BaseWindow(std::move(root)) {
    PressesClose(cardNoticeStartBtn, closeBtn);
  }

  /// [true] at a season's start; [false, cards collected, groups completed] at its end.
  void ActionWhenOpenWindow(const ui::WindowArgs& args) override {
    const bool start = ui::Arg<bool>(args, 0, true);
    cardNoticeStart.SetActive(start);
    cardNoticeEnd.SetActive(!start);
    if (start) {
      cardNoticeTitle.SetText("卡牌收藏");
      cardNoticeContent.SetText("新赛季开启，收集卡牌获得奖励吧！");
      cardNoticeStartTxt.SetText("开始");
    } else {
      cardNoticeTitle.SetText("卡牌赛季结束");
      cardNoticeContent.SetText(fmt::format(
          "通行证内未领取的奖励已放入奖励栏，您在本赛季获得<color=#4B1F80>{}</color>张卡牌，凑齐<color=#4B1F80>{}</"
          "color>组。重复的卡牌仍然可以进行交换",
          ui::Arg<int>(args, 1), ui::Arg<int>(args, 2)));
      cardNoticeStartTxt.SetText("继续");
    }
  }

 private:
  engine::Button cardNoticeStartBtn = Find("cardNoticeStartBtn");
  engine::Label cardNoticeTitle = Find("panel/title");
  engine::Label cardNoticeStartTxt = Find("cardNoticeStartTxt");
  engine::Label cardNoticeContent = Find("cardNoticeContent");
  /// The two looks of the notice's picture.
  engine::Node cardNoticeStart = Find("cardNoticeStart");
  engine::Node cardNoticeEnd = Find("cardNoticeEnd");
};

class CardCountDownWindow final : public ui::BaseWindow {
 public:
  explicit CardCountDownWindow(engine::Node root) : BaseWindow(std::move(root)) {
    PressesClose(cardNoticeStartBtn, closeBtn);
  }

  void RefreshTime() override {
    cardNoticeCountDow.SetText(TimerManager::RefreshTimer(GameConfig::Card().endT - TimerManager::NowT()));
  }

 private:
  engine::Button cardNoticeStartBtn = Find("cardNoticeStartBtn");
  engine::Label cardNoticeCountDow = Find("cardNoticeCountDow");
};

class CardEndWindow final : public ui::BaseWindow {
 public:
  explicit CardEndWindow(engine::Node root) : BaseWindow(std::move(root)) {
    PressesClose(cardNoticeStartBtn, closeBtn);
  }

  /// [gems, unclaimed energy, chooser boxes, coins, spare energy]
  void ActionWhenOpenWindow(const ui::WindowArgs& args) override {
    cardNoticeContent.SetText(fmt::format(
        "您未领取的奖励将进行发放，包含钻石<color=#ED9903>x{}</color>、体力<color=#ED9903>x{}</"
        "color>、棋子挑选箱<color=#"
        "ED9903>x{}</color>。您当前剩余未使用的卡牌礼盒、卡牌碎片和重复的卡牌将转化成金币<color=#ED9903>x{}</"
        "color>、体力<color=#ED9903>x{}</color>",
        ui::Arg<int>(args, 0), ui::Arg<int>(args, 1), ui::Arg<int>(args, 2), ui::Arg<int>(args, 3),
        ui::Arg<int>(args, 4)));
  }

 private:
  engine::Button cardNoticeStartBtn = Find("cardNoticeStartBtn");
  engine::Label cardNoticeContent = Find("cardNoticeContent");
};

SHELLBAY_WINDOW(CardNoticePage);
SHELLBAY_WINDOW(CardCountDownWindow);
SHELLBAY_WINDOW(CardEndWindow);

}  // namespace CardAlbum
