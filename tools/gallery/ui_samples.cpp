// Sample state for the main screen's windows.
#include "core/save/game_data.h"
#include "engine/json/json.h"
#include "samples.h"
#include "ui/shared_pages/confirm_page.h"
#include "ui/shared_pages/rules_page.h"

namespace {

ui::WindowArgs Rewards() {
  return {Json::Array({Json::Object({{"id", 101}, {"count", 2}}), Json::Object({{"id", 303}, {"count", 1}}),
                       Json::Object({{"id", 500}, {"count", 3}})}),
          std::string("lingquchenggong")};
}

}  // namespace

GALLERY_SAMPLE(ConfirmPage, {}, [] {
  return ui::WindowArgs{ui::ConfirmPage::Chess{false, 104}, std::string("你正在出售的物品比较难获得，确定要这么做吗？"),
                        std::string("确定"), engine::Action{}};
});
// The rewards pop in after the banner has played.
GALLERY_SAMPLE(ReceivedPage, {}, Rewards, 2.5);
// The three steps and the close button come in one after another.
GALLERY_SAMPLE(
    SeasonRulesPage, {},
    [] {
      return ui::WindowArgs{std::vector<engine::Sprite>{"Icon/task", "Icon/season", "Icon/gift"},
                            engine::Action([] {})};
    },
    ui::RulesPage::kRevealSeconds + 0.5);

GALLERY_SAMPLE(LevelPage, {}, {});
// The level's rewards show after the level-up animation's opening.
GALLERY_SAMPLE(
    UpgradePage, [] { GameData::PlayerData().Set("Level", 2); }, {}, 2.0);
GALLERY_SAMPLE(ProbabilityPage, {}, [] { return ui::WindowArgs{3700}; });
GALLERY_SAMPLE(SelectPage, {}, [] { return ui::WindowArgs{3100}; });
