// The card season's windows, twenty days into its six weeks: a third of the album collected, a few duplicates for
// the star shop, and two packs waiting.
#include <string>
#include <vector>

#include "collections/card_season/card_season_controller.h"
#include "core/clock/timer_manager.h"
#include "core/features/feature_registry.h"
#include "core/save/game_data.h"
#include "engine/json/json.h"
#include "samples.h"
#include "ui/window_args.h"

namespace {

constexpr int64_t kDay = 86400;

// The save node goes in before InitConfig and the feature's steps run, so that what they read from
// the player data is this season.
void RunningSeason() {
  const int64_t now = TimerManager::NowT();
  const Json player = GameData::PlayerData();
  Json groups = Json::Array();
  for (int g = 0; g < 9; ++g) {
    Json cards = Json::Array();
    for (int j = 0; j < 9; ++j) {
      // As g * 9 is a multiple of three, the first test picks j = 0, 3 and 6 in every group. Of
      // these only j = 0 passes j % 4 == 0, which gives counts of 3, 1 and 1. The last branch
      // fills group 0 up to j = 7. That makes 8 cards owned there and 3 in each other group, 32 of
      // 81.
      const int count = (g * 9 + j) % 3 == 0 ? 1 + (j % 4 == 0 ? 2 : 0) : (g == 0 && j < 8 ? 1 : 0);
      cards.Push(Json::Object({{"count", count}, {"check", g == 2 && j == 3}}));
    }
    groups.Push(Json::Object({{"gain", false}, {"CardSingItemList", cards}}));
  }
  Json dict = Json::Object();
  // The key goes with seasonCode below, the 1 given to InitConfig and the 1 in CardId; change them
  // together.
  dict.Set("1", Json::Object({{"isGain", false}, {"cardGroupList", groups}}));
  player.Set("CardSeasonSaveData", Json::Object({{"className", "CardSeasonSaveData"},
                                                 {"saveTime", now + kDay},
                                                 {"seasonCode", 1},
                                                 {"cardSeasonDict", dict},
                                                 {"cardBagList", Json::Array({2, 0})},
                                                 {"state", 0}}));
  player.Set("Level", 5);
  CardSeasonController::InitConfig(now - 20 * kDay, now + 22 * kDay, 1, CardSeasonController::kUnLockLevel, 100);
  // The calendar's answer and the loader's step, as the season registered them.
  if (const features::Feature* feature = features::FindFeature("CardSeason")) {
    feature->afterEntries();
    feature->loadModule();
  }
}

int CardId(int group, int index) { return card_season::GetCardId(1, group, index); }

ui::WindowArgs OpenedPack() {
  // In RunningSeason's album the first two cards have counts of 3 and 1 and the last two have 0,
  // so the pack mixes cards already held with missing ones.
  return {2, std::vector<int>{CardId(0, 0), CardId(1, 3), CardId(2, 5), CardId(4, 7)}, engine::Action()};
}

}  // namespace

GALLERY_SAMPLE(CardSeasonPage, RunningSeason, {}, 1.2);
GALLERY_SAMPLE(CardSeasonCollectPage, RunningSeason, [] { return ui::WindowArgs{0}; });
GALLERY_SAMPLE(
    CardSeasonDetailPage, RunningSeason,
    [] {
      return ui::WindowArgs{CardId(0, 0), Vec2{375, 750}, true};
    },
    1.2);
// OpenedPack is handed over uncalled, so its ids are built after RunningSeason has run.
GALLERY_SAMPLE(CardSeasonOpenBagPage, RunningSeason, OpenedPack, 1.2);
GALLERY_SAMPLE(CardCollectSuccessPage, RunningSeason, [] { return ui::WindowArgs{std::vector<int>{0}, false}; });
GALLERY_SAMPLE(CardSeasonNoticePage, RunningSeason, [] { return ui::WindowArgs{true}; });
GALLERY_SAMPLE(CardSeasonEndPage, RunningSeason, [] { return ui::WindowArgs{259199}; });
