#include "ui/tutorial/guide_page.h"

#include <algorithm>
#include <vector>

#include "board/chess_board.h"
#include "board/orders/order.h"
#include "board/orders/order_controller.h"
#include "board/slot.h"
#include "core/config/game_config.h"
#include "core/save/game_data.h"
#include "core/settings/player_settings.h"
#include "engine/base/run_state.h"
#include "engine/motion/routine.h"
#include "engine/motion/tween.h"
#include "engine/scene/scene.h"
#include "engine/scene/widgets.h"
#include "town/map/map_manager.h"
#include "ui/main_screen/main_scene.h"
#include "ui/pop_manager.h"
#include "ui/tutorial/guide_state.h"

namespace {

using engine::Rect;

constexpr float kJumpLimitSeconds = 5;
// The skip button's corners in turn, its centre from the screen's top left, and the room it keeps from what the step
// points at.
constexpr Vec2 kJumpCorners[] = {{625, 240}, {125, 240}, {625, 1260}, {125, 1260}};
constexpr float kJumpMargin = 16;
constexpr Vec2 kDragHintOffset{100, -100};
// The bubble's half height, and the room it keeps from the control of its step: Mira's frame stands 50 above its top.
constexpr float kBubbleHalfHeight = 80;
constexpr float kBubbleGap = 60;

/// Opens the mask over a screen rectangle; an empty one closes it, the whole screen leaves nothing covered.
void SetOpening(Rect opening) {
  guide::Overlay& o = guide::State();
  if (!o.root) return;
  const Rect screen = o.root.WorldRect();
  const float scale = screen.Size().x / std::max(1.f, o.root.Size().x);
  opening.min = {std::clamp(opening.min.x, screen.min.x, screen.max.x),
                 std::clamp(opening.min.y, screen.min.y, screen.max.y)};
  opening.max = {std::clamp(opening.max.x, opening.min.x, screen.max.x),
                 std::clamp(opening.max.y, opening.min.y, screen.max.y)};
  const auto place = [scale](const engine::Node& part, Rect area) {
    const Vec2 size = area.Size();
    part.SetActive(size.x > 0 && size.y > 0);
    part.SetSize(size / scale);
    part.SetWorldPosition(area.Center());
  };
  place(o.maskTop, {{screen.min.x, opening.max.y}, screen.max});
  place(o.maskBottom, {screen.min, {screen.max.x, opening.min.y}});
  place(o.maskLeft, {{screen.min.x, opening.min.y}, {opening.min.x, opening.max.y}});
  place(o.maskRight, {{opening.max.x, opening.min.y}, {screen.max.x, opening.max.y}});
  o.opening = opening;
}

void CloseOpening() {
  const Rect screen = guide::State().root.WorldRect();
  const Vec2 c = screen.Center();
  SetOpening({c, c});
}

/// The opening around the cells of `corner`: nothing covered for none, the cell for one, the block that two span.
void Excute() {
  guide::Overlay& o = guide::State();
  if (o.corner.size() > 2) return;
  if (o.corner.empty()) {
    SetOpening(o.root.WorldRect());
    return;
  }
  Rect opening;
  bool first = true;
  for (const int cell : o.corner) {
    const Slot* slot = ChessBoard::SlotAt(cell);
    if (!slot) continue;
    const Rect r = slot->Root().WorldRect();
    if (first) {
      opening = r;
      first = false;
    } else {
      opening = {{std::min(opening.min.x, r.min.x), std::min(opening.min.y, r.min.y)},
                 {std::max(opening.max.x, r.max.x), std::max(opening.max.y, r.max.y)}};
    }
  }
  if (first) return;
  SetOpening(opening);
}

Vec2 CellPosition(int cell) {
  const Slot* slot = ChessBoard::SlotAt(cell);
  return slot ? slot->Root().WorldPosition() : Vec2{};
}

void KillDragHint() {
  guide::Overlay& o = guide::State();
  engine::StopRoutines(o.dragPointer);
  engine::KillTweens(o.dragPointer);
  o.dragPointer.SetActive(false);
}

engine::Routine DragHint(Vec2 t0, Vec2 t1, Vec2 t2, Vec2 t3) {
  const engine::Node pointer = guide::State().dragPointer;
  for (;;) {
    pointer.SetActive(true);
    pointer.SetWorldPosition(t0);
    pointer.SetOpacity(0);
    engine::MoveWorldTo(pointer, t1, 0.2f);
    engine::FadeTo(pointer, 1, 0.2f);
    co_await engine::Seconds(0.7f);
    engine::MoveWorldTo(pointer, t2, 0.25f);
    co_await engine::Seconds(0.75f);
    engine::MoveWorldTo(pointer, t3, 0.2f);
    engine::FadeTo(pointer, 0, 0.2f);
    co_await engine::Seconds(0.7f);
  }
}

void PlayDragAni(Vec2 t0, Vec2 t1, Vec2 t2, Vec2 t3) {
  KillDragHint();
  engine::Start(guide::State().dragPointer, DragHint(t0, t1, t2, t3));
}

void LowerLifted() {
  guide::Overlay& o = guide::State();
  for (const engine::Node& control : o.lifted) {
    if (control) control.Lower();
  }
  o.lifted.clear();
}

/// A bubble that the table places over the control of its step moves beside it, above the control in the screen's
/// lower half and below it in the upper, so that neither the control nor the hand on it is hidden. The step's own
/// place stands wherever it leaves the control clear; the side entries, for one, move up and down as others come and
/// go. The bubble spans nearly the width of the screen, so only the heights are compared: a control may still be
/// sliding in from the side.
Vec2 BubbleBeside(Vec2 at, const engine::Node& control) {
  guide::Overlay& o = guide::State();
  if (!control) return at;
  const Rect screen = o.root.WorldRect();
  const float scale = screen.Size().x / std::max(1.f, o.root.Size().x);
  const Rect target = control.WorldRect().Grown(kBubbleGap * scale);
  const float centre = screen.Center().y + at.y * scale;
  const float half = kBubbleHalfHeight * scale;
  if (control.WorldRect().Size().y <= 0 || centre + half <= target.min.y || centre - half >= target.max.y) return at;
  const float y = target.Center().y < screen.Center().y ? target.max.y + half : target.min.y - half;
  return {at.x, (y - screen.Center().y) / scale};
}

void Refresh(const std::string& group, int step, const engine::Node& area, int start, int end) {
  guide::Overlay& o = guide::State();
  // Only the control of the step on show stands above the mask, whether or not its page lowered the previous one.
  LowerLifted();
  const Json record = GameConfig::Table().guideTable[group][step];
  const std::string line = record["dialog"].String();
  o.dialogBubble.SetActive(!line.empty());
  if (!line.empty()) {
    const Json at = record["position"];
    const Vec2 placed{at[0].Float(), at[1].Float()};
    o.dialogBubble.SetPosition(record["type"].String() == "button" ? BubbleBeside(placed, area) : placed);
    o.dialog.SetText(line);
    engine::PlayClip(o.dialogBubble, "pop");
  }
  o.guideProductId = -1;
  o.allowClickSlot = -1;
  o.allowDragStartSlot = -1;
  o.allowDragEndSlot = -1;
  o.allowClickCount = 0;
  o.stepBtn.SetActive(false);
  o.tapCue.SetActive(false);
  const std::string type = record["type"].String();
  if (type == "drag") {
    o.allowDragStartSlot = start != -1 ? start : record["start"].Int(-1);
    o.allowDragEndSlot = end != -1 ? end : record["end"].Int(-1);
    o.corner.clear();
    if (start == -1 || end == -1) {
      o.corner = record["corner"].Ints();
    } else {
      o.corner = {start, end};
    }
    Excute();
    o.clickPointer.SetActive(false);
    const Vec2 p = CellPosition(o.allowDragStartSlot);
    const Vec2 q = CellPosition(o.allowDragEndSlot);
    const float scale = o.root.WorldRect().Size().x / std::max(1.f, o.root.Size().x);
    PlayDragAni(p + kDragHintOffset * scale, p, q, q + kDragHintOffset * scale);
  } else if (type == "click") {
    o.guideProductId = record["product"].Int(-1);
    o.allowClickSlot = start != -1 ? start : record["start"].Int(-1);
    o.allowClickCount = record["count"].Int();
    o.corner.clear();
    if (start == -1) {
      o.corner = record["corner"].Ints();
    } else {
      o.corner = {start};
    }
    Excute();
    KillDragHint();
    GuidePage::RefreshClickPointer(o.pointerHome);
    GuidePage::PointAt(CellPosition(o.allowClickSlot));
  } else if (type == "button") {
    KillDragHint();
    if (area) {
      // Above a hidden mask the control would vanish with it; it rises when the overlay shows.
      if (o.root.Active()) area.LiftInto(o.liftLayer);
      o.lifted.push_back(area);
    }
    CloseOpening();
  } else if (type == "talk") {
    o.stepBtn.SetActive(true);
    o.tapCue.SetActive(true);
    // A talk about a piece leaves that piece lit; any tap still goes on.
    o.corner = record["corner"].Ints();
    if (o.corner.empty()) {
      CloseOpening();
    } else {
      Excute();
    }
    KillDragHint();
    o.clickPointer.SetActive(false);
  }
}

void OnStepButton() {
  guide::Overlay& o = guide::State();
  o.stepBtn.SetActive(false);
  const Json player = GameData::PlayerData();
  if (o.communityGuideStep > 0) {
    GuidePage::CheckCommunityGuide();
    return;
  }
  if (guide::FeatureTalkGoesOn()) return;
  if (player["Guide"].Int() == guide::kFirstPartEnd) {
    GuidePage::Lower(guide::FirstOrderCard());
    GuidePage::StopStep();
    return;
  }
  GuidePage::CheckShowGuide(true, -1);
}

bool Overlaps(const Rect& a, const Rect& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

/// What the skip button must leave in sight: the hand and the control it sits on, what the step lifts above the mask,
/// the opening over the board (the drag hint moves inside it) and the bubble. A rules page's close button, for one,
/// stands where the skip button would, and a player who follows the hand must find the close button there, not the
/// skip.
std::vector<Rect> PointedAt() {
  guide::Overlay& o = guide::State();
  std::vector<Rect> areas;
  const auto add = [&areas](const engine::Node& node) {
    if (node && node.Shown() && node.WorldRect().Size().x > 0) areas.push_back(node.WorldRect());
  };
  if (o.clickPointer.Shown()) {
    add(o.clickPointer);
    for (const engine::Node& part : o.clickPointer.Children()) add(part);
    if (o.clickPointer.Parent() != o.pointerHome) add(o.clickPointer.Parent());
  }
  for (const engine::Node& control : o.lifted) add(control);
  add(o.dialogBubble);
  if (o.opening.Size().x > 0 && o.opening.Size().y > 0 && o.opening.Size().x < o.root.WorldRect().Size().x) {
    areas.push_back(o.opening);
  }
  return areas;
}

/// Keeps the skip button in a corner of the screen that covers nothing the step points at: it stays where it is while
/// that is clear, so that it never runs from a finger, and takes the first clear corner otherwise. `fresh` looks from
/// the first corner again, as the button comes up.
void PlaceJump(bool fresh) {
  guide::Overlay& o = guide::State();
  if (!o.btnJump || !o.btnJump.Active()) return;
  const Rect screen = o.root.WorldRect();
  const float scale = screen.Size().x / std::max(1.f, o.root.Size().x);
  const std::vector<Rect> areas = PointedAt();
  const float margin = kJumpMargin * scale;
  const auto clear = [&](const Rect& place) {
    const Rect kept = place.Grown(margin);
    return std::none_of(areas.begin(), areas.end(), [&kept](const Rect& area) { return Overlaps(kept, area); });
  };
  if (!fresh && clear(o.btnJump.WorldRect())) return;
  const Vec2 half = o.btnJump.WorldRect().Size() / 2;
  for (const Vec2 corner : kJumpCorners) {
    // From the top left in design units, as the layout measures.
    const Vec2 centre{screen.min.x + corner.x * scale, screen.max.y - corner.y * scale};
    if (clear({centre - half, centre + half})) {
      o.btnJump.SetWorldPosition(centre);
      return;
    }
  }
}

engine::Routine JumpClock() {
  guide::Overlay& o = guide::State();
  while (o.jumpListen) {
    co_await engine::NextFrame();
    o.jumpTimer += 1.f / 60;
    if (o.jumpTimer >= kJumpLimitSeconds) {
      o.btnJump.SetActive(true);
      o.jumpListen = false;
      o.jumpTimer = 0;
    }
  }
  // A window slides in and the hand follows its control: the place is looked at again each frame while it shows.
  PlaceJump(true);
  while (o.btnJump.Active()) {
    co_await engine::NextFrame();
    PlaceJump(false);
  }
}

}  // namespace

namespace guide {

Overlay& State() { return engine::RunState<Overlay>(); }

const Order* FirstOrder() {
  const engine::Node panel = OrderController::CardPanel();
  if (!panel) return nullptr;
  // The first in the bar's own order, which is what the player sees first; a feature's card on the bar is no order.
  for (const engine::Node& child : panel.Children()) {
    for (int slot = 0; slot < OrderController::kSlotCount; ++slot) {
      const Order* card = OrderController::CardOf(slot);
      if (card && card->Root() == child) return card;
    }
  }
  return nullptr;
}

engine::Node FirstOrderCard() {
  const Order* card = FirstOrder();
  return card ? card->Root() : engine::Node();
}

engine::Node FirstOrderServeButton() {
  const Order* card = FirstOrder();
  return card ? card->ServeButton() : engine::Node();
}

engine::Node BoardButton(std::string_view name) {
  const ChessBoard::Parts& parts = ChessBoard::Widgets();
  if (!parts.root) return {};
  return parts.root.TryFind(name);
}

void AddJumpClock() {
  Overlay& o = State();
  if (o.jumpListen) return;
  o.jumpListen = true;
  o.jumpTimer = 0;
  engine::Start(o.btnJump, JumpClock());
}

void ClearJumpClock() {
  Overlay& o = State();
  o.jumpListen = false;
  o.jumpTimer = 0;
  engine::StopRoutines(o.btnJump);
}

}  // namespace guide

void GuidePage::Init() {
  guide::Overlay& o = guide::State();
  o.root = engine::Instantiate("GuidePage", ui::Scene().Root());
  o.maskTop = o.root.Find("maskTop");
  o.maskBottom = o.root.Find("maskBottom");
  o.maskLeft = o.root.Find("maskLeft");
  o.maskRight = o.root.Find("maskRight");
  o.liftLayer = o.root.Find("liftLayer");
  o.stepBtn = o.root.Find("stepBtn");
  o.dialogBubble = o.root.Find("dialogBubble");
  o.dialog = o.root.Find("dialog");
  o.tapCue = o.root.Find("tapCue");
  o.clickPointer = o.root.Find("clickPointer");
  o.pointerHome = o.clickPointer.Parent();
  o.dragPointer = o.root.Find("dragPointer");
  o.btnJump = o.root.Find("btn_jump");
  // The hand, the drag hint and the bubble only show the way; taps pass through them to what they point at.
  for (const engine::Node& guideOnly : {o.clickPointer, o.dragPointer, o.dialogBubble, o.tapCue}) {
    guideOnly.SetTouchable(false);
  }
  o.stepBtn.OnClick(OnStepButton);
  o.btnJump.OnClick(StopStep);
  o.stepBtn.SetActive(false);
  o.tapCue.SetActive(false);
  o.btnJump.SetActive(false);
  o.clickPointer.SetActive(false);
  o.dragPointer.SetActive(false);
  o.root.SetActive(false);
}

void GuidePage::ExcuteStep(const std::string& group, int step, const engine::Node& area, int start, int end) {
  guide::Overlay& o = guide::State();
  if (!o.root) return;
  RefreshGuidePage(!ui::Scene().buildArea.Active());
  o.isGuiding = true;
  ++o.stepsShown;
  if (const guide::FeatureGuide* recorder = guide::FindStepRecorder(group)) {
    recorder->recordStep(step);
  } else {
    GameData::ExcuteGuideStep(group == "normal" ? step : -1);
  }
  Refresh(group, step, area, start, end);
}

void GuidePage::StopStep() {
  guide::Overlay& o = guide::State();
  if (!o.root) return;
  o.dialogBubble.SetActive(false);
  GameData::ExcuteGuideStep(-1);
  o.isGuiding = false;
  RefreshGuidePage(false);
  KillDragHint();
  // The hand goes home: left on the step's control, it would die with that control's window.
  RemoveClickPointer();
  o.btnJump.SetActive(false);
  o.stepBtn.SetActive(false);
  o.tapCue.SetActive(false);
  guide::ClearJumpClock();
  // A step that ends early, by the skip button or a missing piece, must not leave its control drawn above everything.
  LowerLifted();
  // The windows that the tutorial held back come out now; a window that the queue has open lets them out as it closes
  // (the chest ladder's tutorial ends on its page, and what it parked had stayed parked when that page closed).
  PopManager::ResumeAfterCurrent();
}

void GuidePage::Lower(const engine::Node& control) {
  if (!control) return;
  control.Lower();
  std::erase(guide::State().lifted, control);
}

void GuidePage::RefreshGuidePage(bool isShow) {
  guide::Overlay& o = guide::State();
  if (o.root) {
    o.root.SetActive(isShow);
    if (isShow) o.root.MoveToLast();
    // What the step lifts is drawn in the overlay; while the overlay is hidden (a page of the step is open over it)
    // the control and the hand on it stay where they are, seen and tappable with their page.
    const bool onControl = o.clickPointer && o.clickPointer.Parent() != o.pointerHome;
    for (const engine::Node& control : o.lifted) {
      if (!control) continue;
      if (isShow) {
        control.LiftInto(o.liftLayer);
      } else {
        control.Lower();
      }
    }
    if (onControl) {
      if (isShow) {
        o.clickPointer.LiftInto(o.liftLayer);
      } else {
        o.clickPointer.Lower();
      }
    }
  }
  // The town's own arrow to the board would be a second hand under the mask, pointing elsewhere.
  if (const engine::Node& arrow = ui::Scene().arrow) arrow.SetOpacity(isShow ? 0 : 1);
  MapManager::SetLastPos({0, 0});
}

void GuidePage::RefreshClickPointer(const engine::Node& control) {
  guide::Overlay& o = guide::State();
  if (!o.clickPointer) return;
  if (!control) {
    o.clickPointer.SetActive(false);
    return;
  }
  o.clickPointer.SetActive(true);
  o.clickPointer.SetParent(control);
  o.clickPointer.SetPosition({0, 0});
  o.clickPointer.SetScale(1);
  // A pointer on a control outside the overlay is drawn above the mask with it, while the mask shows.
  if (control != o.pointerHome && o.root.Active()) o.clickPointer.LiftInto(o.liftLayer);
}

void GuidePage::RemoveClickPointer() {
  guide::Overlay& o = guide::State();
  if (!o.clickPointer) return;
  o.clickPointer.SetActive(false);
  o.clickPointer.Lower();
  o.clickPointer.SetParent(o.pointerHome);
}

void GuidePage::PointAt(Vec2 position) {
  guide::Overlay& o = guide::State();
  if (!o.clickPointer) return;
  if (o.clickPointer.Parent() != o.pointerHome) {
    o.clickPointer.Lower();
    o.clickPointer.SetParent(o.pointerHome);
  }
  o.clickPointer.SetActive(true);
  o.clickPointer.SetWorldPosition(position);
}

bool GuidePage::isGuiding() { return guide::State().isGuiding; }
bool GuidePage::OverlayShown() {
  const engine::Node& root = guide::State().root;
  return root && root.Active();
}
bool GuidePage::sideGuiding() { return guide::State().sideGuiding; }
void GuidePage::SetSideGuiding(bool guiding) { guide::State().sideGuiding = guiding; }
int GuidePage::guideProductId() { return guide::State().guideProductId; }
int GuidePage::allowClickCount() { return guide::State().allowClickCount; }
void GuidePage::SetAllowClickCount(int count) { guide::State().allowClickCount = count; }
int GuidePage::allowClickSlot() { return guide::State().allowClickSlot; }
int GuidePage::allowDragStartSlot() { return guide::State().allowDragStartSlot; }
int GuidePage::allowDragEndSlot() { return guide::State().allowDragEndSlot; }
int GuidePage::communityGuideStep() { return guide::State().communityGuideStep; }
