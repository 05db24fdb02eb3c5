#include "activities/houseboat/houseboat_controller.h"

namespace HouseBoatController {

void Init() {
  // TODO(unbuilt)
}

void FirstCheckSettle() {
  // TODO(unbuilt)
}

}  // namespace HouseBoatController
