// The packs that come with orders: one feature (a card season, say), registered from its folder with
// `SHELLBAY_BOARD_PACKS`, deals a pack into each new order of the bar, shows it on the card and opens the packs that
// wait in the board's reward queue before any piece there. The board asks through these calls and knows nothing more
// of the feature; while none is registered, or the feature does not run, no order carries a pack and none waits.
#pragma once

#include <functional>
#include <string>

#include "engine/base/geometry.h"
#include "engine/scene/widgets.h"

namespace board_packs {

struct Packs {
  /// Whether the feature runs now and its save is set up.
  std::function<bool()> runs;
  /// The rarity of the pack that a new order of `price` coins carries; -1 for none.
  std::function<int(int price)> dealFor;
  /// Puts the pack's picture `key` on `image`.
  std::function<void(const std::string& key, const engine::Image& image)> showPicture;
  /// The card's pack was tapped: what a pack of `rare` may hold, at `position`.
  std::function<void(int rare, Vec2 position)> showDetail;
  /// How many packs wait in the reward queue; -1 while the feature does not run.
  std::function<int()> waiting;
  /// The rarity of the pack that opens next; -1 when none waits.
  std::function<int()> topId;
  /// Opens the next pack that waits.
  std::function<void()> openTop;
};

/// Sets the feature; a second one is a programming error and throws. True, for a static.
bool Register(Packs packs);

// The registered feature's answers; while none is registered: false, -1, nothing shown, -1, -1, nothing opened.

bool Runs();
int DealFor(int price);
void ShowPicture(const std::string& key, const engine::Image& image);
void ShowDetail(int rare, Vec2 position);
int Waiting();
int TopId();
void OpenTop();

}  // namespace board_packs

#define SHELLBAY_BOARD_PACKS(...)                                                         \
  [[maybe_unused]] static const bool kBoardPacksRegistered = ::board_packs::Register([] { \
    ::board_packs::Packs packs __VA_ARGS__;                                               \
    return packs;                                                                         \
  }())
