// The season pass's windows in a task season (code 2) on its tenth day (a coin day), seven steps up with the first
// bought line, and in a ranking season (code 3, the one that the local calendar runs at the harness's date) for its
// rankings. The player stays below the season's level, so that the calendar's answer, which names the ranking season,
// does not settle the sample's node before its picture.
#include <string>
#include <vector>

#include "core/assets/asset_loading.h"
#include "core/clock/timer_manager.h"
#include "core/config/game_config.h"
#include "core/save/game_data.h"
#include "core/tables/packaged_tables.h"
#include "engine/json/json.h"
#include "samples.h"
#include "ui/window_args.h"

namespace {

void Season(int code) {
  const int64_t now = TimerManager::NowT();
  GameConfig::Season() = {.id = 7, .code = code, .startT = now - 8 * 86400, .endT = now + 20 * 86400};
  GameConfig::Table().seasonTable =
      GameConfig::ReadTableOf("Season/Season_" + std::to_string(code), Json::Type::kObject);
  Json node = Json::Object();
  node.Set("step", 7);
  node.Set("code", "season_" + std::to_string(code));
  node.Set("state", 0);
  node.Set("point", 30);
  node.Set("notice", true);
  node.Set("unlock", Json::Array({true, false}));
  node.Set("reward", Json::Array({Json::Array({31, 0}), Json::Array({3, 0}), Json::Array({0, 0})}));
  node.Set("final", false);
  node.Set("startT", now - 8 * 86400);
  node.Set("endT", now + 20 * 86400);
  node.Set("day", 9);
  if (code % 2 == 0) {
    node.Set("task",
             Json::Array({Json::Object({{"value", 850}, {"step", 2}}), Json::Object({{"value", 20}, {"step", 0}}),
                          Json::Object({{"value", 6}, {"step", 0}}), Json::Object({{"value", 64}, {"step", 0}})}));
  } else {
    node.Set("total", 120);
    node.Set("daily", 14);
    node.Set("rankReward", true);
  }
  const Json player = GameData::PlayerData();
  player.Set("Level", GameConfig::Get().specialUnlockLevel - 1);
  player.Set("Season", node);
}

void TaskSeason() { Season(2); }
void RankingSeason() { Season(3); }

ui::WindowArgs Frame() {
  const GameUtil::AvatarFrame* frame = GameUtil::GetAvatarFrame("season_1_1");
  return {frame ? *frame : GameUtil::AvatarFrame{}, engine::Sprite("Avatar/default"),
          std::string("赛季<color=#F258F9>总排名第1名</color>获得"), 1.f};
}

}  // namespace

GALLERY_SAMPLE(SeasonPage_2, TaskSeason, {}, 1.5);
GALLERY_SAMPLE(SeasonPage_3, RankingSeason, {}, 1.5);
GALLERY_SAMPLE(SeasonNoticePage_2, TaskSeason, [] { return ui::WindowArgs{true}; });
GALLERY_SAMPLE(
    SeasonUnlockPage_2, TaskSeason, [] { return ui::WindowArgs{1}; }, 1.5);
GALLERY_SAMPLE(SeasonCompletePage_2, TaskSeason, [] { return ui::WindowArgs{true}; });
GALLERY_SAMPLE(SeasonRankPage_3, RankingSeason, {}, 1.5);
GALLERY_SAMPLE(SeasonFinalChoicePage, TaskSeason, {});
GALLERY_SAMPLE(SeasonPointPage, TaskSeason, [] { return ui::WindowArgs{40}; });
GALLERY_SAMPLE(SeasonRewardPage, RankingSeason, [] { return ui::WindowArgs{2, 3601, 30}; });
GALLERY_SAMPLE(SeasonAvatarFramePage, RankingSeason, Frame);
