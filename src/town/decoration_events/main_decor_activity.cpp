/*
 * Runs the calendar decoration event from its notice to its settlement. Check compares the
 * calendar slot with the saved node and creates, settles or shows the event; Tick then keeps the
 * countdowns and the bonus hour current each second and handles the end. Exchanges and the
 * extension write to the same node in between. The node's "extend" steers the ending: -1 leads to
 * the extension offer, 0 lets the grace time run out, and 1 marks an extension already bought.
 * Check and Tick share eventInQueue, so that an ending queued by one is not queued again by the
 * other's next pass.
 */
#include "town/decoration_events/main_decor_activity.h"

#include <charconv>
#include <map>

#include "board/orders/order_controller.h"
#include "core/clock/time_helpers.h"
#include "core/clock/timer_manager.h"
#include "core/config/calendar_windows.h"
#include "core/config/game_config.h"
#include "core/currency/currency.h"
#include "core/rewards/add_reward.h"
#include "core/save/game_data.h"
#include "engine/assets/assets.h"
#include "engine/base/calendar.h"
#include "engine/base/log.h"
#include "engine/base/run_state.h"
#include "town/decoration_events/decoration_events.h"
#include "town/decoration_events/decoration_guides.h"
#include "town/decoration_events/decoration_window_parts.h"
#include "town/decoration_events/event_points.h"
#include "town/decoration_events/main_decor_window.h"
#include "town/decoration_events/month_event.h"
#include "town/map/town_pieces.h"
#include "town/story/plot_manager.h"
#include "ui/base_window.h"
#include "ui/main_screen/main_scene.h"
#include "ui/pop_manager.h"
#include "ui/window_registry.h"

namespace main_decor {
namespace {

constexpr const char* kNode = "MainDecorActivity";
constexpr int kGemSource = 3;
constexpr int kPaySourceExtend = 4;
constexpr int kEnergy = 3602;
constexpr int kExtendEnergy = 200;

/// Which event numbers have a packaged table with steps, as far as asked.
struct TablesWithSteps {
  // A number without steps is remembered as false, so it is not looked up again either.
  std::map<int, bool> byNumber;
};

// The table of event `n`, or a missing value when it is not packaged or cannot be read; callers
// test the result's type instead of catching errors. For 4 the file is
// "tables/MonthEVent/4/MonthEVent_4.json".
Json TableOf(int n) {
  const std::string key = "MonthEVent/" + std::to_string(n) + "/MonthEVent_" + std::to_string(n);
  if (!engine::HasAsset("tables/" + key + ".json")) return {};
  try {
    return GameConfig::ReadTable(key);
  } catch (const engine::AssetError&) {
    return {};
  }
}

std::string Window(const std::string& prefix, int n) { return prefix + std::to_string(n); }

// Gives 0 when there is no node or its code names no event. Code that removes the node must take
// the number beforehand.
int NumberOfNode() { return EventNumber(Node()["code"].String()).value_or(0); }

/// Thursday, Saturday and Sunday open an hour of double points at their first check.
void OpenBonusWhenDue(int64_t now) {
  const Json node = Node();
  const int weekday = engine::ToLocalTime(now).weekday;
  // A start of 0 means that no hour was opened since the last daily renewal, which sets both times
  // back to 0. Weekdays count from Sunday as 0.
  if (node["mulStartT"].Long() != 0 || (weekday != 4 && weekday != 6 && weekday != 0)) return;
  node.Set("mulStartT", now);
  // The hour never runs past the local midnight: opened at 23:30 it lasts 1800 seconds, not 3600.
  node.Set("mulEndT", std::min(now + kBonusSeconds, engine::LocalMidnight(now, 1)));
  GameData::SavePlayer();
  PopManager::PopWindow(Window("MainDecorActivityMultipleWindow_", NumberOfNode()));
}

/// The running event shows on the main screen, on the board and on the order cards.
void ShowRunning() {
  decoration_events::DecorationButton().SetActive(true);
  decoration_events::BoardButton().SetActive(true);
  GameData::ShowEventPointLabel(Node()["point"].Int());
  OrderController::ShowHideEventPoint(true);
}

}  // namespace

std::optional<int> CodeNumber(const std::string& code) { return town::SetNumber(code); }

std::optional<int> EventNumber(const std::string& code) {
  const std::optional<int> n = CodeNumber(code);
  if (!n) return std::nullopt;
  // The packaged tables do not change while the game runs; the tick asks every second.
  std::map<int, bool>& hasSteps = engine::RunState<TablesWithSteps>().byNumber;
  auto known = hasSteps.find(*n);
  if (known == hasSteps.end()) {
    const Json table = TableOf(*n);
    // Only the first question about a number reads its table; later ones are answered from the
    // map.
    known = hasSteps.emplace(*n, table["Step"].IsArray() && !table["Step"].Empty()).first;
  }
  if (!known->second) return std::nullopt;
  return n;
}

// Values set on the result land in the player document itself, so a change needs only SavePlayer
// to be kept.
Json Node() { return GameData::PlayerData()[kNode]; }

bool LoadResources() {
  const Json table = TableOf(NumberOfNode());
  // On failure the table and look loaded before stay in place.
  if (!table.IsObject()) return false;
  decoration_events::CalendarTable() = table;
  decoration_events::ShowEventLook(NumberOfNode(), table["Title"].String());
  return true;
}

bool Settle() {
  const Json player = GameData::PlayerData();
  const Json node = Node();
  if (!node.IsObject()) return false;
  const int n = NumberOfNode();
  const int points = node["point"].Int();
  const int gems = month_event::GemsForPoints(points);
  // The number and points are read above because the node is gone from here on. A second call
  // finds no node and pays nothing, and the save comes after both the removal and the payment.
  player.Remove(kNode);
  const ui::MainScene& scene = ui::Scene();
  GameData::ChangeGem(gems, scene.cookArea ? scene.cookArea.WorldPosition() : Vec2{}, true, {}, kGemSource);
  GameData::SavePlayer();
  // A window of the event stays open no longer than its node.
  if (ui::BaseWindow* window = UIManager::FindWindow(Window("MainDecorActivityWindow_", n))) window->CloseWindow();
  PopManager::PopWindow(Window("MainDecorActivityEndWindow_", n), ui::WindowArgs{n, points, gems});
  return true;
}

bool BuyExtension(int64_t now) {
  const Json node = Node();
  if (!node.IsObject()) return false;
  // The node is checked before the payment, so a settled event costs no gems; a refused payment
  // leaves the node untouched.
  if (!GameData::TryPayGem(month_event::kExtendPrice, kPaySourceExtend)) return false;
  node.Set("extend", 1);
  // The new end counts from the moment of purchase, not from the old end. With "extend" at 1, Tick
  // settles at that end without another offer.
  node.Set("endT", now + month_event::kExtendSeconds);
  GameData::SavePlayer();
  UIManager::RefreshWindow(Window("MainDecorActivityWindow_", NumberOfNode()));
  GameData::AddReward(Json::Array({Json::Object({{"id", kEnergy}, {"count", kExtendEnergy}})}), "goumaichenggong",
                      kGemSource);
  return true;
}

void MainDecorActivityExchanged(int group, int index) {
  const Json node = Node();
  const Json steps = decoration_events::CalendarTable()["Step"];
  // The smaller of the two limits keeps `group` inside both the node's four masks and the table's
  // steps.
  if (!node.IsObject() || group < 0 || group >= std::min(kGroups, steps.Size())) return;
  if (index < 0 || index >= steps[group]["exchange"].Size()) return;
  const Json exchange = node["exchange"];
  // One bit per entry: with entry 0 exchanged, the mask is 1, and exchanging entry 2 makes it 1 |
  // 4 = 5. Repeating an exchange changes nothing.
  const int bits = exchange[group].Int() | (1 << index);
  exchange.Set(group, bits);
  MainDecorActivityWindow::RefreshRedeemList(group, index);
  const int entries = steps[group]["exchange"].Size();
  int done = 0;
  while (done < entries && (bits & (1 << done))) ++done;
  // The loop counts exchanged entries from the first up to the first gap, so a mask of 5 out of
  // three entries gives 1 and only 7 completes the group. Since "step" moves on as the group pays,
  // a repeated exchange cannot pay it twice.
  if (done == entries && node["step"].Int() == group) {
    node.Set("step", group + 1);
    Json reward = Json::Array();
    for (const Json& item : steps[group]["reward"].Items()) reward.Push(item);
    if (group + 1 < steps.Size()) {
      MainDecorActivityWindow::UnlockNextStep(group + 1);
    } else {
      // The last group has no next step to unlock and adds the first final reward to its own.
      reward.Push(decoration_events::CalendarTable()["FinalReward"][0]);
    }
    GameData::AddReward(reward, "lingquchenggong", kGemSource);
  }
  GameData::SavePlayer();
}

int SlotOf(const Json& steps, int group, int index) {
  int slot = index;
  // With groups of 3 and 4 entries in front, entry 1 of group 2 gets slot 1 + 3 + 4 = 8.
  for (int g = 0; g < group && g < steps.Size(); ++g) slot += steps[g]["exchange"].Size();
  return slot;
}

void Check(int64_t now) {
  const GameConfig::Activity* slot = GameConfig::FindActivity(decoration_events::kCalendarSlot);
  const std::optional<int> n = slot ? EventNumber(slot->code) : std::nullopt;
  // During the notice only the coming event's look is shown. The return leaves the node of an
  // earlier event as it is.
  if (n && slot->noticeT <= now && now < slot->startT) {
    decoration_events::CalendarTable() = TableOf(*n);
    decoration_events::ShowEventLook(*n, decoration_events::CalendarTable()["Title"].String());
    decoration_events::DecorationButton().SetActive(true);
    return;
  }
  if (n && slot->startT <= now && now < slot->endT) {
    if (Node().IsObject() && Node()["id"].Int() != slot->id) {
      // The old event is settled once its redeem plot has paid.
      if (PlotManager::RedeemPlotRunning()) return;
      decoration_events::TickState().eventInQueue = true;
      Settle();
    }
    // Tested anew rather than as an else, because the settlement above may just have removed the
    // node.
    if (!Node().IsObject()) {
      GameData::PlayerData().Set(kNode, Json::Object({{"id", slot->id},
                                                      {"code", slot->code},
                                                      {"mulStartT", 0},
                                                      {"mulEndT", 0},
                                                      {"step", 0},
                                                      {"point", 0},
                                                      {"exchange", Json::Array({0, 0, 0, 0})},
                                                      {"extend", -1},
                                                      {"startT", slot->startT},
                                                      {"endT", slot->endT}}));
      GameData::SavePlayer();
      PopManager::PopWindow(Window("MainDecorActivityNoticeWindow_", *n), {},
                            [] { decoration_events::CheckMainDecorActivityGuide(0); });
    }
    // Needs the node created above, as it reads and sets the bonus times there.
    OpenBonusWhenDue(now);
    LoadResources();
    ShowRunning();
    return;
  }
  // From here the calendar offers no running event, so only the node tells what is left to finish
  // or to extend.
  const Json node = Node();
  if (!node.IsObject()) return;
  LoadResources();
  if (PlotManager::RedeemPlotRunning()) return;
  // Negative while a bought extension still runs, since its end lies past the calendar's own.
  const int64_t past = now - node["endT"].Long();
  const int extend = node["extend"].Int();
  if (extend <= 0 && past <= month_event::kGraceSeconds - 1) {
    decoration_events::TickState().eventInQueue = true;
    decoration_events::DecorationButton().SetActive(true);
    if (extend == -1) PopManager::PopWindow(Window("MainDecorActivityExtendWindow_", NumberOfNode()));
    return;
  }
  // With -1 or 0 and the grace time over, the ending is left to Tick.
  if (extend != 1) return;
  if (past > month_event::kGraceSeconds - 1) {
    decoration_events::TickState().eventInQueue = true;
    Settle();
    decoration_events::DecorationButton().SetActive(false);
    return;
  }
  ShowRunning();
  OpenBonusWhenDue(now);
}

void Tick(int64_t now) {
  const GameConfig::Activity* slot = GameConfig::FindActivity(decoration_events::kCalendarSlot);
  if (slot && EventNumber(slot->code) && slot->noticeT <= now && now < slot->startT) {
    decoration_events::DecorationCountDown().SetText(TimerManager::RefreshTimer(slot->startT - now));
    return;
  }
  const Json node = Node();
  if (!node.IsObject()) return;
  const int64_t left = node["endT"].Long() - now;
  if (left >= 1) {
    const std::string text = TimerManager::RefreshTimer(left);
    decoration_events::DecorationCountDown().SetText(text);
    decoration_events::BoardCountDown().SetText(text);
    // Both times at 0 give no bonus, as `now` is never below an end of 0.
    const bool bonus = node["mulStartT"].Long() <= now && now < node["mulEndT"].Long();
    // The order cards and the button change only when the bonus begins or ends. The remembered
    // value starts as false, so a bonus already under way shows at the run's first tick.
    if (bonus != decoration_events::TickState().lastMultipleCheck) {
      OrderController::ShowHideEventMultiple(bonus);
      decoration_events::BonusButton().SetActive(bonus);
    }
    if (bonus) decoration_events::BonusCountDown().SetText(TimerManager::FormatTime(node["mulEndT"].Long() - now));
    decoration_events::TickState().lastMultipleCheck = bonus;
    return;
  }
  // A redeem plot pays at its end; the event ends after it.
  if (PlotManager::RedeemPlotRunning()) return;
  const int extend = node["extend"].Int();
  // In effect only 0 waits: -1 and 1 are due as soon as the time is up, while 0 shows the ended
  // text until the grace time has passed.
  const bool due = extend == -1 || left < -(month_event::kGraceSeconds - 1) || extend != 0;
  if (!due) {
    decoration_events::DecorationCountDown().SetText("活动结束");
    return;
  }
  if (decoration_events::TickState().eventInQueue) return;
  // Set before the pop-up or settlement, or the next second would start it again.
  decoration_events::TickState().eventInQueue = true;
  if (extend == -1) {
    PopManager::PopWindow(Window("MainDecorActivityExtendWindow_", NumberOfNode()));
  } else {
    Settle();
  }
}

}  // namespace main_decor
