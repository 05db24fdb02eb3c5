// Visual feedback that changes no game state: floating tips, and icons that fly from where something was gained to
// the counter that holds it. The caller changes the save itself; these return at once and run on tweens.
//
//   GameData::ChangeCoin(30, ...);   // the gain first
//   for (int i = 0; i < 9; ++i) GameUtil::ShowCollectAni(coin, from, hud.coinBar, i, 1);
//
// `GameUtil` also draws the board's hints (core/hints/board_hints.h), loads pictures by key (core/assets) and holds
// the progress bars and small helpers (core/helpers).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/hints/board_hints.h"
#include "engine/art/picture.h"
#include "engine/base/geometry.h"
#include "engine/motion/routine.h"
#include "engine/scene/node.h"

namespace GameUtil {

/// The letter size of refusal and gain tips.
inline constexpr int kTipFontSize = 43;

/// The pictures of the fly-ins; the first frame of coins and of gems is that currency's picture.
struct Art {
  std::vector<engine::Sprite> coinFrames;
  std::vector<engine::Sprite> gemFrames;
  engine::Sprite energyIcon;
  engine::Sprite expIcon;
};
const Art& Pictures();

/// A feature's own tip or fly-in: the template named `name` in the layout `layout`, a file in the feature's own folder
/// under assets/ui. It is built once over the feedback layer, on first use; its name keys the pool, so it must be its
/// own. A layout or template that cannot be found shows nothing.
struct OwnTemplate {
  std::string layout;
  std::string name;
};

// ---- Floating tips ----

/// A text that pops up 80 above `start`, rises and goes after 1.3 s.
void ShowTip(const std::string& text, Vec2 start, int fontSize);
/// A feature's badge (a token won on the board, say): it pops at `start`, rises and goes after 0.6 s.
void ShowOwnBadgeTip(const OwnTemplate& own, Vec2 start);
/// The HUD's ad-card tip, after an ad card was spent in place of a video.
void ShowCardTip();

// ---- Fly-ins. Icons of one gain take index 0, 1, 2, ...: the index staggers the flights and picks the sparkle ----

/// A currency or token: bursts from `start`, then flies to `target`, which pulses. Coins and gems spin.
void ShowCollectAni(const engine::Sprite& picture, Vec2 start, const engine::Node& target, int index, float size);
/// A season-pass point leaving a board piece.
void ShowCollectSeasonAni(Vec2 start, const engine::Node& target, int index);
/// A feature's own point (its label "text", if it has one, shows `text`) flying to `target`, which sparkles and pulses;
/// the routine ends when it has arrived (or was recalled, or could not be shown).
engine::Routine ShowOwnPointAni(const OwnTemplate& own, Vec2 start, engine::Node target, const std::string& text,
                                int index);
/// A community gift leaving its window; `done` runs on arrival.
void ShowGiftToolAni(const engine::Sprite& picture, float size, Vec2 start, const engine::Node& target,
                     std::function<void()> done);
/// Pieces and rewards flying to a point; `done` runs on arrival.
void ShowRewardToolAni(const engine::Sprite& picture, float size, Vec2 start, Vec2 target, std::function<void()> done);
/// A piece that goes to the reward queue or an event counter instead of the board: it rises, holds, then flies.
void ShowOverflowRewardAni(const engine::Sprite& picture, Vec2 start, const engine::Node& target);
/// The story order's reward following a moving `target` over 41 frames; start it on an object that outlives it.
engine::Routine ShowSpecialOrderAni(engine::Sprite picture, Vec2 start, engine::Node target);
/// Returns every icon under way to the pool at once, when the screen switches between town and board. Each still
/// runs its `done` and ends its routine, so that what waits for it goes on.
void StopCollectAni();

}  // namespace GameUtil
