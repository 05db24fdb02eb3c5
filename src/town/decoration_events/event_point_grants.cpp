// Event points as rewards: they go to the running decoration event, or else to the monthly event, and the granted
// entry then shows that event's own points (2900 + its number).
#include <fmt/core.h>

#include <optional>
#include <string>

#include "core/rewards/reward_ids.h"
#include "core/save/game_data.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "town/decoration_events/decoration_events.h"
#include "town/decoration_events/event_points.h"
#include "ui/base_window.h"
#include "ui/window_registry.h"

namespace {

/// The number after the first "_" of a code such as "MainDecorActivity_4".
std::optional<int> CodeNumber(const std::string& code) {
  const size_t underscore = code.find('_');
  if (underscore == std::string::npos) return std::nullopt;
  const std::optional<int64_t> number = engine::ParseInt(std::string_view(code).substr(underscore + 1));
  if (!number || *number < 0 || *number > RewardId::kEventPointsLast - RewardId::kEventPointsFirst) return std::nullopt;
  return static_cast<int>(*number);
}

/// Which event the points go to, and its number.
struct Owner {
  bool decoration = false;
  std::optional<int> number;
};

std::optional<Owner> OwnerOfPoints() {
  const Json player = GameData::PlayerData();
  if (const Json decoration = player["MainDecorActivity"]; decoration.Exists()) {
    return Owner{true, CodeNumber(decoration["code"].String())};
  }
  const Json event = player["Event"];
  if (!event.IsObject()) return std::nullopt;
  return Owner{false, event["step"].Int()};
}

void ShowPointsOn(const std::string& windowName, std::string_view labelName, const Json& node) {
  if (ui::BaseWindow* window = UIManager::FindWindow(windowName)) {
    if (const engine::Label label = window->Root().TryFind(labelName)) label.SetText(node["point"].Long());
  }
}

}  // namespace

namespace decoration_events {

void GrantEventPoints(int id, int count, int) {
  const std::optional<Owner> owner = OwnerOfPoints();
  if (!owner) return engine::LogWarning("the reward {} has no effect: no decoration event is saved", id);
  if (!owner->number) {
    return engine::LogWarning("the reward {} has no effect: the decoration event's code holds no number", id);
  }
  if (owner->decoration) {
    GameData::ChangeMainDecorActivityPoint(count);
    return ShowPointsOn(fmt::format("MainDecorActivityWindow_{}", *owner->number), "mainDecorPoint",
                        GameData::PlayerData()["MainDecorActivity"]);
  }
  GameData::ChangeEventPoint(count);
  ShowPointsOn(fmt::format("MonthEventPage_{}", *owner->number), "eventPoint", GameData::PlayerData()["Event"]);
}

int EventPointsShownAs(int id) {
  const std::optional<Owner> owner = OwnerOfPoints();
  return owner && owner->number ? RewardId::kEventPointsFirst + *owner->number : id;
}

}  // namespace decoration_events
