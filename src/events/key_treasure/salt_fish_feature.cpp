// The key-and-treasure event's registration: its calendar code, its load, its packs and its tutorial. The board
// reaches its roll through `SaltFishController::RandomGetPoint` on each paid production.
#include "core/config/game_config.h"
#include "core/features/feature_registry.h"
#include "events/key_treasure/salt_fish_controller.h"
#include "events/key_treasure/salt_fish_entries.h"

namespace {

/// After the dig, the fishing and the bake, as the board's rolls run.
constexpr int kRank = 40;
/// The calendar gives every key-and-treasure window the full drop rate.
constexpr int kDropRate = 100;

void Configure(const features::CalendarEntry& entry) {
  SaltFishController::InitConfig(entry.startT, entry.endT, GameConfig::Get().weekActivityUnlockLevel, kDropRate);
}

}  // namespace

void key_treasure::LoadModule() {
  SaltFishController& event = SaltFishController::Instance();
  if (!event.CheckNoLoad()) return;
  event.InitSave({.open = ShowEntries, .update = UpdateEntries, .end = HideEntries});
}

SHELLBAY_FEATURE(KeyTreasure, {
                                  .rank = kRank,
                                  .calendar = {{.code = key_treasure::kCalendarCode, .always = Configure}},
                                  .loadModule = key_treasure::LoadModule,
                                  .registerGoods = [] { SaltFishController::Instance().RegisterPacks(); },
                                  .guideGroup = key_treasure::kGuideGroup,
                              });
