#include "activities/activity_calls.h"

namespace GameData {

void GetMonopolyPoint(int) {
  // TODO(unbuilt)
}

void GetMonopolyCurrency(int) {
  // TODO(unbuilt)
}

}  // namespace GameData
