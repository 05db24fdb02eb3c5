// The treasure hunt window's board: its cells and pieces, the pointer (a press marks a cell, a move of 30 units drags
// its piece, a second tap uses it), the bubble, the milestones and their level-up page, and the rules page.
#include "activities/treasure_hunt/treasure_hunt_window.h"

#include <fmt/core.h>

#include <algorithm>
#include <string>

#include "activities/treasure_hunt/treasure_hunt_board.h"
#include "activities/treasure_hunt/treasure_hunt_page.h"
#include "activities/treasure_hunt/treasure_hunt_week.h"
#include "board/board_art.h"
#include "core/audio/audio_manager.h"
#include "core/feedback/game_util.h"
#include "core/feedback/game_util_scene.h"
#include "core/hints/board_hints.h"
#include "core/shared/utility.h"
#include "engine/motion/ease.h"
#include "engine/motion/tween.h"
#include "engine/scene/input.h"
#include "engine/scene/scene.h"
#include "ui/main_screen/main_scene.h"
#include "ui/main_screen/side_entries.h"
#include "ui/pop_manager.h"
#include "ui/tutorial/feature_guide.h"
#include "ui/tutorial/guide_page.h"
#include "ui/widgets/reward_row.h"
#include "ui/window_registry.h"

namespace {

// The guide's steps follow the taps: 1 on opening (rules button), 2 with the rules open (their
// close button), 3 on closing them (bubble), 4 when the bubble is tapped.
const char* const kGuide = "treasureHunt";
// Straight-line distance from the press, compared strictly: a move of exactly 30 is still a tap.
constexpr float kDragDistance = 30;
// Must stay clearly darker than white, because PlayUpgrade tells the icons still to be lit by
// their tint.
constexpr engine::Color kUnreached{0.45f, 0.45f, 0.45f, 1};
constexpr engine::Color kTopOfChain{0.8f, 0.8f, 0.8f, 1};
// A placed or produced piece's flight.
constexpr float kFlightSeconds = 0.45f;
// The swell's rise; its fall takes the rest of the flight, 0.45 - 0.18 = 0.27 s.
constexpr float kSwellSeconds = 0.18f;
constexpr float kFlightSwell = 1.4f;
constexpr float kSettleSeconds = 0.2f;
constexpr float kLandShort = 30;
/// How far above its place a rules step starts its slide.
constexpr float kRulesSlide = 124;

/// A scale along an authored curve over `seconds`.
void PulseAlong(const engine::Node& node, const char* curve, float seconds) {
  // Stops the node's other tweens first, a glide included, so two scales never fight. A piece that
  // is still moving must therefore not be pulsed.
  engine::KillTweens(node);
  engine::TweenValue(node, 0, 1, seconds, [node, curve](float t) {
    node.SetScale(engine::CurveByName(curve)(t));
  }).Eased(engine::Ease::kLinear);
}

// Hunt pieces use their own pictures, the id held to 0..8, so id 5 gives "Hud/treasure_hunt_5".
// Everything else takes its catalogue picture.
engine::Sprite PieceSprite(int id) {
  if (TreasureHunt::IsHuntPiece(id)) return fmt::format("Hud/treasure_hunt_{}", std::clamp(id, 0, 8));
  return ui::RewardRow::CataloguePicture(id);
}

// Alpha is ignored, and the 0.99 threshold leaves room for float rounding.
bool IsWhite(engine::Color color) { return color.r >= 0.99f && color.g >= 0.99f && color.b >= 0.99f; }

}  // namespace

// A window of another type also comes back as null, so one null test is enough for the caller.
TreasureHuntWindow* LoadedTreasureHuntWindow() {
  return dynamic_cast<TreasureHuntWindow*>(UIManager::FindWindow("TreasureHuntWindow"));
}

// The members are already bound by their initializers when this body runs, so it only wires taps,
// hides the pages and collects the cells. Where the cells stand is read later, at the first
// refresh.
TreasureHuntWindow::TreasureHuntWindow(engine::Node root) : BaseWindow(std::move(root)) {
  rulesBtn.OnClick([this] { OpenRules(); });
  levelUpCloseBtn.OnClick([this] {
    UIManager::ChangePage(levelUpPage, false);
    SetMouseEnable(true);
  });
  bubble.OnClick([this] { CollectReward(); });
  startBtn.OnClick([this] {
    CloseWindow();
    // Goes to the board through the main screen's own button, and only while the build area is
    // showing.
    if (ui::SceneBuilt() && ui::Scene().buildArea.Active()) ui::Scene().enterCookBtn.Click();
  });
  for (const engine::Node& page : {rulesPage, levelUpPage, passPage, passRulesPage}) page.SetActive(false);
  selectedBox.SetActive(false);
  BuildBoard();
  BuildPass();
}

void TreasureHuntWindow::ActionWhenOpenWindow(const ui::WindowArgs&) {
  MyExtensionMethod::ResetCanvasSort(ui::SideEntryButton("treasureHuntBtn"));
  RefreshWindow();
  spine.Play("idle2", engine::Loop::kOnce);
  spine.Queue("idle", engine::Loop::kForever);
  if (guide::FeatureGuideRuns(kGuide)) GuidePage::CheckFeatureGuide(kGuide, 1, rulesBtn);
}

void TreasureHuntWindow::RefreshWindow() {
  // Without a saved hunt the window keeps what it last drew.
  if (TreasureHunt::Node().Empty()) return;
  RefreshBoard();
  ShowMilestones();
  CheckTreasureHuntRedPoint();
  RefreshRewardButton();
  RefreshPassPage();
}

// ---- The board ----

void TreasureHuntWindow::BuildBoard() {
  // The order of the children is the cell index used by the save, and HitCell computes the same
  // index from a position. The layout must therefore list the cells row by row from the top left.
  for (const engine::Node& child : chessPanel.Children()) {
    const engine::Node piece = child.Find("piece");
    cells.push_back({.area = child,
                     .piece = piece,
                     .icon = piece.Find("icon"),
                     .crown = piece.Find("crown"),
                     .produceTip = piece.Find("produceTip")});
  }
  for (const engine::Node& icon : milestonePanel.FindAll("milestoneIcon")) milestoneIcons.emplace_back(icon);
  // Found in layout order; the k-th check belongs to the k-th entry of kMilestoneLevels.
  for (const engine::Node& check : Root().FindAll("milestoneCheck")) milestoneChecks.push_back(check);
}

void TreasureHuntWindow::RefreshBoard() {
  // The homes are read once, after a forced layout, since the cells may not stand in their places
  // before it. Every later snap, flight and selection frame uses these stored positions.
  if (!homesRead) {
    chessPanel.ForceLayout();
    for (Cell& cell : cells) cell.home = cell.area.WorldPosition();
    homesRead = true;
  }
  for (int i = 0; i < static_cast<int>(cells.size()); ++i) {
    ShowCell(i);
    Snap(i, false);
  }
  // The selected piece may have left the board since the last refresh; a frame around an empty
  // cell would make the next tap there count as a second one.
  if (selectedSlot >= 0 && TreasureHunt::PieceAt(selectedSlot) < 0) ClearSelection();
}

// Draws what the save holds in the cell, a negative id meaning empty. It leaves the position
// alone, so a caller that has moved the piece must follow with Snap or place it itself.
void TreasureHuntWindow::ShowCell(int index) {
  const Cell& cell = cells[static_cast<size_t>(index)];
  const int id = TreasureHunt::PieceAt(index);
  cell.piece.SetActive(id >= 0);
  if (id < 0) return;
  // A pulse or flight cut short may have left another scale or opacity on the node, which is
  // reused for whatever piece comes next.
  cell.piece.SetScale(1);
  cell.piece.SetOpacity(1);
  cell.icon.SetSprite(PieceSprite(id));
  cell.crown.SetActive(TreasureHunt::IsMaxId(id));
  cell.produceTip.SetActive(id == TreasureHunt::kProducer);
}

// Brings the cell's piece node back to its home and out of the raised layer. Running tweens are
// stopped first, or an old glide would go on pulling it away.
void TreasureHuntWindow::Snap(int index, bool animated) {
  const Cell& cell = cells[static_cast<size_t>(index)];
  engine::KillTweens(cell.piece);
  cell.piece.Lower();
  if (animated) {
    engine::MoveWorldTo(cell.piece, cell.home, 0.08f);
  } else {
    cell.piece.SetWorldPosition(cell.home);
  }
}

// The save must already hold the piece at `index`, since the cell is drawn from it before the
// flight starts. `from` is a world position, such as the producer's cell or the bubble.
void TreasureHuntWindow::FlyIn(int index, Vec2 from) {
  ShowCell(index);
  const Cell& cell = cells[static_cast<size_t>(index)];
  engine::KillTweens(cell.piece);
  cell.piece.LiftInto(pieceLayer);
  cell.piece.SetWorldPosition(from);
  // Straight toward a point 30 short of the cell on the side it comes from, lifted along the production curve, with
  // a swell on the way; then it settles onto the cell.
  const Vec2 away = from - cell.home;
  const float length = away.Length();
  // Coming from 300 to the right of the cell, the factor is 30 / 300 = 0.1 and the flight aims 30
  // to the right of it. A start on the cell itself has no direction, and the test avoids dividing
  // by zero.
  const Vec2 shortOf = length > 0.00001f ? cell.home + away * (kLandShort / length) : cell.home;
  const engine::Node piece = cell.piece;
  const engine::Sequence flight(cell.piece);
  // The parts overlap by time: the piece swells to 1.4 until 0.18 s, shrinks to 1 by 0.45 s as the
  // flight ends, and settles onto the cell by 0.65 s.
  flight
      .Then(engine::TweenValue(piece, 0, 1, kFlightSeconds,
                               [piece, from, shortOf](float t) {
                                 // The curve's value is added as height on top of the straight
                                 // path. The tween is linear so that the curve alone shapes the
                                 // arc.
                                 const float height = engine::CurveByName(BoardArt::kProduceCurve)(t);
                                 piece.SetWorldPosition(Lerp(from, shortOf, t) + Vec2{0, height});
                               })
                .Eased(engine::Ease::kLinear))
      .At(kFlightSeconds, engine::MoveWorldTo(piece, cell.home, kSettleSeconds))
      .At(0, engine::ScaleTo(piece, kFlightSwell, kSwellSeconds).Eased(engine::Ease::kOutQuad))
      .At(kSwellSeconds, engine::ScaleTo(piece, 1, kFlightSeconds - kSwellSeconds).Eased(engine::Ease::kInQuad))
      .Call([this, index, piece = cell.piece] {
        piece.Lower();
        // The spawn sparkle, fully shown, once; laid over the piece the first time the cell is given one.
        piece.SetOpacity(1);
        // Taken by reference so that the sparkle made here stays in the cell and is reused by
        // later flights.
        engine::Skeleton& tip = cells[static_cast<size_t>(index)].createTip;
        if (!tip) tip = engine::Instantiate("TreasureHuntCellSparkle", piece);
        tip.SetActive(true);
        tip.SetOpacity(1);
        tip.Play("CreateTip", engine::Loop::kOnce, [tip] { tip.SetActive(false); });
      });
}

// Returns the cell index under a world position, or -1 when there is none; callers must test for
// it before indexing `cells`.
int TreasureHuntWindow::HitCell(Vec2 position) const {
  // A page over the board takes the touch; a dragged piece, drawn on top inside its own cell, does not.
  const engine::Node control = engine::ControlAt(position);
  const bool onBoard = std::any_of(cells.begin(), cells.end(), [&](const Cell& cell) { return control == cell.area; });
  if (!onBoard) return -1;
  // The cell panel's corners and side: the gaps between cells belong to the cell above and left of them.
  const engine::Rect board = slotPanel.WorldRect();
  // The bounds are strict, so a point exactly on the panel's edge is outside.
  if (!(board.min.x < position.x && position.x < board.max.x && board.min.y < position.y && position.y < board.max.y)) {
    return -1;
  }
  // Cells are square, so the side found from the height also divides the width. With a side of
  // 100, a point 250 right of the left edge and 130 below the top is column 2, row 1, index 2 +
  // kColumns. Rows count down from max.y because y grows upward.
  const float sideLen = (board.max.y - board.min.y) / TreasureHunt::kRows;
  const int column = static_cast<int>((position.x - board.min.x) / sideLen);
  const int row = static_cast<int>((board.max.y - position.y) / sideLen);
  // A panel wider than its columns would give a column past the last one, which would otherwise
  // wrap into the next row.
  if (column < 0 || column >= TreasureHunt::kColumns || row < 0 || row >= TreasureHunt::kRows) return -1;
  return column + TreasureHunt::kColumns * row;
}

// Frames the cell and makes it the one a second tap acts on. A negative index clears the
// selection, which lets Drop pass on its result unchecked. `pulse` is false after a drop, where
// the pulse would stop the piece's glide.
void TreasureHuntWindow::Select(int index, bool pulse) {
  selectedSlot = index;
  if (index < 0) return ClearSelection();
  const Cell& cell = cells[static_cast<size_t>(index)];
  selectedBox.SetActive(true);
  selectedBox.SetWorldPosition(cell.home);
  // A piece at the top of its chain gets a greyer frame than the others.
  selectedBox.SetTint(TreasureHunt::IsMaxId(TreasureHunt::PieceAt(index)) ? kTopOfChain : engine::Color{});
  PulseAlong(selectedBox, "selectBoxAnima", GameUtil::Values().selectBoxDuration);
  if (pulse) PulseAlong(cell.piece, BoardArt::kScaleCurve, BoardArt::kScaleDuration);
}

void TreasureHuntWindow::ClearSelection() {
  selectedSlot = -1;
  selectedBox.SetActive(false);
}

void TreasureHuntWindow::SetMouseEnable(bool enable) { mouseEnable = enable; }

void TreasureHuntWindow::OnFrame() {
  if (!IsOpen() || cells.empty()) return;
  // With the touch off, a piece in hand goes back to its cell and the press is forgotten, so that
  // turning it on again cannot resume half a drag.
  if (!mouseEnable) {
    if (moveSlot >= 0) Snap(moveSlot, true);
    moveSlot = -1;
    isDrag = false;
    if (selectedSlot >= 0) ClearSelection();
    return;
  }
  const engine::PointerState& pointer = engine::Pointer();
  if (pointer.down) {
    Press(pointer.position);
  } else if (pointer.held && moveSlot >= 0) {
    const Cell& cell = cells[static_cast<size_t>(moveSlot)];
    // Once set, the drag lasts until the release, even if the pointer comes back within 30 of the
    // press.
    if (!isDrag && (pointer.position - originPos).Length() > kDragDistance) {
      isDrag = true;
      // The piece may still be pulsing from its selection; stopping that and restoring the scale
      // keeps it at normal size in the hand.
      engine::KillTweens(cell.piece);
      cell.piece.SetScale(1);
      cell.piece.LiftInto(pieceLayer);
      selectedBox.SetActive(false);
    }
    if (isDrag) cell.piece.SetWorldPosition(pointer.position);
  } else if (pointer.up) {
    Release(pointer.position);
  }
}

// Remembers the cell pressed and frames it, but leaves selectedSlot as it was: Release compares
// the two to tell a second tap from a first. A press on an empty cell leaves moveSlot at -1, and
// the release then does nothing.
void TreasureHuntWindow::Press(Vec2 position) {
  originPos = position;
  isDrag = false;
  moveSlot = -1;
  const int hit = HitCell(position);
  if (hit < 0 || TreasureHunt::PieceAt(hit) < 0) return;
  moveSlot = hit;
  selectedBox.SetActive(true);
  selectedBox.SetWorldPosition(cells[static_cast<size_t>(hit)].home);
}

void TreasureHuntWindow::Release(Vec2 position) {
  // The press is ended before anything is handled, so each return below leaves no piece in hand.
  const int cell = moveSlot;
  moveSlot = -1;
  if (cell < 0) return;
  // The piece can disappear between press and release, for example when the board changes under
  // the pointer.
  if (TreasureHunt::PieceAt(cell) < 0) {
    isDrag = false;
    return ClearSelection();
  }
  if (isDrag) {
    isDrag = false;
    Drop(cell, position);
  } else if (cell == selectedSlot) {
    SecondTap(cell);
  } else {
    Select(cell, true);
  }
}

// Asks the board's rules for the outcome of the drag, then makes the nodes follow. The dragged
// node belongs to the source cell throughout; pieces change cells by redrawing both nodes and
// moving them, not by swapping them.
void TreasureHuntWindow::Drop(int source, Vec2 position) {
  const int target = HitCell(position);
  if (target < 0 || target == source) {
    Snap(source, true);
    return Select(source, false);
  }
  // Read before the drag, which changes what the source cell holds.
  const int id = TreasureHunt::PieceAt(source);
  const TreasureHunt::DragResult result = TreasureHunt::Drag(source, target);
  using Kind = TreasureHunt::DragResult::Kind;
  if (result.kind == Kind::kBack) {
    Snap(source, true);
    return Select(source, false);
  }
  if (result.kind == Kind::kMerged) {
    ShowCell(source);
    Snap(source, false);
    ShowCell(target);
    Snap(target, false);
    const int level = id % 100;
    // The level is held to 1..8 and raised by one: id 203 has level 3 and plays SfxMergelv4, level
    // 0 plays SfxMergelv2, and 12 plays SfxMergelv9.
    AudioManager::PlaySound(fmt::format("SfxMergelv{}", std::max(std::min(level, 8), 1) + 1));
    PulseAlong(cells[static_cast<size_t>(target)].piece, BoardArt::kMergeCurve, BoardArt::kMergeDuration);
    // A merge may yield an extra piece, which flies out of the merged cell to its own.
    if (result.bonus.cell >= 0) FlyIn(result.bonus.cell, cells[static_cast<size_t>(target)].home);
  } else {
    // `aside` is negative when no piece was pushed to a third cell.
    for (const int moved : {source, target, result.aside}) {
      if (moved < 0) continue;
      ShowCell(moved);
    }
    // The pieces that changed cells glide from where they were.
    const Vec2 dropped = cells[static_cast<size_t>(source)].piece.WorldPosition();
    Snap(source, false);
    cells[static_cast<size_t>(target)].piece.SetWorldPosition(dropped);
    Snap(target, true);
    // The piece that stood on the target glides from there, either to the third cell or, in a
    // swap, to the source.
    if (result.aside >= 0) {
      cells[static_cast<size_t>(result.aside)].piece.SetWorldPosition(cells[static_cast<size_t>(target)].home);
      Snap(result.aside, true);
    } else if (TreasureHunt::PieceAt(source) >= 0) {
      cells[static_cast<size_t>(source)].piece.SetWorldPosition(cells[static_cast<size_t>(target)].home);
      Snap(source, true);
    }
  }
  // The frame goes to the cell where the rules say the piece rests.
  Select(result.rests, false);
}

// The selected piece is used according to its kind: a producer makes a piece, a card chest opens,
// a currency is collected, and anything else is only pulsed again.
void TreasureHuntWindow::SecondTap(int index) {
  const int id = TreasureHunt::PieceAt(index);
  const Vec2 at = cells[static_cast<size_t>(index)].home;
  if (id == TreasureHunt::kProducer) {
    const std::optional<TreasureHunt::Produced> made = TreasureHunt::Produce(index);
    // An empty result is shown as a full board, and the producer stays selected.
    if (!made) {
      GameUtil::ShowTip("棋盘已满", at, GameUtil::kTipFontSize);
      return;
    }
    AudioManager::PlaySound("SfxMergeSpawnManual");
    FlyIn(made->piece.cell, at);
    // A producer that has run out is redrawn from the save and loses its selection, so the next
    // tap there starts anew.
    if (made->spent) {
      ShowCell(index);
      GameUtil::PlaySandBreak(at);
      ClearSelection();
    }
    return;
  }
  if (id == TreasureHunt::kCardChest) {
    const std::optional<TreasureHunt::Card> card = TreasureHunt::CollectCard(index);
    if (!card) return;
    ShowCell(index);
    GameUtil::PlaySandBreak(at);
    ClearSelection();
    PopManager::PopWindowImmediate("CardRewardPage", {card->season, card->group, card->index});
    return;
  }
  if (TreasureHunt::IsCurrency(id)) {
    // The chain is the id without its last two digits: 2003 / 100 = 20 plays the coin sound, 2101
    // gives 21 and the diamond sound, other chains the energy sound.
    const int chain = id / 100;
    if (!TreasureHunt::CollectCurrency(index)) return;
    AudioManager::PlaySound(chain == 20   ? "SfxMergeCollectCoins"
                            : chain == 21 ? "SfxMergeCollectDiamond"
                                          : "SfxMergeCollectEnergy");
    GameUtil::PlayCollectEffect(at, 0.5f, "jinbifeiru2");
    ShowCell(index);
    ClearSelection();
    return;
  }
  Select(index, true);
}

// ---- The bubble ----

void TreasureHuntWindow::CollectReward() {
  if (guide::FeatureGuideRuns(kGuide)) GuidePage::CheckFeatureGuide(kGuide, 4, {});
  AudioManager::PlaySound("SfxMergeSpawnManual");
  const Json queue = TreasureHunt::Node()["reward"];
  // An empty queue stops here, so the failure below can only mean that no cell took the piece.
  if (!queue.IsArray() || queue.Empty()) return;
  const Vec2 from = bubble.WorldPosition();
  const std::optional<TreasureHunt::Placed> placed = TreasureHunt::CollectReward();
  if (!placed) {
    AudioManager::PlaySound("SfxButtonClick");
    GameUtil::ShowTip("棋盘已满", from + Vec2{10, 0}, GameUtil::kTipFontSize);
    return;
  }
  AudioManager::PlaySound("SfxMergeSpawnManual");
  FlyIn(placed->cell, from);
  // Comes after the piece has been placed, so the bubble shows the next find or gives way to the
  // start button.
  RefreshRewardButton();
}

void TreasureHuntWindow::RefreshRewardButton() {
  const Json queue = TreasureHunt::Node()["reward"];
  const int count = queue.IsArray() ? queue.Size() : 0;
  // The start button may still be waiting out its delayed growth; left running, it would appear
  // beside a bubble that has just filled.
  engine::KillTweens(startBtn);
  if (count > 0) {
    bubble.SetActive(true);
    // The queue's last entry is the newest find, the one a tap places.
    bubbleIcon.SetSprite(PieceSprite(queue[count - 1].Int()));
    bubbleRedPoint.SetActive(count >= 2);
    bubbleNum.SetText(count);
    // Hidden by scale rather than by activity, so that its return can be a growth from zero.
    startBtn.SetScale(0);
  } else {
    bubble.SetActive(false);
    startBtn.SetScale(0);
    engine::ScaleTo(startBtn, 1, 0.5f).Eased(engine::Ease::kOutBack).Delayed(1);
  }
}

// ---- Milestones ----

void TreasureHuntWindow::ShowMilestones() {
  // -1 means that no milestone is reached: every icon stays grey and the clamp keeps the bar at 0.
  const int reached = TreasureHunt::Node()["milestone"].Int(-1);
  const int icons = static_cast<int>(milestoneIcons.size());
  // The first icon stands at 0 and the last at 1, so with nine icons milestone 4 gives 4 / 8 =
  // 0.5. A single icon would divide by zero.
  milestone.SetValue(icons > 1 ? std::clamp(static_cast<float>(reached) / (icons - 1), 0.f, 1.f) : 0);
  for (int i = 0; i < icons; ++i) {
    milestoneIcons[static_cast<size_t>(i)].SetSprite(PieceSprite(i));
    milestoneIcons[static_cast<size_t>(i)].SetTint(i <= reached ? engine::Color{} : kUnreached);
  }
  for (size_t k = 0; k < milestoneChecks.size() && k < 3; ++k) {
    milestoneChecks[k].SetActive(reached >= TreasureHunt::kMilestoneLevels[k]);
  }
}

void TreasureHuntWindow::TreasureHuntUpgrade() {
  // The level is read once here; a milestone reached while the routine plays does not change what
  // this run shows.
  engine::Start(Root(), PlayUpgrade(TreasureHunt::Node()["milestone"].Int(-1)));
}

// Fills the bar, lights the icons newly reached one after another, then shows the level-up page.
// The window must still show the earlier state when it starts, because the icons' tints decide
// which of them are new.
engine::Routine TreasureHuntWindow::PlayUpgrade(int level) {
  const int icons = static_cast<int>(milestoneIcons.size());
  engine::KillTweens(milestone);
  for (const engine::Image& icon : milestoneIcons) {
    engine::KillTweens(icon);
    // An earlier run may have been cut off in mid swell.
    icon.SetScale(1);
  }
  // The touch stays off through the whole sequence and comes back with the level-up page's close
  // button.
  SetMouseEnable(false);
  if (icons > 1) engine::SlideTo(milestone, std::clamp(static_cast<float>(level) / (icons - 1), 0.f, 1.f), 1);
  co_await engine::Seconds(1);
  for (int i = 0; i <= level && i < icons; ++i) {
    const engine::Image icon = milestoneIcons[static_cast<size_t>(i)];
    // Icons already lit cost no time. Each new one takes 0.4 s, so going from milestone 2 to 4
    // takes 0.8 s after the bar's first second.
    if (IsWhite(icon.Tint())) continue;
    GameUtil::PlayCollectEffect(icon.WorldPosition(), 0.5f, "jinbifeiru2");
    engine::ScaleTo(icon, 1.3f, 0.2f);
    co_await engine::Seconds(0.2f);
    icon.SetTint(engine::Color{});
    engine::ScaleTo(icon, 1, 0.2f);
    co_await engine::Seconds(0.2f);
  }
  for (size_t k = 0; k < milestoneChecks.size() && k < 3; ++k) {
    milestoneChecks[k].SetActive(level >= TreasureHunt::kMilestoneLevels[k]);
  }
  levelUpIcon.SetSprite(PieceSprite(std::clamp(level, 0, 8)));
  // The page cannot be closed while its panel is still growing, half a second in all.
  levelUpCloseBtn.SetInteractable(false);
  levelUpTip.SetActive(false);
  UIManager::ChangePage(levelUpPage, true);
  levelUpPanel.SetScale(0);
  engine::ScaleTo(levelUpPanel, 1, 0.5f).Eased(engine::Ease::kOutBack);
  co_await engine::Seconds(0.5f);
  levelUpCloseBtn.SetInteractable(true);
  levelUpTip.SetActive(true);
}

// ---- The rules ----

void TreasureHuntWindow::OpenRules() {
  // Built the first time it opens: most openings of the hunt never show the rules.
  if (!rulesCloseBtn) {
    engine::Instantiate("TreasureHuntRulesPanel", rulesPage);
    // Also marks the panel as built, which is why it starts out empty in the window.
    rulesCloseBtn = rulesPage.Find("treasureHuntRulesCloseBtn");
    rulesCloseBtn.OnClick([this] {
      if (guide::FeatureGuideRuns(kGuide)) GuidePage::CheckFeatureGuide(kGuide, 3, bubble);
      UIManager::ChangePage(rulesPage, false);
      SetMouseEnable(true);
    });
  }
  MyExtensionMethod::ResetCanvasSort(rulesBtn);
  UIManager::ChangePage(rulesPage, true);
  // Undone by the close button; until then the board ignores the pointer.
  SetMouseEnable(false);
  if (guide::FeatureGuideRuns(kGuide)) GuidePage::CheckFeatureGuide(kGuide, 2, rulesCloseBtn);
  PlayRules();
}

void TreasureHuntWindow::PlayRules() {
  // TryFind allows for a layout without the steps, in which case the rules show without animation.
  const engine::Node steps = rulesPage.TryFind("steps");
  // Step, arrow, step, arrow, step: the first two steps slide down onto their places as they fade in, each arrow
  // shows when the step before it is there, and the last step grows.
  if (!steps || steps.ChildCount() < 5) return;
  const std::vector<engine::Node> part = steps.Children();
  for (const engine::Node& node : part) {
    engine::KillTweens(node);
    // A replay may interrupt the last one with steps still off their places. Without this reset
    // the homes read below would be the shifted ones, and the steps would end too high.
    node.SetOffset({});
  }
  const Vec2 firstHome = part[0].Position();
  const Vec2 secondHome = part[2].Position();
  part[0].SetPosition(firstHome + Vec2{0, kRulesSlide});
  part[0].SetOpacity(0);
  part[1].SetActive(false);
  part[2].SetPosition(secondHome + Vec2{0, kRulesSlide});
  part[2].SetOpacity(0);
  part[3].SetActive(false);
  part[4].SetScale(0);
  const engine::Sequence sequence(Root());
  // The first arrow shows at 1 s, the second at 2 s, and the last step is fully grown at 3 s.
  sequence.Wait(0.5f)
      .Then(engine::MoveTo(part[0], firstHome, 0.5f))
      .With(engine::FadeTo(part[0], 1, 0.5f))
      .Call([shown = part[1]] { shown.SetActive(true); })
      .Wait(0.5f)
      .Then(engine::MoveTo(part[2], secondHome, 0.5f))
      .With(engine::FadeTo(part[2], 1, 0.5f))
      .Call([shown = part[3]] { shown.SetActive(true); })
      .Wait(0.5f)
      .Then(engine::ScaleTo(part[4], 1, 0.5f).Eased(engine::Ease::kOutBack));
}

namespace TreasureHuntPage {

// Does nothing while the window is not loaded. Nothing is lost, because opening it draws the
// milestones from the save.
void TreasureHuntUpgrade() {
  if (TreasureHuntWindow* window = LoadedTreasureHuntWindow()) window->TreasureHuntUpgrade();
}

void RefreshRewardButton() {
  if (TreasureHuntWindow* window = LoadedTreasureHuntWindow()) window->RefreshRewardButton();
}

void BuyPassPack() {
  if (TreasureHuntWindow* window = LoadedTreasureHuntWindow()) window->BuyPassPack();
}

}  // namespace TreasureHuntPage

SHELLBAY_WINDOW(TreasureHuntWindow);
