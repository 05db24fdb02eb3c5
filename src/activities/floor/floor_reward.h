// The reward bubble of the floor and hamburger weeks: the bar of the current round's points under their widgets, the
// tip that rises above it with the points just gained, its tap that pays a board piece once the round is full (five
// pieces a round), and its drag over the board, where it glides on, bounces off the edges and comes to rest.
#pragma once

#include <functional>
#include <string_view>

#include "engine/base/geometry.h"
#include "engine/json/json.h"
#include "engine/scene/component.h"
#include "engine/scene/widgets.h"

class FloorReward {
 public:
  explicit FloorReward(const engine::Node& button);

  /// The bar of `progress` over `target` points: its count, or "MAX" with the glow once full.
  void Refresh(int progress, int target) const;
  /// "+value" pops above the button, rises and goes.
  void ShowTip(int value) const;

  explicit operator bool() const { return static_cast<bool>(button); }

 private:
  engine::Button button;
  engine::Slider progress;
  engine::Label progressTxt;
  engine::Node spine;
  engine::Node tip;
  engine::Label tip_txt;
};

namespace FloorRewards {

/// The round's target: `reward.round` clamped to the table's rounds.
int RoundIndex(int round, int rounds);
/// The piece that a roll from 0 to 99 pays: energy, coins or gems, the small ones most often.
int PieceOfRoll(int roll);
/// A round pays this many pieces, one a tap, and then the next round begins.
inline constexpr int kPiecesPerRound = 5;

/// Which week event a bubble serves: the prefix of its node and the target of a round.
struct Source {
  std::string_view prefix;
  std::function<int(int round)> target;
};

/// The outcome of a tap on the bubble.
enum class Tap { kNotRunning, kNotFull, kBoardFull, kPaid };
/// The tap's rule: with the round's points full and a free cell, pays one piece into the first free cell (flying in
/// from `from`), counts it, closes the round at its fifth piece and saves. Otherwise nothing changes.
Tap Collect(const Source& source, Vec2 from);

/// The glide after a drag: the bubble moves by `dir` x `speed` each frame and loses 7 % of its speed, bouncing off
/// the edges of `area`; it stops below a small speed.
struct Glide {
  Vec2 at;
  Vec2 dir;
  float speed = 0;

  bool Moving() const;
  /// One frame of the glide, kept inside `area` (any two opposite corners).
  void Step(const engine::Rect& area);
};

/// The bubble `name` of the widget `widget`: under the widget, or on the board once it has been dragged there; null
/// before the board's bar is built.
engine::Node Bubble(std::string_view widget, std::string_view name);
/// Shows the bubble serving `source`, or hides it, wherever it is.
void ShowBubble(std::string_view widget, std::string_view name, bool shown, const Source& source);

/// The board's area that the bubble may be dragged over: the board shrunk by 85 units on every side.
engine::Rect DragArea();

}  // namespace FloorRewards

/// The bubble's own state on its node: the tap, the drag and the glide.
class FloorRewardBubble final : public engine::Component {
 public:
  explicit FloorRewardBubble(engine::Node root);

  void Serve(FloorRewards::Source served) { source = std::move(served); }

 protected:
  void OnFrame() override;

 private:
  void OnTap();

  engine::Button button = Root();
  FloorRewards::Source source;
  bool isDarg = false;
  FloorRewards::Glide glide;
};
