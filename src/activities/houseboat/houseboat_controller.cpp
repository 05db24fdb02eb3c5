#include "activities/houseboat/houseboat_controller.h"

namespace HouseBoatController {

void Init() {
  // TODO(unbuilt)
}

void FirstCheckSettle() {
  // TODO(unbuilt)
}

SpecialOrder* InitOrder(SpecialOrder*) {
  // TODO(unbuilt)
  return nullptr;
}

const std::vector<int>& OrderList() {
  // TODO(unbuilt)
  static const std::vector<int> none;
  return none;
}

void UpdateOrder() {
  // TODO(unbuilt)
}

void AddGrade(int) {
  // TODO(unbuilt)
}

bool CheckChessExistOrderList(int) {
  // TODO(unbuilt)
  return false;
}

std::optional<int64_t> RaceEnd() {
  // TODO(unbuilt)
  return std::nullopt;
}

}  // namespace HouseBoatController
