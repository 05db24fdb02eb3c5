/*
 * Shows the board's hints: the selection frame, the looping merge and storage hints, the target
 * markers and short effects. One state per run holds the running tweens, the pieces they move and
 * the board parts found so far. The looping hints go on until `StopMergeTipsAni` kills them and
 * puts the pieces back. The marker functions note in `BoardMarks` what is shown, and the Hide
 * functions act on that note. Where the board or a part of it is not there, the functions that
 * draw on it return without drawing.
 */
#include "core/hints/board_hints.h"

#include <cmath>
#include <map>
#include <string>

#include "board/chess.h"
#include "board/chess_board.h"
#include "board/slot.h"
#include "core/clock/timer_manager.h"
#include "core/databases/databases.h"
#include "core/feedback/game_util_scene.h"
#include "core/pool/object_pool.h"
#include "engine/base/run_state.h"
#include "engine/motion/skeleton.h"
#include "engine/motion/tween.h"
#include "ui/widgets/spine_widgets.h"

namespace GameUtil {
namespace {

constexpr engine::Color kDimmedFrame = engine::Color::Grey(0.8f);
/// A merge hint's two nudges and its storage hint's three swells, then a rest before they begin again.
constexpr int kNudges = 3;
constexpr float kNudgeGap = 0.5f;
constexpr float kMergeRest = 1.8f;
constexpr float kSwellSeconds = 0.25f;
constexpr float kSwellPause = 0.23f;
constexpr float kStorageRest = 2;
constexpr float kStorageButtonSwell = 1.15f;
constexpr float kSandBreakSeconds = 1.5f;

// The pieces are held as `Ref`, which is tested before use, because a piece can go away while its
// hint still runs.
struct HintState {
  BoardMarks marks;
  engine::Tween selectBoxTween;
  engine::Tween mergeTip;
  engine::Tween inventoryTip;
  engine::Ref<Chess> mergeTipChess1;
  engine::Ref<Chess> mergeTipChess2;
  engine::Ref<Chess> inventoryInTipChess;
  int rewardIconAniTime = 0;
  /// The board's named parts as found the first time, for the board they were found in: a search of the board's
  /// tree by name costs more than the rest of a merge's frame.
  engine::Node partsOf;
  // The transparent comparison lets a `string_view` be looked up without building a string.
  std::map<std::string, engine::Node, std::less<>> parts;
};

HintState& Hints() { return engine::RunState<HintState>(); }

/// A part of the board's layout; null before the board is built.
engine::Node BoardPart(std::string_view name) {
  const engine::Node board = ChessBoard::Widgets().root;
  if (!board) return {};
  HintState& hints = Hints();
  // Parts of an earlier board must not be handed out for a new one, so a change of root empties
  // the cache.
  if (!(hints.partsOf == board)) {
    hints.parts.clear();
    hints.partsOf = board;
  }
  // A cached part that no longer exists tests false and is searched for again.
  if (const auto found = hints.parts.find(name); found != hints.parts.end() && found->second) return found->second;
  const engine::Node part = board.TryFind(name);
  // A failed search is not remembered, so a part that appears later can still be found.
  if (part) hints.parts.insert_or_assign(std::string(name), part);
  return part;
}

engine::Node StorageButton() { return ChessBoard::Widgets().inventoryBtn; }

/// The last level of its chain, from the catalogue.
bool IsTopOfChain(int id) {
  const GroupDatabase& pieces = GameConfig::Database().groupDatabase;
  // An id is the chain's number times 100 plus a level counted from 0: 1204 is level 4 of chain
  // 12, the last if the chain's length is 5. `Has` comes first, so the length is asked only for
  // ids in the catalogue.
  return pieces.Has(id) && id % 100 + 1 == pieces.ChainLength(id / 100);
}

Chess* PieceOf(const Slot& cell) { return cell.isEmpty() ? nullptr : cell.chess; }

// Taken from the root, because the hints move only the icon; the icon's own position would feed
// its motion back into itself.
Vec2 Rest(const Chess& piece) { return piece.Root().WorldPosition(); }

void SetUniformScale(const engine::Node& node, float scale) {
  if (node) node.SetScale(scale);
}

}  // namespace

BoardMarks& Marks() { return Hints().marks; }

void RefreshSelectedBox(bool show, const Slot* cell) {
  const engine::Image frame = BoardPart("selectedBox");
  if (!frame) return;
  frame.SetActive(show);
  // Without a cell only the visibility changes; place and tint stay as they were.
  if (!cell) return;
  frame.MoveToFirst();
  const bool dimmed = (!cell->isEmpty() && IsTopOfChain(cell->id())) || cell->isBubble();
  // The tint is set both ways, or the frame would stay grey after leaving a dimmed cell.
  frame.SetTint(dimmed ? kDimmedFrame : engine::Color{});
  frame.SetWorldPosition(cell->Position());
}

void PlaySelectBoxAni() {
  const engine::Node frame = BoardPart("selectedBox");
  if (!frame) return;
  const Scene* scene = Scene::Get();
  if (!scene) return;
  HintState& hints = Hints();
  // Two tweens at once would fight over the frame's scale.
  hints.selectBoxTween.Kill();
  const engine::Curve scale = scene->selectBoxAnima;
  // The easing is linear so that the scene's curve alone shapes the motion.
  hints.selectBoxTween = engine::TweenValue(frame, 0, 1, Values().selectBoxDuration, [frame, scale](float t) {
                           frame.SetScale(scale(t));
                         }).Eased(engine::Ease::kLinear);
}

void PlayMergeTipsAni(const Slot& cell1, const Slot& cell2) {
  Chess* piece1 = PieceOf(cell1);
  Chess* piece2 = PieceOf(cell2);
  if (!piece1 || !piece2) return;
  HintState& hints = Hints();
  hints.mergeTipChess1 = piece1;
  hints.mergeTipChess2 = piece2;

  const SceneValues& scene = Values();
  const Vec2 from1 = Rest(*piece1);
  const Vec2 from2 = Rest(*piece2);
  const Vec2 apart = from2 - from1;
  const float length = apart.Length();
  // A vector from piece 1 toward piece 2, `scene.distance` long: for pieces (3, 4) apart and a
  // distance of 10 it is (6, 8). Pieces at practically the same spot get no offset, which avoids
  // dividing by zero.
  const Vec2 offset = length < 0.00001f ? Vec2{} : apart * (scene.distance / length);
  const engine::Image icon1 = piece1->icon;
  const engine::Image icon2 = piece2->icon;
  const engine::Ref<Chess> ref1 = piece1;
  const engine::Ref<Chess> ref2 = piece2;
  const float grown = scene.scaleChange;

  const engine::Sequence sequence(icon1);
  for (int nudge = 0; nudge < kNudges; ++nudge) {
    // A round lasts attraction + repulsion + 0.5 s. The way back starts 0.25 s after the approach
    // ends, which leaves another 0.25 s before the next round.
    const float at = (scene.attraction + scene.repulsion + kNudgeGap) * nudge;
    // Toward each other, from wherever the pieces stand now.
    sequence.At(at, engine::TweenValue(icon1, 0, 1, scene.attraction, [=](float t) {
                  // Checked at each update, since either piece may be gone by then.
                  if (!ref1 || !ref2) return;
                  // The offset points from piece 1 to piece 2, so one icon adds it and the other
                  // subtracts it.
                  icon1.SetWorldPosition(Rest(*ref1) + offset * t);
                  icon2.SetWorldPosition(Rest(*ref2) - offset * t);
                  icon1.SetScale(1 + (grown - 1) * t);
                  icon2.SetScale(1 + (grown - 1) * t);
                }));
    // And back to where they stood when the hint began.
    const float back = at + scene.attraction + 0.25f;
    sequence.At(back, engine::MoveWorldTo(icon1, from1, scene.repulsion));
    sequence.At(back, engine::MoveWorldTo(icon2, from2, scene.repulsion));
    sequence.At(back, engine::TweenValue(icon1, 0, 1, scene.repulsion, [=](float t) {
                  icon1.SetScale(grown + (1 - grown) * t);
                  icon2.SetScale(grown + (1 - grown) * t);
                }));
  }
  sequence.Wait(kMergeRest);
  sequence.Repeat(engine::kForever);
  hints.mergeTip = sequence;
}

void PlayInventoryInTipAni(const Slot& cell) {
  Chess* piece = PieceOf(cell);
  if (!piece) return;
  HintState& hints = Hints();
  hints.inventoryInTipChess = piece;
  const engine::Image icon = piece->icon;
  const engine::Node button = StorageButton();
  const float grown = Values().inventoryInChange;

  const engine::Sequence sequence(icon);
  // Each swell takes 0.25 + 0.23 + 0.25 + 0.23 = 0.96 s; three of them and the rest of 2 s make a
  // loop of 4.88 s.
  for (int swell = 0; swell < kNudges; ++swell) {
    sequence.Then(engine::TweenValue(icon, 0, 1, kSwellSeconds, [=](float t) {
                    icon.SetScale(1 + (grown - 1) * t);
                    // The button follows the icon's tween, so the two swell in step, each to its
                    // own size.
                    SetUniformScale(button, 1 + (kStorageButtonSwell - 1) * t);
                  }).Eased(engine::Ease::kLinear));
    sequence.Wait(kSwellPause);
    sequence.Then(engine::TweenValue(icon, 0, 1, kSwellSeconds, [=](float t) {
                    icon.SetScale(grown + (1 - grown) * t);
                    SetUniformScale(button, kStorageButtonSwell + (1 - kStorageButtonSwell) * t);
                  }).Eased(engine::Ease::kLinear));
    sequence.Wait(kSwellPause);
  }
  sequence.Wait(kStorageRest);
  sequence.Repeat(engine::kForever);
  hints.inventoryTip = sequence;
}

void StopMergeTipsAni() {
  HintState& hints = Hints();
  // The tweens go first, or a running one could overwrite the scales that are reset below.
  hints.inventoryTip.Kill();
  hints.mergeTip.Kill();
  // A merge may have taken the pieces away meanwhile.
  if (hints.mergeTipChess1 && hints.mergeTipChess2) {
    for (Chess* piece : {hints.mergeTipChess1.Get(), hints.mergeTipChess2.Get()}) {
      // Brings the icon back over its root, wherever in a nudge the hint was stopped.
      piece->icon.SetOffset({0, 0});
      piece->icon.SetScale(1);
    }
  }
  if (hints.inventoryInTipChess) {
    hints.inventoryInTipChess->icon.SetScale(1);
    SetUniformScale(StorageButton(), 1);
  }
  // With the references cleared, another call finds no piece to reset.
  hints.mergeTipChess1 = nullptr;
  hints.mergeTipChess2 = nullptr;
  hints.inventoryInTipChess = nullptr;
}

void RefreshMergeTargetTip(bool show, const Slot* cell) {
  const engine::Skeleton marker = BoardPart("mergeTargetTipsSpine");
  BoardMarks& marks = Marks();
  // Noted even when the marker is missing, so the flag follows the last request and not what is
  // drawn.
  marks.mergeTargetTipShow = show;
  if (!marker) return;
  marker.SetActive(true);
  marker.Clear();
  // Hiding leaves the marker active so that its closing animation can be seen, and `mergeTarget`
  // keeps the last cell.
  if (!show) {
    marker.Play("end");
    return;
  }
  marks.mergeTarget = cell;
  if (cell) marker.SetWorldPosition(cell->Position());
  marker.Play("star");
  marker.Queue("idle", engine::Loop::kForever);
}

void HideMergeTipsAni() {
  // The check keeps the closing animation from playing again when nothing is shown.
  if (Marks().mergeTargetTipShow) RefreshMergeTargetTip(false, nullptr);
}

void RefreshToolTargetTip(bool show, const Slot* cell) {
  const engine::Skeleton marker = BoardPart("mergeToolTipsSpine");
  BoardMarks& marks = Marks();
  marks.mergeToolTipShow = show;
  if (!marker) return;
  // This marker has no closing animation: hiding switches it off at once, and `toolTarget` keeps
  // the last cell.
  marker.SetActive(show);
  if (!show) return;
  marks.toolTarget = cell;
  if (cell) marker.SetWorldPosition(cell->Position());
  marker.Clear();
  marker.Play("xuanting");
}

void HideToolTipsAni() {
  if (Marks().mergeToolTipShow) RefreshToolTargetTip(false, nullptr);
}

void PlaySpeedUpTipsAni(Vec2 position) {
  const engine::Skeleton effect = BoardPart("speedUpSpine");
  if (!effect) return;
  effect.SetWorldPosition(position);
  effect.SetActive(true);
  effect.Play("SpeedUpTip");
}

void PlayUpgradeAni(Vec2 position) {
  const engine::Skeleton effect = BoardPart("upgradeSpine");
  if (!effect) return;
  effect.SetActive(true);
  effect.SetWorldPosition(position);
  effect.Clear();
  effect.Play("UpgradeChessEffect");
}

void PlaySandBreak(Vec2 position) {
  const engine::Node panel = BoardPart("sandBreakPanel");
  if (!panel) return;
  ObjectPool::GetFromPool("SandBreak", panel, [position](engine::Node sand) {
    sand.SetWorldPosition(position);
    engine::Skeleton(sand).Play("animation");
    // The node goes back to the pool after a fixed 1.5 s, whether or not its animation has ended.
    TimerManager::Delay(kSandBreakSeconds, [sand] { ObjectPool::PushToPoll(sand); });
  });
}

void PlayCollectEffect(Vec2 position, float size, const std::string& animation) {
  Scene* scene = Scene::Get();
  if (!scene) return;
  const engine::Node sparkle = ObjectPool::GetFromPool(scene->collectSpine, scene->collectEffectPanel);
  if (!sparkle) return;
  sparkle.SetWorldPosition(position);
  // Set at each use, since a pooled node may still have the size of an earlier effect.
  sparkle.SetScale(size);
  sparkle.Ensure<ui::SpinePlayer>().Play(animation, true);
}

Vec2 PlayRewardAni() {
  const int duration = Values().rewardIconDuration;
  int& counter = Hints().rewardIconAniTime;
  // Counts calls, not seconds: with a duration of 30 it runs from 0 to 30 and starts over, 31
  // calls in all. The counter is shared, so two callers in one frame make it run twice as fast.
  counter = duration > counter ? counter + 1 : 0;
  const Scene* scene = Scene::Get();
  if (!scene) return {1, 1};
  // The cast avoids whole-number division, which would give 0 until the last call; a duration of 0
  // gives progress 0.
  const float progress = duration > 0 ? static_cast<float>(counter) / duration : 0;
  const float scale = scene->rewardIconAni(progress);
  return {scale, scale};
}

}  // namespace GameUtil
