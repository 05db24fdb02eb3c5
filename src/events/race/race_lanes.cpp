/*
 * Advances the lanes of one gate and names them. AddGrade works out each lane's step and hands it
 * to AddPoint, which caps the score and records the winner. Lanes move in index order, so when two
 * reach the target in the same round the lower index wins.
 */
#include "events/race/race_lanes.h"

#include <algorithm>

#include "engine/base/random.h"

namespace race {

void AddPoint(Lanes& lanes, int target, int point, int lane) {
  if (lane < 0 || lane >= static_cast<int>(lanes.grades.size())) return;
  int& grade = lanes.grades[lane];
  // Tested only while no winner is set, so later finishers leave winTrack alone.
  if (lanes.winTrack == -1 && grade + point >= target) lanes.winTrack = lane;
  grade = std::min(grade + point, target);
}

bool AddGrade(Lanes& lanes, int target, std::vector<int>& headStarts, const std::vector<float>& gradeRate, int point) {
  if (lanes.track < 0 || lanes.track >= static_cast<int>(lanes.grades.size())) return false;
  const int before = lanes.grades[lanes.track];
  if (before >= target) return false;
  const bool first = before == 0;
  if (first) engine::Shuffle(headStarts);
  size_t dealt = 0;
  for (int lane = 0; lane < static_cast<int>(lanes.grades.size()); ++lane) {
    int value = 0;
    if (lane == lanes.track) {
      value = point;
    } else if (first) {
      // The player's lane uses up no head start: with track 2, lanes 0, 1, 3 and 4 get entries 0
      // to 3.
      value = dealt < headStarts.size() ? headStarts[dealt] : 0;
      ++dealt;
    } else if (gradeRate.size() >= 2) {
      const float x = engine::RandomFloat(0, 1);
      // Rates of 0.2 and 0.5 move a lane in about 30% of draws.
      value = gradeRate[0] < x && x < gradeRate[1] ? 1 : 0;
    }
    AddPoint(lanes, target, value, lane);
  }
  return true;
}

std::vector<std::string> LaneNames(const Json& nicknames, int track) {
  std::vector<std::string> names;
  for (const Json& name : nicknames.Items()) {
    if (names.size() == kPlaceholderNames.size()) break;
    if (name.IsString()) names.push_back(name.String());
  }
  while (names.size() < kPlaceholderNames.size()) names.push_back(kPlaceholderNames[names.size()]);
  const int at = std::clamp(track, 0, static_cast<int>(names.size()));
  names.insert(names.begin() + at, kPlayerName);
  return names;
}

}  // namespace race
