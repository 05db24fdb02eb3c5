#include "activities/houseboat/houseboat_controller.h"

namespace HouseBoatController {

void Init() {
  // TODO(unbuilt)
}

}  // namespace HouseBoatController
