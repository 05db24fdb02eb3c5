// Sample state for the board's pages: the piece detail, the collection book, the energy page and the story pages.
#include "core/clock/timer_manager.h"
#include "core/save/game_data.h"
#include "engine/json/json.h"
#include "samples.h"

namespace {

/// A player some way into the game, so that the pages show reached and locked levels, stock and rewards waiting.
void ReachedSomeLevels() {
  const Json player = GameData::PlayerData();
  player.Set("Level", 12);
  // The monthly event's last cycle has only just ended: its next one does not open over the page.
  player.Ensure("Event", Json::Object()).Set("endT", TimerManager::NowT());
  const Json unlock = player.Ensure("Unlock", Json::Array());
  while (unlock.Size() < 72) unlock.Push(Json::Array({-1, 0}));
  unlock.Set(1, Json::Array({5, 0b1011}));
  unlock.Set(4, Json::Array({3, 0b1111}));
  unlock.Set(0, Json::Array({4, 0b11111}));
  unlock.Set(20, Json::Array({2, 0b1}));
  GameData::ChessBoard()["Shop"].Set(1, Json::Array({Json::Object({{"id", 104}, {"count", 2}})}));
}

/// The story at step `step`, before its order is handed out.
void AtStoryStep(int step) { GameData::ChessBoard().Set("Special", Json::Object({{"step", step}, {"stage", -1}})); }

}  // namespace

GALLERY_SAMPLE(DetailPage, ReachedSomeLevels, [] { return ui::WindowArgs{104, true}; });
GALLERY_SAMPLE(IllustratPage, ReachedSomeLevels, {});
GALLERY_SAMPLE(BuyEnergyPage, [] { GameData::PlayerData().Set("BuyEnergyCount", 2); }, {});
GALLERY_SAMPLE(SpecialPage_0, [] { AtStoryStep(0); }, {});
GALLERY_SAMPLE(SpecialPage_1, [] { AtStoryStep(1); }, {});
GALLERY_SAMPLE(SpecialPage_2, [] { AtStoryStep(2); }, {});
GALLERY_SAMPLE(SpecialConfirmPage_0, [] { AtStoryStep(0); }, {});
GALLERY_SAMPLE(SpecialConfirmPage_1, [] { AtStoryStep(1); }, {});
GALLERY_SAMPLE(SpecialConfirmPage_2, [] { AtStoryStep(2); }, {});
GALLERY_SAMPLE(SpecialRewardPage, [] { AtStoryStep(1); }, {});
