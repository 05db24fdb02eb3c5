// What the HUD shows of the wallet: each change of coins, gems and energy that the core's rules report, on the HUD's
// counters, with the icons that fly in for a gain; a change of coins also reprices the story task on the town's
// button.
#include "core/currency/currency.h"
#include "core/feedback/game_util.h"
#include "core/views/core_views.h"
#include "ui/main_screen/red_dots.h"
#include "ui/ui_manager.h"

namespace {

/// The counter first, then what depends on the new balance.
constexpr int kCounterRank = 0;
constexpr int kTaskPriceRank = 10;
/// Icons that fly in for one gain of a main currency.
constexpr int kFlyInIcons = 9;

struct Place {
  engine::Label label;
  engine::Node target;  ///< Where the icons of a gain fly.
  engine::Sprite picture;
};

const engine::Sprite& FirstOf(const std::vector<engine::Sprite>& frames) {
  static const engine::Sprite none;
  return frames.empty() ? none : frames.front();
}

Place PlaceOf(GameData::Counter counter) {
  const UIManager::Hud& hud = UIManager::HudParts();
  const GameUtil::Art& art = GameUtil::Pictures();
  switch (counter) {
    case GameData::Counter::kCoin:
      return {hud.coinText, hud.coinBar, FirstOf(art.coinFrames)};
    case GameData::Counter::kGem:
      return {hud.gemText, hud.gemBtn, FirstOf(art.gemFrames)};
    case GameData::Counter::kEnergy:
      break;
  }
  return {hud.energyText, hud.energyBtn, art.energyIcon};
}

void FlyIn(const engine::Sprite& picture, Vec2 from, const engine::Node& to) {
  if (!to) return;
  for (int index = 0; index < kFlyInIcons; ++index) GameUtil::ShowCollectAni(picture, from, to, index, 1);
}

SHELLBAY_HOOK(CoreViews::OnBalanceShown(), kCounterRank, [](const CoreViews::BalanceShown& shown) {
  const Place place = PlaceOf(shown.counter);
  GameData::CounterAnimation& counter = GameData::CounterOf(shown.counter);
  if (!shown.gain) {
    if (shown.count) counter.ShowAt(place.label, shown.to);
    return;
  }
  if (shown.flyFrom) FlyIn(place.picture, *shown.flyFrom, shown.flyTo ? shown.flyTo : place.target);
  if (shown.count) counter.CountTo(place.label, shown.from, shown.to);
});

SHELLBAY_HOOK(CoreViews::OnBalanceShown(), kTaskPriceRank, [](const CoreViews::BalanceShown& shown) {
  if (shown.counter == GameData::Counter::kCoin) UIManager::CheckTaskRedPoint();
});

}  // namespace
