/*
 * Runs the monthly decoration event on the player's "Event" node: a nonzero startT marks a running
 * cycle, and `step` names its table and windows. CheckMainDecorActivityActive loads the table,
 * opens a new cycle once the grace time after the last one has passed, or queues the extension or
 * end window of one that ran out. CheckMonthEventEverySecond keeps the countdown and queues the
 * same windows, held back by the latch in TickState. Settle turns leftover points into gems and
 * clears startT, which frees the way for the next cycle; after the last one both checks hand over
 * to main_decor.
 */
#include "town/decoration_events/month_event.h"

#include "board/orders/order_controller.h"
#include "core/clock/time_helpers.h"
#include "core/clock/timer_manager.h"
#include "core/config/game_config.h"
#include "core/currency/currency.h"
#include "core/goods/goods_catalogue.h"
#include "core/rewards/add_reward.h"
#include "core/save/game_data.h"
#include "core/settings/player_settings.h"
#include "engine/assets/assets.h"
#include "engine/base/calendar.h"
#include "engine/base/log.h"
#include "engine/base/run_state.h"
#include "online/backend/qv_interface.h"
#include "town/decoration_events/decoration_events.h"
#include "town/decoration_events/decoration_guides.h"
#include "town/decoration_events/decoration_window_parts.h"
#include "town/decoration_events/event_points.h"
#include "town/decoration_events/main_decor_activity.h"
#include "town/map/map_manager.h"
#include "town/story/plot_manager.h"
#include "ui/main_screen/main_scene.h"
#include "ui/pop_manager.h"
#include "ui/window_registry.h"

namespace month_event {
namespace {

constexpr int kEnergy = 3602;
constexpr int kExtendEnergy = 200;
constexpr int kGemSourceEvent = 3;
constexpr int kPaySourceExtend = 4;
// Keeps the cycle in the lower four digits of the reported number: slot 9 in cycle 2 would be sent
// as 90002.
constexpr int kRedeemSlotFactor = 10000;

}  // namespace

Json Node() { return GameData::PlayerData()["Event"]; }

std::string Window(const std::string& prefix) { return prefix + std::to_string(Node()["step"].Int()); }

// The end of the current day serves as the day's stamp, which BuyShopRow compares with that of the
// delivery.
void AskDailyRow(int64_t now) {
  Node().Set("shopAsked", TimerManager::NextDayEnd(now));
  GameData::SavePlayer();
}

void BuyShopRow(int row) {
  const Json event = Node();
  // Row 3 sells once a day and row 4 once a cycle. A day's row paid for before a kill and delivered by a start on a
  // later day is that earlier day's: the new day's row stays on sale.
  const bool askedToday =
      !event.Has("shopAsked") || event["shopAsked"].Long() == TimerManager::NextDayEnd(TimerManager::NowT());
  // The "shop" array holds two flags, index 0 for row 3 and index 1 for row 4; false takes the row
  // off sale. A save without a stamp counts as asked today. The flags are saved before the reward
  // is given.
  if (row == 3 && askedToday) event["shop"].Set(0, false);
  if (row == 4) event["shop"].Set(1, false);
  GameData::SavePlayer();
  UIManager::RefreshWindow(Window("MonthEventPage_"));
  GameData::AddReward(decoration_events::MonthTable()["Shop"][row]["reward"], "goumaichenggong", kGemSourceEvent);
}

bool LoadResources() {
  const std::string n = std::to_string(Node()["step"].Int());
  try {
    // When reading throws, the assignment does not happen and the table loaded before stays in
    // place.
    decoration_events::MonthTable() = GameConfig::ReadTable("MonthEVent/" + n + "/MonthEVent_" + n);
  } catch (const engine::AssetError& error) {
    engine::LogError("The monthly event {} has no table: {}", n, error.what());
    return false;
  }
  decoration_events::ShowEventLook(Node()["step"].Int(), decoration_events::MonthTable()["Title"].String());
  const Json shop = decoration_events::MonthTable()["Shop"];
  for (int r = 0; r < shop.Size(); ++r) {
    GameConfig::TryAddGoods(shop[r]["id"].Int(), {shop[r]["price"].Int(), [r] { BuyShopRow(r); }});
  }
  return true;
}

// Rounds up, so a started gem is paid in full: at 10 points a gem, 21 points give (21 + 9) / 10 =
// 3.
int GemsForPoints(int points) { return points <= 0 ? 0 : (points + kPointsPerGem - 1) / kPointsPerGem; }

int Settle(int pageStep, int64_t now, Vec2 from) {
  const Json event = Node();
  // Refuses a cycle that is not running or not over, and a page left from another cycle. The -1
  // differs from 0, which means settled without any points left.
  if (event["startT"].Long() == 0 || now < event["endT"].Long() || pageStep != event["step"].Int()) return -1;
  const int gems = GemsForPoints(event["point"].Int());
  // Cleared before the gems are paid, so a second call returns -1 and cannot pay again.
  event.Set("startT", 0);
  GameData::ChangeGem(gems, from, true, {}, kGemSourceEvent);
  GameData::SavePlayer();
  return gems;
}

bool BuyExtension(int64_t now) {
  const Json event = Node();
  if (event["startT"].Long() == 0) return false;
  // Payment comes first: if it fails, nothing has changed. The new end then counts from now, not
  // from the old endT, so time already past is not lost from the extension.
  if (!GameData::TryPayGem(kExtendPrice, kPaySourceExtend)) return false;
  event.Set("extend", 1);
  event.Set("endT", now + kExtendSeconds);
  GameData::SavePlayer();
  UIManager::RefreshWindow(Window("MonthEventPage_"));
  GameData::AddReward(Json::Array({Json::Object({{"id", kEnergy}, {"count", kExtendEnergy}})}), "goumaichenggong",
                      kGemSourceEvent);
  return true;
}

void RedeemEventReward(int index, bool redeem) {
  const Json event = Node();
  const int step = event["step"].Int();
  if (index < 0 || index >= event["renovate"].Size()) return;
  // `redeem` holds this cycle's slots and starts at 0 with each cycle; the slot's own mask
  // outlives it. In cycle 2 a slot [1, 2] becomes [2, 6], as 2 | (1 << 2) = 6. With `redeem` false
  // only the slot changes.
  if (redeem) event.Set("redeem", event["redeem"].Int() | (1 << index));
  const Json slot = event["renovate"][index];
  slot.Set(1, slot[1].Int() | (1 << step));
  slot.Set(0, step);
  GameData::SavePlayer();
}

int CollectedCount() {
  const int redeem = Node()["redeem"].Int();
  const int rows = decoration_events::MonthTable()["Redeem"].Size();
  int count = 0;
  for (int i = 0; i < rows && i < kBonusSlot; ++i) count += (redeem >> i) & 1;
  return count;
}

void PayCollectionGift(int count) {
  const int step = Node()["step"].Int();
  // The gifts hang on the exact count, and nothing here records that one was paid, so call this
  // once for each count reached. The bonus slot is due when the slots below it are all collected.
  if (count == kBonusSlot) {
    RedeemEventReward(kBonusSlot, false);
    QVInterface::PushEvent("EventRedeem", kBonusSlot * kRedeemSlotFactor + step, -1);
    MapManager::PutUpEventDecoration(kBonusSlot, step);
    return;
  }
  const int gift = count == kSecondGiftAt ? kSecondGift : count == kFirstGiftAt ? kFirstGift : 0;
  if (gift == 0) return;
  // Builds a new array at each call, because Json values are handles and the reward and the window
  // would otherwise share one.
  const auto list = [gift] { return Json::Array({Json::Object({{"id", gift}, {"count", 1}})}); };
  GameData::AddReward(list(), "", kGemSourceEvent);
  PopManager::PopWindow("ReceivedPage", {list(), std::string("lingquchenggong")});
}

}  // namespace month_event

namespace UIManager {
namespace {

/// From this level the double points announce themselves.
constexpr int kMultiplePageLevel = 8;

/// The running cycle shows on the main screen, on the board and on the order cards.
void ShowRunningCycle() {
  decoration_events::DecorationButton().SetActive(true);
  decoration_events::BoardButton().SetActive(true);
  GameData::ShowEventPointLabel(month_event::Node()["point"].Int());
}

void QueueLatched(const std::string& window) {
  decoration_events::TickState().eventInQueue = true;
  PopManager::PopWindow(window);
}

}  // namespace

void CheckMainDecorActivityActive() {
  const Json player = GameData::PlayerData();
  if (player["Level"].Int() < decoration_events::kUnlockLevel) return;
  const Json event = month_event::Node();
  if (!event.IsObject()) return;
  const int64_t now = TimerManager::NowT();
  if (event["startT"].Long() != 0) {
    month_event::LoadResources();
    const int64_t past = now - event["endT"].Long();
    if (now < event["endT"].Long()) {
      ShowRunningCycle();
      GameData::ExcuteEventGuideStep(-1);
      return;
    }
    if (PlotManager::RedeemPlotRunning()) return;
    if (event["extend"].Int() == -1 && past < month_event::kGraceSeconds) {
      QueueLatched(month_event::Window("MonthEventExtendPage_"));
      return;
    }
    // An `extend` of 0 waits here until the grace time is over, while a cycle already extended (1)
    // goes on to its end window at once.
    if (event["extend"].Int() != 1 && past < month_event::kGraceSeconds) return;
    QueueLatched(month_event::Window("MonthEventEndPage_"));
    decoration_events::DecorationButton().SetActive(false);
    return;
  }
  if (now - event["endT"].Long() >= month_event::kGraceSeconds && event["step"].Int() < month_event::kLastCycle) {
    event.Set("guide", 0);
    event.Set("startT", now);
    event.Set("endT", now + month_event::kCycleSeconds);
    // The step must go up before LoadResources and the window's name, which both read it.
    // "renovate" is left alone, so decorations of earlier cycles stay.
    event.Set("step", event["step"].Int() + 1);
    event.Set("point", 0);
    event.Set("redeem", 0);
    event.Set("extend", -1);
    event.Set("shop", Json::Array({true, true}));
    GameData::SavePlayer();
    month_event::LoadResources();
    ShowRunningCycle();
    PopManager::PopWindow(month_event::Window("MonthEventNoticePage_"), {},
                          [] { decoration_events::CheckEventGuide(0); });
    OrderController::ShowHideEventPoint(true);
    return;
  }
  decoration_events::DecorationButton().SetActive(false);
  // Once both cycles are over, the calendar's decoration events take the button over.
  if (event["step"].Int() >= month_event::kLastCycle) main_decor::Check(now);
}

void CheckMonthEventEverySecond() {
  const Json event = month_event::Node();
  if (!event.IsObject()) return;
  const int64_t now = TimerManager::NowT();
  if (event["startT"].Long() == 0) {
    if (event["step"].Int() >= month_event::kLastCycle) main_decor::Tick(now);
    return;
  }
  const int64_t left = event["endT"].Long() - now;
  if (left >= 1) {
    const std::string text = TimerManager::RefreshTimer(left);
    decoration_events::DecorationCountDown().SetText(text);
    decoration_events::BoardCountDown().SetText(text);
    const engine::DateTime local = engine::ToLocalTime(now);
    const bool twice = local.weekday == 6 && (local.hour == 18 || local.hour == 19);
    // Acts only when the state flips, so the window opens once at 18:00 local time and not every
    // second until 20:00.
    if (twice != decoration_events::TickState().lastMultipleCheck) {
      OrderController::ShowHideEventMultiple(twice);
      if (twice && GameData::PlayerData()["Level"].Int() >= kMultiplePageLevel) {
        PopManager::PopWindow(month_event::Window("MonthEventMultiplePage_"));
      }
    }
    decoration_events::TickState().lastMultipleCheck = twice;
    return;
  }
  // A redeem plot pays at its end; settling before would let it read a removed event or pay twice.
  if (PlotManager::RedeemPlotRunning()) return;
  // Only `extend` 0 has to wait, until a full grace time has passed: with a grace of 100, left =
  // -99 is not due and left = -100 is.
  const bool due =
      event["extend"].Int() == -1 || left < -(month_event::kGraceSeconds - 1) || event["extend"].Int() != 0;
  if (!due) {
    decoration_events::DecorationCountDown().SetText("活动结束");
    return;
  }
  // Without the latch this check would queue another window each second until the player answered
  // the first.
  if (decoration_events::TickState().eventInQueue) return;
  QueueLatched(month_event::Window(event["extend"].Int() == -1 ? "MonthEventExtendPage_" : "MonthEventEndPage_"));
}

}  // namespace UIManager
