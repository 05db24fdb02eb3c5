// The houseboat race pays out a finished race once the calendar's modules have loaded.
#include "activities/houseboat/houseboat_controller.h"
#include "core/features/feature_ranks.h"
#include "core/features/feature_registry.h"

SHELLBAY_FEATURE(Houseboat, {
                                .rank = features::kRankHouseboat,
                                .afterModules = HouseBoatController::FirstCheckSettle,
                            });
