// The old card album's windows, on an album with a few cards of its first groups owned, one group full.
#include <string>

#include "core/save/game_data.h"
#include "engine/base/geometry.h"
#include "engine/json/json.h"
#include "samples.h"
#include "ui/window_args.h"

namespace {

void SomeCards() {
  // Nothing writes collect back, so the cards reach the save only because this Json value shares
  // its node with the player data.
  const Json collect = GameData::PlayerData()["Card"]["collect"][0];
  collect.Set(0, Json::Parse(R"({"count":[1,2,1,0,1,0,0,1,0],"reward":1,"total":false})"));
  collect.Set(1, Json::Parse(R"({"count":[1,1,1,1,1,1,1,1,1],"reward":511,"total":false})"));
  collect.Set(6, Json::Parse(R"({"count":[0,0,1,0,0,0,0,0,0],"reward":0,"total":false})"));
}

ui::WindowArgs Card(int group, int index) { return {0, group, index}; }

}  // namespace

GALLERY_SAMPLE(CardPage, SomeCards);
// The title is fixed text: its 5/9 matches the five non-zero entries among group 0's nine counts,
// so change both together.
GALLERY_SAMPLE(CardCollectPage, SomeCards, [] { return ui::WindowArgs{0, 0, std::string("清晨码头（5/9）")}; });
GALLERY_SAMPLE(
    CardDetailPage, SomeCards,
    [] {
      // Index 7 has a count of 1 in group 0, so this card is an owned one.
      return ui::WindowArgs{0, 0, 7, Vec2{0, 0}, true};
    },
    1.0);
GALLERY_SAMPLE(CardRewardPage, SomeCards, [] { return Card(0, 1); });
// Index 2 is the one card owned in group 6.
GALLERY_SAMPLE(CardReceivePage, SomeCards, [] { return Card(6, 2); });
GALLERY_SAMPLE(CardNoticePage, {}, [] { return ui::WindowArgs{true}; });
GALLERY_SAMPLE(CardCountDownWindow, {});
GALLERY_SAMPLE(CardEndWindow, {}, [] { return ui::WindowArgs{50, 245, 2, 94, 7}; });
