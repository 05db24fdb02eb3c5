// Stands in for the cycle pack's offers until the goods are built: none.
#include "core/config/cycle_pack.h"

namespace GameConfig {
void GenerateCyclePackList() {}
Json CyclePackList() { return Json::Array(); }
}  // namespace GameConfig
