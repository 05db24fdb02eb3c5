/*
 * Draws the reward bubble's bar and tip, pays its taps and moves it over the board. ShowBubble
 * puts the FloorRewardBubble component on the bubble and hands it the source it serves. A tap then
 * runs through OnTap to Collect, which checks and updates the `reward` node of that week and
 * saves. A drag leaves its last step to Glide, which OnFrame advances until it slows down.
 * FloorReward is a view of the same button and keeps no points, so callers pass in the numbers.
 */
#include "activities/floor/floor_reward.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "activities/week_slot.h"
#include "board/chess_board.h"
#include "board/event_bar.h"
#include "board/orders/taking_goods.h"
#include "board/production.h"
#include "board/slot.h"
#include "core/audio/audio_manager.h"
#include "core/feedback/game_util.h"
#include "core/input/pointer_switch.h"
#include "core/save/game_data.h"
#include "engine/base/random.h"
#include "engine/motion/tween.h"

namespace {

constexpr float kBarSeconds = 1.0f;
constexpr float kTipAbove = 90;
constexpr float kTipRise = 50;
/// The floating tips appear this far right of the bubble.
constexpr float kTipRight = 10;
/// The drag keeps this far inside the board's edges.
constexpr float kDragInset = 85;
// Speeds are fractions of the last drag step per frame. From 0.5, losing 7 % a frame, the glide
// drops below 0.007 after 59 frames, having covered about seven such steps.
constexpr float kThrowSpeed = 0.5f;
constexpr float kStopSpeed = 0.007f;
constexpr float kFriction = 0.07f;

// The bounds are cumulative, so the table must ascend: a piece's chance is its bound less the one
// before, as 55 - 30 = 25 in 100 for 5601.
struct Share {
  int below;  ///< The roll pays this piece while it is below this.
  int piece;
};
/// Energy 5600-5602, coins 2000-2002, gems 2100-2101.
constexpr Share kShares[] = {{30, 5600}, {55, 5601}, {65, 5602}, {80, 2000},
                             {86, 2001}, {92, 2002}, {97, 2100}, {100, 2101}};

/// The letters of a text, for its width.
int CodePoints(const std::string& text) {
  int count = 0;
  // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so a Chinese letter of three
  // bytes counts once.
  for (const char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
  return count;
}

}  // namespace

FloorReward::FloorReward(const engine::Node& button)
    : button(button),
      progress(button ? button.TryFind("progress") : engine::Node()),
      progressTxt(button ? button.TryFind("progressTxt") : engine::Node()),
      spine(button ? button.TryFind("spine") : engine::Node()),
      tip(button ? button.TryFind("tip") : engine::Node()),
      tip_txt(button ? button.TryFind("tip_txt") : engine::Node()) {}

void FloorReward::Refresh(int points, int target) const {
  if (!progress) return;
  engine::KillTweens(progress);
  // A target of 0 fills the bar instead of dividing by zero.
  engine::SlideTo(progress, target > 0 ? static_cast<float>(points) / static_cast<float>(target) : 1, kBarSeconds);
  const bool full = points >= target;
  progressTxt.SetText(full ? std::string("MAX") : fmt::format("{}/{}", points, target));
  spine.SetActive(full);
}

void FloorReward::ShowTip(int value) const {
  if (!tip) return;
  // Also stops the previous tip's pending hide, which would otherwise switch this one off early.
  engine::KillTweens(tip);
  tip_txt.SetText(fmt::format("+{}", value));
  tip.SetPosition({0, kTipAbove});
  tip.SetScale({1, 0});
  tip.SetActive(true);
  // The callback holds its own handle, since the FloorReward that started it may be gone by then.
  const engine::Node shown = tip;
  engine::Sequence(tip)
      .Then(engine::ScaleTo(tip, 1.15f, 0.15f).Eased(engine::Ease::kOutQuad))
      .Then(engine::ScaleTo(tip, 1.0f, 0.1f).Eased(engine::Ease::kInQuad));
  // Runs beside the pop above: the tip is at full size after 0.25 s, rises for 1 s and hides at
  // 1.75 s.
  engine::Sequence(tip)
      .Then(engine::MoveBy(tip, {0, kTipRise}, 1.0f).Eased(engine::Ease::kInCubic))
      .Wait(0.75f)
      .Call([shown] { shown.SetActive(false); });
}

namespace FloorRewards {

// Rounds past the table stay on its last one: round 6 of 4 gives index 3. An empty table gives 0,
// and the inner max keeps the clamp's bounds in order.
int RoundIndex(int round, int rounds) { return std::clamp(round, 0, std::max(0, rounds - 1)); }

int PieceOfRoll(int roll) {
  for (const Share& share : kShares) {
    // The first bound above the roll wins: 29 pays 5600, 30 pays 5601.
    if (roll < share.below) return share.piece;
  }
  return kShares[std::size(kShares) - 1].piece;
}

Tap Collect(const Source& source, Vec2 from) {
  const Json node = WeekSlot::NodeOf(source.prefix);
  // A tap after the week's end finds no node of its own and does nothing.
  if (node.Empty() || !source.target) return Tap::kNotRunning;
  const Json reward = node.Ensure("reward");
  const int target = source.target(reward["round"].Int());
  if (reward["progress"].Int() < target) return Tap::kNotFull;
  // Looked up only once the round is full, so a full board is reported only when a piece is due.
  // Up to here no count has changed.
  Slot* cell = ChessBoard::GetEmptySlot();
  if (!cell) return Tap::kBoardFull;
  cell->AddElement(PieceOfRoll(engine::RandomInt(0, 100)), from);
  AudioManager::PlaySound("SfxMergeSpawnManual");
  ChessBoard::RefreshTaskList();
  // The fifth piece closes the round; the points over its target go with it.
  if (reward.Add("total", 1) >= kPiecesPerRound) {
    // Until the fifth piece `progress` stays full, so each further tap pays without new points.
    // OnTap recognises the new round by `total` being 0.
    reward.Add("round", 1);
    reward.Set("progress", 0);
    reward.Set("total", 0);
  }
  GameData::SavePlayer();
  return Tap::kPaid;
}

bool Glide::Moving() const { return speed > kStopSpeed; }

void Glide::Step(const engine::Rect& area) {
  const float left = std::min(area.min.x, area.max.x);
  const float right = std::max(area.min.x, area.max.x);
  const float bottom = std::min(area.min.y, area.max.y);
  const float top = std::max(area.min.y, area.max.y);
  at += dir * speed;
  // The turn is followed by the clamp onto the edge, so the next step leads inwards. With the
  // right edge at 100, `at.x` 98, `dir.x` 10 and speed 0.5, the step reaches 103, turns and is set
  // to 100; the next one goes to 95.35.
  if (at.x < left || at.x > right) dir.x = -dir.x;
  if (at.y < bottom || at.y > top) dir.y = -dir.y;
  at = {std::clamp(at.x, left, right), std::clamp(at.y, bottom, top)};
  speed += (0 - speed) * kFriction;
}

engine::Node Bubble(std::string_view widget, std::string_view name) {
  if (const engine::Node holder = EventBar::Widget(widget)) {
    if (const engine::Node found = holder.TryFind(name)) return found;
  }
  const engine::Node board = ChessBoard::Widgets().root;
  return board ? board.TryFind(name) : engine::Node();
}

void ShowBubble(std::string_view widget, std::string_view name, bool shown, const Source& source) {
  const engine::Node bubble = Bubble(widget, name);
  if (!bubble) return;
  bubble.SetActive(shown);
  // The component is added once; later calls only replace its source.
  if (shown) bubble.Ensure<FloorRewardBubble>().Serve(source);
}

engine::Rect DragArea() {
  const ChessBoard::State& board = ChessBoard::Board();
  // The corners are sorted first, so that the negative growth shrinks the area whichever way the
  // board's corners lie.
  const engine::Rect grid{
      {std::min(board.topLeft.x, board.bottomRight.x), std::min(board.topLeft.y, board.bottomRight.y)},
      {std::max(board.topLeft.x, board.bottomRight.x), std::max(board.topLeft.y, board.bottomRight.y)}};
  return grid.Grown(-kDragInset);
}

}  // namespace FloorRewards

FloorRewardBubble::FloorRewardBubble(engine::Node root) : Component(std::move(root)) {
  button.OnClick([this] { OnTap(); });
  button.OnPress([] { PointerSwitch::SetMouseEnable(false); });
  button.OnRelease([] { PointerSwitch::SetMouseEnable(true); });
  button.OnDragBegin([this](Vec2 pointer) {
    // Off the event column and onto the board, over its pieces, where it stays.
    if (const engine::Node board = ChessBoard::Widgets().root; board && Root().Parent() != board) {
      Root().SetParentInPlace(board);
    }
    Root().SetWorldPosition(pointer);
    isDarg = true;
    // Stops a glide still running, or OnFrame would move the bubble against the pointer.
    glide.speed = 0;
  });
  button.OnDrag([this](Vec2 pointer, Vec2) {
    // Outside the area the bubble waits at its last place, and the last direction is kept for the
    // throw.
    if (!FloorRewards::DragArea().Contains(pointer)) return;
    // Taken before the move; afterwards the difference would be zero and the throw would have no
    // direction.
    glide.dir = pointer - Root().WorldPosition();
    Root().SetWorldPosition(pointer);
  });
  button.OnDragEnd([this](Vec2) {
    PointerSwitch::SetMouseEnable(true);
    isDarg = false;
    glide.at = Root().WorldPosition();
    glide.speed = kThrowSpeed;
  });
}

void FloorRewardBubble::OnFrame() {
  if (!glide.Moving()) return;
  // Starts from where the node really is, so the glide follows a position set elsewhere.
  glide.at = Root().WorldPosition();
  glide.Step(FloorRewards::DragArea());
  Root().SetWorldPosition(glide.at);
}

void FloorRewardBubble::OnTap() {
  // The click that ends a drag pays nothing.
  if (isDarg) return;
  const Vec2 at = Root().WorldPosition();
  const FloorRewards::Tap tap = FloorRewards::Collect(source, at);
  if (tap == FloorRewards::Tap::kNotFull || tap == FloorRewards::Tap::kBoardFull) {
    AudioManager::PlaySound("SfxButtonClick");
    const std::string text = tap == FloorRewards::Tap::kNotFull ? "请收集活动棋子" : "棋盘已满";
    // The tip is centred where it shows: it starts right of the bubble, which stands by the screen's edge.
    const float halfText = static_cast<float>(CodePoints(text) * ChessBoard::kTipSize) / 2;
    GameUtil::ShowTip(text, at + Vec2{Root().Size().x / 2 + kTipRight + halfText, 0}, ChessBoard::kTipSize);
    return;
  }
  if (tap != FloorRewards::Tap::kPaid) return;
  const Json reward = WeekSlot::NodeOf(source.prefix)["reward"];
  // Mid-round the bar is still full and stays as it is. Only a closed round needs the empty bar
  // with its new target, which is callable here because Collect pays nothing without one.
  if (reward["total"].Int() == 0) FloorReward(button).Refresh(0, source.target(reward["round"].Int()));
}
