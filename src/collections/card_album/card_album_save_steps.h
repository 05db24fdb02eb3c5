// The card album's own steps of the save migration, which its registration lists.
#pragma once

#include <vector>

#include "core/features/feature_registry.h"
#include "engine/json/json.h"

namespace CardAlbum {

/// The album's first season, regrouped into its new groups.
void RegroupFirstSeason();
/// The album as per-season arrays of per-group masks of the cards held.
Json CardMasks(const Json& card);

/// Every step, by version.
std::vector<features::VersionStep> VersionSteps();

}  // namespace CardAlbum
