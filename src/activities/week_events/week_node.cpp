/*
 * Reads the week node afresh on each call and hands it out only under a matching code prefix;
 * StepRuns passes the same check before it looks at the step.
 */
#include "activities/week_events/week_node.h"

#include "core/save/game_data.h"

namespace WeekEvents {

Json NodeOf(std::string_view prefix) {
  const Json week = GameData::PlayerData()["WeekActivity"];
  return week.IsObject() && week["code"].String().starts_with(prefix) ? week : Json();
}

bool StepRuns(std::string_view prefix) {
  const Json week = NodeOf(prefix);
  return !week.Empty() && week["step"].Int() >= 0;
}

}  // namespace WeekEvents
