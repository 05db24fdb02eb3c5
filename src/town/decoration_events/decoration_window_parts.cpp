/*
 * Dresses the shared buttons and windows in the look of event `n`, building every picture and
 * table path from that number. Pictures are checked before use, so a missing one leaves the
 * present look in place. The state that both events' ticks share is also handed out here, as is
 * the way out of the map's previews.
 */
#include "town/decoration_events/decoration_window_parts.h"

#include "core/config/game_config.h"
#include "core/databases/databases.h"
#include "core/feedback/game_util_scene.h"
#include "core/rewards/reward_ids.h"
#include "engine/art/picture.h"
#include "engine/assets/assets.h"
#include "engine/base/run_state.h"
#include "engine/scene/widgets.h"
#include "town/map/map_manager.h"

namespace decoration_events {
namespace {

void SetIcon(const engine::Node& button, const std::string& key) {
  if (!button || !engine::HasPicture(key)) return;
  if (const engine::Image icon = button.TryFind("icon")) icon.SetSprite(key);
}

}  // namespace

Shown& TickState() { return engine::RunState<Shown>(); }

// A missing button gives a null label instead of a failed lookup, so callers test the result
// before they use it.
engine::Label BoardPoints() {
  const engine::Button button = BoardButton();
  return button ? button.TryFind("eventPoint") : engine::Node{};
}

engine::Image BoardPointsToken() {
  const engine::Button button = BoardButton();
  return button ? button.TryFind("eventPointBar") : engine::Node{};
}

// The icons and the title come first, so an event without a catalogue entry still gets them and
// only the point token stays as it was. Event 4 takes its pictures from "MonthEVent/4/" and its
// token from entry 2904.
void ShowEventLook(int n, const std::string& title) {
  const std::string folder = "MonthEVent/" + std::to_string(n) + "/";
  SetIcon(DecorationButton(), folder + "buildIcon");
  if (const engine::Label titleLabel = DecorationButton().TryFind("mainDecorTitle")) titleLabel.SetText(title);
  SetIcon(BoardButton(), folder + "cookIcon");
  const GroupDatabase& catalogue = GameConfig::Database().groupDatabase;
  if (!catalogue.Has(RewardId::kEventPointsFirst + n)) return;
  // Set even when the board's token is not there to take the sprite.
  GameUtil::Values().eventIcon = catalogue.GetInfo(RewardId::kEventPointsFirst + n).sprite;
  if (const engine::Image token = BoardPointsToken()) {
    token.SetSprite(catalogue.GetInfo(RewardId::kEventPointsFirst + n).sprite);
  }
}

void ShowEventPicture(const engine::Node& window, int n) {
  const std::string key = "MonthEVent/" + std::to_string(n) + "/banner";
  if (const engine::Image picture = window.TryFind("eventIcon"); picture && engine::HasPicture(key)) {
    picture.SetSprite(key);
  }
}

void ShowEventTitle(const engine::Node& window, int n) {
  const std::string key = "MonthEVent/" + std::to_string(n) + "/MonthEVent_" + std::to_string(n);
  const engine::Label title = window.TryFind("title");
  // The table is looked for before it is read, so an event without one keeps the layout's title
  // without raising an error.
  if (!title || !engine::HasAsset("tables/" + key + ".json")) return;
  try {
    const std::string text = GameConfig::ReadTable(key)["Title"].String();
    if (!text.empty()) title.SetPlainText(text);
  } catch (const engine::AssetError&) {
    // A table that cannot be read leaves the layout's own title.
  }
}

void LeavePreviews() {
  if (MapManager::IsSinglePreviewOpen()) MapManager::StopEventRedeemPreview();
  MapManager::HidePreviewPanel();
  if (MapManager::IsAllPreviewOpen()) MapManager::LeaveAllPreview();
}

}  // namespace decoration_events
