// The houseboat race pays out a finished race once the calendar's modules have loaded.
#include "activities/houseboat/houseboat_controller.h"
#include "core/features/feature_registry.h"

/// Where the feature stands among the others (the bands are in core/features/feature_registry.h).
constexpr int kRankHouseboat = 3000;

SHELLBAY_FEATURE(Houseboat, {
                                .rank = kRankHouseboat,
                                .afterModules = HouseBoatController::FirstCheckSettle,
                            });
