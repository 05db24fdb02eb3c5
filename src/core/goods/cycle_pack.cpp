#include "core/goods/cycle_pack.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/config/game_config.h"
#include "core/save/game_data.h"
#include "engine/base/log.h"
#include "engine/base/run_state.h"
#include "online/shop/pay_gear_controller.h"

namespace GameConfig {
namespace {

/// The free packs at the head of the track.
constexpr int kFreePacks = 2;
/// Each round's paid window begins this many entries further along the track, up to the fifth round's.
constexpr int kWindowStride = 6;
constexpr int kLastWindowRound = 4;

struct Offers {
  Json list = Json::Array();
};

}  // namespace

Json CyclePackTrack() { return Table().benefitTable[fmt::format("Track{}", PayGearController::CheckNewUser())]; }

Json BuildCyclePackList(const Json& cyclePack) {
  const Json track = CyclePackTrack();
  const int free = std::clamp(cyclePack["free"].Int(), 0, kFreePacks);
  const int round = std::max(cyclePack["round"].Int(), 0);
  const int step = std::clamp(cyclePack["step"].Int(), 0, kCyclePackSteps - 1);

  Json list = Json::Array();
  const auto take = [&](int index) {
    if (index < 0 || index >= track.Size()) {
      engine::LogWarning("the cycle-pack track has no entry {}", index);
      return;
    }
    list.Push(track[index].Clone());
  };
  for (int index = 0; index < kFreePacks - free; ++index) take(index);
  const auto windowStart = [](int of) { return kWindowStride * std::min(of, kLastWindowRound) + kFreePacks; };
  const int start = windowStart(round);
  // Past the round's last step the offers run on into the next round's window.
  const int next = windowStart(round + 1) - kCyclePackSteps;
  for (int index = 0; index < free + 4; ++index) {
    const int s = step + index;
    take(s < kCyclePackSteps ? start + s : next + s);
  }
  return list;
}

void GenerateCyclePackList() {
  engine::RunState<Offers>().list = BuildCyclePackList(GameData::PlayerData()["CyclePack"]);
}

Json CyclePackList() { return engine::RunState<Offers>().list; }

void AdvanceCyclePack(const Json& cyclePack) {
  const int step = cyclePack["step"].Int();
  if (step + 1 < kCyclePackSteps) {
    cyclePack.Set("step", step + 1);
  } else {
    cyclePack.Set("round", cyclePack["round"].Int() + 1);
    cyclePack.Set("step", 0);
  }
}

}  // namespace GameConfig
