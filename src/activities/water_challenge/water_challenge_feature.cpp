// The water challenge's registration: the steps that gave older saves its node. Its schedule runs on the board's tick
// (water_challenge.cpp), its entry and windows beside it.
#include "activities/water_challenge/water_challenge.h"
#include "core/features/feature_registry.h"
#include "core/save/game_data.h"

namespace {

/// Where the feature stands among the others (the bands are in core/features/feature_registry.h).
constexpr int kRankWaterChallenge = 3100;

/// The node of a player who has not met the challenge yet.
Json NoChallenge() {
  return Json::Object({{"startT", -1},
                       {"endT", -1},
                       {"step", WaterChallenge::kNoChallenge},
                       {"roundT", -1},
                       {"remain", 0},
                       {"goods", Json::Array()}});
}

}  // namespace

SHELLBAY_FEATURE(WaterChallenge,
                 {
                     .rank = kRankWaterChallenge,
                     .versionSteps = {{"2.1.9", true, [] { GameData::PlayerData().Set("volcano", NoChallenge()); }},
                                      // Below its level the challenge begins again.
                                      {"2.2.5", true,
                                       [] {
                                         if (!WaterChallenge::Unlocked())
                                           GameData::PlayerData().Set("volcano", NoChallenge());
                                       }}},
                 });
