// The price-tier packs, as the energy page offers them.
#pragma once

#include <string>

namespace PayGearController {

/// Whether the pack under that key is on offer now.
bool IsExistUpdateComponent(const std::string& key);
/// Re-evaluates the pack's tier and its offer.
void UpdateRechareLevel(const std::string& key);
void UpdateHoverState(const std::string& key);

}  // namespace PayGearController
