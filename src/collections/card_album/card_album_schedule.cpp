/*
 * Opens a new album while the calendar's card window runs and keeps the red dot on the album
 * button. CheckCardActive compares the number inside the saved "Card"."code" with the window's
 * code; when they differ, or no album is saved, it writes the new code, adds the chest and queues
 * the notice. It ends with CheckCardRedPoint, which looks through the saved "collect" for a card
 * whose reward is still to be taken.
 */
#include "collections/card_album/card_album_schedule.h"

#include <fmt/core.h>

#include <string>
#include <vector>

#include "core/clock/timer_manager.h"
#include "core/config/game_config.h"
#include "core/rewards/add_reward.h"
#include "core/save/game_data.h"
#include "engine/base/calendar.h"
#include "engine/base/text.h"
#include "ui/main_screen/main_scene.h"
#include "ui/pop_manager.h"
#include "ui/tutorial/guide_page.h"
#include "ui/widgets/claim_mask.h"

namespace CardAlbum {
namespace {

constexpr const char* kNoAlbum = "none";
constexpr int kCardChest = 6103;
/// Less than a day left brings the countdown window.
constexpr int64_t kLastDay = engine::kDay - 1;

// Empty until the main scene is built, so both callers test the button before using it.
engine::Button CardButton() {
  return ui::SceneBuilt() ? engine::Button(ui::Scene().rightUI.TryFind("cardBtn")) : engine::Button();
}

}  // namespace

bool HasUnclaimedCard(const Json& collect) {
  for (const Json& season : collect.Items()) {
    for (const Json& group : season.Items()) {
      const std::vector<int> counts = group["count"].Ints();
      for (int card = 0; card < static_cast<int>(counts.size()); ++card) {
        // The group's reward field is a bit mask by card position: counts {1, 0, 2} with reward 1
        // leave card 2 unclaimed.
        if (counts[card] > 0 && !ui::ClaimMask::OfBits(group["reward"].Long()).Test(card)) return true;
      }
    }
  }
  return false;
}

}  // namespace CardAlbum

namespace UIManager {

void CheckCardActive() {
  const Json player = GameData::PlayerData();
  if (player["Level"].Int() < GameConfig::Get().cardUnlockLevel) return;
  const GameConfig::SeasonWindow& window = GameConfig::Card();
  const int64_t now = TimerManager::NowT();
  if (now < window.startT || now >= window.endT) return;
  if (const engine::Button button = CardAlbum::CardButton()) button.SetActive(true);
  const Json card = player.Ensure("Card");
  if (card["code"].String(CardAlbum::kNoAlbum) != CardAlbum::kNoAlbum) {
    const std::vector<std::string> parts = engine::Split(card["code"].String(), '_');
    // "card_12" gives 12; a code without a number leaves album empty, and the saved code then
    // stays as it is.
    const std::optional<int64_t> album = parts.size() >= 2 ? engine::ParseInt(parts[1]) : std::nullopt;
    if (album && *album != window.code) card.Set("code", CardAlbum::kNoAlbum);
  }
  // Reached with no album saved and also right after the reset above. The new code is written
  // before the chest is added, so a later check in the same window skips this block.
  if (card["code"].String(CardAlbum::kNoAlbum) == CardAlbum::kNoAlbum) {
    card.Set("code", fmt::format("card_{}", window.code));
    GameData::AddReward(Json::Array({Json::Object({{"id", CardAlbum::kCardChest}, {"count", 1}})}), "",
                        GameData::kGrantSource);
    GameData::SavePlayer();
    PopManager::PopWindow("CardNoticePage", {true}, [] { GuidePage::CheckFeatureGuide("card", 0, {}); });
  }
  CheckCardRedPoint();
  if (window.endT - now <= CardAlbum::kLastDay) PopManager::PopWindow("CardCountDownWindow");
}

void CheckCardRedPoint() {
  const engine::Button button = CardAlbum::CardButton();
  if (!button) return;
  const engine::Node dot = button.TryFind("redPoint");
  if (!dot) return;
  dot.SetActive(false);
  dot.SetActive(CardAlbum::HasUnclaimedCard(GameData::PlayerData()["Card"]["collect"]));
}

}  // namespace UIManager
