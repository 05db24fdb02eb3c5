/*
 * Draws and moves one piece on the board. The controller supplies its picture, and the cell node
 * passed to Init or SetSlot stays its home, to which ResetChessPos returns it at once, by a short
 * move, or by an arc with a pulse and a tip animation. Several motions write the root's scale, so
 * each one first stops a rival or sets the scale back to 1.
 */
#include "events/bake/bake_chess.h"

#include "board/board_art.h"
#include "engine/motion/ease.h"
#include "events/bake/bake_controller.h"

namespace {

constexpr float kReturnSeconds = 0.08f;
/// A product lands a little short of its cell, on the side it came from, then settles.
constexpr float kLandShort = 30;
constexpr float kFlightSeconds = 0.45f;
constexpr float kSettleSeconds = 0.2f;
constexpr float kPulseScale = 1.4f;

}  // namespace

void BakeChess::Init(int newCell, int newId, const engine::Node& node, bool updatePos) {
  id = newId;
  Refresh();
  SetSlot(newCell, node, updatePos);
}

void BakeChess::SetId(int newId) {
  id = newId;
  Refresh();
}

void BakeChess::Refresh() {
  img_icon.SetSprite(BakeController::Instance().GetChessSprite(id));
  // The crown marks the top piece of its chain, whether a bake piece or not; the tip below also
  // needs a bake id.
  const bool top = BakeController::IsMaxId(id);
  crown.SetActive(top);
  produceTip.SetActive(top && IsBakeId(id));
  Root().SetScale(1);
}

void BakeChess::SetSlot(int newCell, const engine::Node& node, bool updatePos) {
  cell = newCell;
  cellNode = node;
  if (updatePos && cellNode) Root().SetWorldPosition(cellNode.WorldPosition());
}

void BakeChess::BeginDrag() {
  Root().SetScale(1);
  Root().MoveToLast();
}

void BakeChess::SelectAni() {
  // Select and merge both drive the root's scale, so each kills the other's tween first; otherwise
  // the two would overwrite each other's scale while both run.
  mergeTween.Kill();
  const engine::Node view = Root();
  selectTween = engine::TweenValue(this, 0, 1, BoardArt::kScaleDuration,
                                   [view](float t) { view.SetScale(engine::CurveByName(BoardArt::kScaleCurve)(t)); });
}

void BakeChess::MergeAni() {
  selectTween.Kill();
  const engine::Node view = Root();
  mergeTween = engine::TweenValue(this, 0, 1, BoardArt::kMergeDuration,
                                  [view](float t) { view.SetScale(engine::CurveByName(BoardArt::kMergeCurve)(t)); });
}

void BakeChess::ResetChessPos(bool isAni, bool isProduce) {
  // An interrupted landing can leave the scale anywhere between 1 and 1.4, so it is put back to 1
  // once the tweens are stopped. Without a cell node the piece then stays where it is.
  produceAni.Kill();
  const engine::Node view = Root();
  engine::KillTweens(view);
  view.SetScale(1);
  if (!cellNode) return;
  const Vec2 centre = cellNode.WorldPosition();
  if (!isAni) {
    view.SetWorldPosition(centre);
    return;
  }
  if (!isProduce) {
    engine::MoveWorldTo(view, centre, kReturnSeconds);
    return;
  }
  const Vec2 start = view.WorldPosition();
  const Vec2 away = start - centre;
  const float distance = away.Length();
  // A start 300 units right of the centre gives an end 30 units right of it. The small-distance
  // test avoids dividing by zero when the piece starts on its cell.
  const Vec2 end = distance < 0.00001f ? centre : centre + away * (kLandShort / distance);
  const engine::Skeleton tip = createTip;
  engine::Sequence sequence(this);
  sequence
      .Then(engine::TweenValue(view, 0, 1, kFlightSeconds,
                               [view, start, end](float t) {
                                 // Time runs linearly along the straight line, and the curve only
                                 // adds height to it.
                                 const float height = engine::CurveByName(BoardArt::kProduceCurve)(t);
                                 view.SetWorldPosition(Lerp(start, end, t) + Vec2{0, height});
                               })
                .Eased(engine::Ease::kLinear))
      .At(kFlightSeconds, engine::MoveWorldTo(view, centre, kSettleSeconds))
      .At(0, engine::ScaleTo(view, kPulseScale, 0.4f * kFlightSeconds).Eased(engine::Ease::kOutQuad))
      .At(0.4f * kFlightSeconds, engine::ScaleTo(view, 1, 0.6f * kFlightSeconds).Eased(engine::Ease::kInQuad))
      .Call([tip] {
        if (!tip) return;
        tip.SetActive(true);
        tip.SetTint({});
        tip.Play("CreateTip", engine::Loop::kOnce, [tip] {
          if (tip) tip.SetActive(false);
        });
      });
  produceAni = sequence;
}
