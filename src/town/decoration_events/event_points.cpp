#include "town/decoration_events/event_points.h"

#include <string>

#include "core/save/game_data.h"
#include "engine/base/run_state.h"
#include "engine/motion/tween.h"
#include "town/decoration_events/decoration_window_parts.h"
#include "town/decoration_events/main_decor_activity.h"
#include "ui/base_window.h"
#include "ui/main_screen/main_scene.h"
#include "ui/window_registry.h"

namespace {

constexpr float kCountSeconds = 1.5f;
constexpr float kCountDelay = 1;

/// The board counter's count-up under way, shared by both events.
struct Counting {
  engine::Tween eventTween;
};

/// The new total on the board's counter: at once for a spend, counted up after a moment for a gain. A spend also
/// shows at once on the event's own window, when it is loaded.
void ShowChange(const Json& node, int value, const std::string& window, const char* label) {
  engine::Tween& tween = engine::RunState<Counting>().eventTween;
  tween.Kill();
  const int64_t points = node["point"].Long();
  if (!ui::SceneBuilt()) return;
  const engine::Label counter = decoration_events::BoardPoints();
  if (value <= 0) {
    if (counter) counter.SetText(points);
    if (const ui::BaseWindow* page = UIManager::FindWindow(window)) {
      engine::Label(page->Root().Find(label)).SetText(points);
    }
    return;
  }
  if (!counter) return;
  const std::string shown = counter.GetString("text");
  const int64_t from =
      shown.empty() || shown.find_first_not_of("0123456789") != std::string::npos ? points - value : std::stoll(shown);
  tween = engine::CountTo(counter, from, points, kCountSeconds).Eased(engine::Ease::kLinear).Delayed(kCountDelay);
}

}  // namespace

namespace GameData {

void ChangeEventPoint(int value) {
  const Json event = PlayerData()["Event"];
  if (!event.IsObject()) return;
  event.Set("point", event["point"].Int() + value);
  ShowChange(event, value, "MonthEventPage_" + std::to_string(event["step"].Int()), "eventPoint");
  SavePlayer();
}

void ChangeMainDecorActivityPoint(int value) {
  // The node exists only while a calendar decoration event is known.
  const Json activity = PlayerData()["MainDecorActivity"];
  if (!activity.IsObject()) return;
  activity.Set("point", activity["point"].Int() + value);
  const int n = main_decor::EventNumber(activity["code"].String()).value_or(0);
  ShowChange(activity, value, "MainDecorActivityWindow_" + std::to_string(n), "mainDecorPoint");
  SavePlayer();
}

void ShowEventPointLabel(int points) {
  engine::RunState<Counting>().eventTween.Kill();
  if (!ui::SceneBuilt()) return;
  if (const engine::Label counter = decoration_events::BoardPoints()) counter.SetText(points);
}

}  // namespace GameData
