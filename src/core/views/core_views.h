// What the core's rules ask the player to see. A rule raises one of these hooks where its change is complete; the
// main screen, the pop-up queue and the shop subscribe from their own folders at start-up, so that the rules of the
// core name no window. Without a subscriber (a test of the rules alone) the rule runs and nothing shows.
//
//   // core/currency/currency.cpp: the rule
//   CoreViews::OnBalanceShown().Raise({.counter = Counter::kCoin, .from = old, .to = coins, .gain = true});
//   // ui/main_screen/hud_wallet.cpp: the view
//   SHELLBAY_HOOK(CoreViews::OnBalanceShown(), kHudRank, [](const CoreViews::BalanceShown& shown) { ... });
//
// The goods that the shop sells are its own (online/shop/shop_catalogue.cpp), so a purchase's windows are drawn
// there; the core's catalogue only maps ids to prices and actions.
#pragma once

#include <optional>
#include <string>

#include "core/currency/currency.h"
#include "core/features/hook.h"
#include "engine/base/geometry.h"
#include "engine/json/json.h"
#include "engine/scene/node.h"

namespace CoreViews {

// ---- The wallet ----

/// A balance of the wallet changed, or is to be shown again: the HUD shows it through the counter's animation.
struct BalanceShown {
  GameData::Counter counter = GameData::Counter::kCoin;
  int from = 0;  ///< The balance before.
  int to = 0;
  /// A gain counts up from `from`; anything else shows `to` at once.
  bool gain = false;
  /// False leaves the label as it is: the energy's label shows the stopwatch while one runs.
  bool count = true;
  /// A gain asked with icons: they fly in from here, to `flyTo` or else the HUD's own button of the currency.
  std::optional<Vec2> flyFrom;
  engine::Node flyTo;
};
/// Raised by every change of coins, gems and energy that shows, after the balance is written and before it is saved.
features::Hook<BalanceShown>& OnBalanceShown();

/// A payment in gems was refused for want of them; the tip has shown.
struct GemsShort {};
features::Hook<GemsShort>& OnGemsShort();

// ---- Grants ----

/// A grant wants its received window: these rewards ([{"id", "count"}], as shown) under this banner. Raised after
/// everything is granted and saved.
struct GrantShown {
  Json rewards;
  std::string banner;
};
features::Hook<GrantShown>& OnGrantShown();

}  // namespace CoreViews
