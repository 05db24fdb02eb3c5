/*
 * Draws the bake board from the controller's save and turns the pointer into moves, merges, swaps
 * and uses. `chesses` holds the view standing in each cell and has to agree with the save's slots,
 * so moving or removing a view goes together with writing the record; products that the controller
 * places arrive by message with their record already written. A touch runs from the frame callback
 * through press, hold and release, and is dropped while `mouseEnable` is off, which the panels and
 * the tutorial see to. What opening subscribes to, closing undoes.
 */
#include "events/bake/bake_page.h"

#include <fmt/core.h>

#include <algorithm>

#include "board/board_art.h"
#include "core/audio/audio_manager.h"
#include "core/bus/message.h"
#include "core/clock/time_helpers.h"
#include "core/clock/timer_manager.h"
#include "core/config/game_config.h"
#include "core/currency/currency.h"
#include "core/databases/databases.h"
#include "core/feedback/game_util.h"
#include "core/pool/object_pool.h"
#include "core/rewards/add_reward.h"
#include "core/shared/utility.h"
#include "engine/base/calendar.h"
#include "engine/motion/ease.h"
#include "engine/scene/input.h"
#include "events/bake/bake_controller.h"
#include "events/bake/bake_spiral.h"
#include "town/map/map_manager.h"
#include "ui/main_screen/side_entries.h"
#include "ui/tutorial/guide_page.h"
#include "ui/ui_manager.h"

namespace {

/// A pointer that moves further than this from its press drags the piece.
constexpr float kDragDistance = 30;
// A catalogue id divided by 100 gives its chain, so id 2003 belongs to chain 20 and pays coins.
// Two chains pay energy.
constexpr int kCoinChain = 20;
constexpr int kGemChain = 21;
constexpr int kEnergyChain = 22;
constexpr int kEnergyChainToo = 56;
constexpr float kBarSeconds = 1;
constexpr float kIconPopSeconds = 0.2f;
constexpr const char* kGuide = "bake";

BakeController& Bake() { return BakeController::Instance(); }

}  // namespace

BakePage::BakePage(engine::Node root) : BaseWindow(std::move(root)) {
  for (int id = 0; id <= kBakeTopPiece; ++id) chessSprs.push_back(fmt::format("Bake/piece{}", id));
  Bake().SetChessSprite(chessSprs);

  // The cells need their final places before the saved pieces below are set on them.
  tran_slotParent.ForceLayout();
  for (int cell = 0; cell < kBakeCells; ++cell) cells[cell] = tran_slotParent.Find(fmt::format("cell{}", cell));
  for (const engine::Node& icon : tran_milestonePanel.Children()) milestoneIcons.emplace_back(icon);
  giftShop = &go_giftPage.Add<BakeGiftShop>();
  // Pieces lie over the cells but must not catch the touch: a press counts only if the control
  // under it is the cell itself.
  tran_chessParent.SetTouchable(false);

  if (const BakeSaveData* save = Bake().SaveData()) {
    for (int cell = 0; cell < kBakeCells && cell < static_cast<int>(save->slots.size()); ++cell) {
      if (save->slots[cell].id >= 0) MakeChess(cell, save->slots[cell].id, {}, true);
    }
  }

  btn_close.OnClick([this] { CloseWindow(); });
  btn_rule.OnClick([this] { OnRuleClick(); });
  btn_closeRule.OnClick([this] { OnRuleCloseClick(); });
  btn_bubble.OnClick([this] { OnCollectRewardClick(); });
  btn_start.OnClick([this] { OnStartClick(); });
  btn_giftShop.OnClick([this] { OnGiftShopClick(); });
  // Input comes back only if neither the mask nor the rules still cover the board.
  btn_upgradeClose.OnClick([this] {
    tran_chessUpgradePage.SetActive(false);
    upgradeShown = false;
    mouseEnable = !(maskShown || rulesShown);
  });
  RefreshTime(Bake().EndT() - TimerManager::NowT());

  // The gift shop opens by itself once a local day, from the page's creation.
  BakeSaveData* save = Bake().SaveData();
  const int64_t now = TimerManager::NowT();
  if (save && !GuidePage::isGuiding() && Bake().CheckGiftTimeOpen() && save->saveTime < now) {
    OnGiftShopClick();
    // The save keeps the coming midnight, not the moment of opening, so the comparison with the
    // current time above is enough to hold the shop back until the next day.
    save->saveTime = engine::LocalMidnight(now, 1);
    Bake().Save();
  }
}

// ---- Opening and closing ----

void BakePage::ActionWhenOpenWindow(const ui::WindowArgs&) {
  bus::Message<BakeProductPlaced>::Subscribe(
      this, [this](const BakeProductPlaced& placed) { OnProductPlaced(placed.id, placed.target, placed.source); });
  bus::Message<BakeGainChanged>::Subscribe(this, [this](const BakeGainChanged&) { RefreshRewardButton(); });
  timeSubscription = Bake().activityUpdateEvent.Add(this, [this](int64_t left) { RefreshTime(left); });
  RefreshTime(Bake().EndT() - TimerManager::NowT());
  RefreshRewardButton();
  RefreshMilestone();
  // Input stays off under a panel that shows already (the gift shop that opened at the creation).
  mouseEnable = !(maskShown || rulesShown || upgradeShown);
  // During the tutorial the board stays off, and the first step is given the rules button.
  if (GuidePage::isGuiding()) {
    mouseEnable = false;
    MyExtensionMethod::ResetCanvasSort(ui::SideEntryButton("btn_bake"));
    GuidePage::CheckFeatureGuide(kGuide, 1, btn_rule);
  }
  MapManager::SetPreMouseEnable(true);
  holdsPointer = true;
  btn_giftShop.SetActive(Bake().CheckGiftTimeOpen());
}

void BakePage::ActionWhenCloseWindow() {
  bus::Message<BakeProductPlaced>::Unsubscribe(this);
  bus::Message<BakeGainChanged>::Unsubscribe(this);
  MapManager::SetPreMouseEnable(false);
  holdsPointer = false;
  Bake().activityUpdateEvent.Remove(timeSubscription);
  timeSubscription = 0;
  // A piece still in the hand goes back to its cell before the page is gone.
  CancelTouch();
  giftShop->Hide();
}

void BakePage::OnDestroy() {
  Bake().activityUpdateEvent.Remove(timeSubscription);
  // Closing has already released the map's pointer and cleared the flag; this covers a page
  // destroyed while open, without releasing twice.
  if (holdsPointer) MapManager::SetPreMouseEnable(false);
  BaseWindow::OnDestroy();
}

void BakePage::RefreshTime(int64_t left) { tmp_time.SetText(TimerManager::RefreshTimer(std::max<int64_t>(0, left))); }

// ---- The pointer ----

int BakePage::HitCell(Vec2 point) const {
  // Read at every touch, so that the pop-in's scale or a moved panel never leaves a stale grid.
  const engine::Rect grid = tran_slotParent.WorldRect();
  // World y grows upwards while rows count downwards, so rows are measured from the top edge.
  const float left = grid.min.x;
  const float top = grid.max.y;
  const float side = (grid.max.y - grid.min.y) / kBakeRows;
  if (!(point.x > left && point.x < grid.max.x && point.y > grid.min.y && point.y < top) || side <= 0) return -1;
  // With a side of 100, a point 250 right of the left edge and 130 below the top is in column 2,
  // row 1, which is cell 2 + 1 * 5 = 7.
  const int column = static_cast<int>((point.x - left) / side);
  const int row = static_cast<int>((top - point.y) / side);
  // The side comes from the height alone, so in a grid slightly wider than high a point near the
  // right edge could give column 5.
  if (column < 0 || column >= kBakeColumns || row < 0 || row >= kBakeRows) return -1;
  return column + row * kBakeColumns;
}

// Handles one phase of the touch a frame. With input off it cancels every frame, so a drag in
// progress ends as soon as a panel takes over.
void BakePage::OnFrame() {
  if (!IsOpen()) return;
  if (!mouseEnable) {
    CancelTouch();
    return;
  }
  const engine::PointerState& pointer = engine::Pointer();
  if (pointer.down) {
    Press(pointer.position);
  } else if (pointer.held) {
    Hold(pointer.position);
  } else if (pointer.up) {
    Release(pointer.position);
  }
}

void BakePage::CancelTouch() {
  if (moveChess) moveChess->ResetChessPos(true, false);
  moveChess = nullptr;
  isDrag = false;
  img_selectBox.SetActive(false);
}

void BakePage::Press(Vec2 point) {
  isDrag = false;
  originPos = point;
  moveChess = nullptr;
  const int cell = HitCell(point);
  // A control over the tray (a panel, a button) takes the touch instead.
  if (cell < 0 || !(engine::ControlAt(point) == cells[cell])) return;
  // An empty cell leaves this null, and the hold and release that follow then do nothing.
  moveChess = chesses[cell];
  if (!moveChess) return;
  ShowSelectBox(moveChess);
  moveChess->SelectAni();
}

// The distance is measured from the press until it is passed once; after that the piece follows
// the pointer even back inside the limit.
void BakePage::Hold(Vec2 point) {
  if (!moveChess) return;
  if (!isDrag && (point - originPos).Length() > kDragDistance) {
    img_selectBox.SetActive(false);
    moveChess->BeginDrag();
    isDrag = true;
  }
  if (isDrag) moveChess->Root().SetWorldPosition(point);
}

// A drag ends in a return, a merge or exchange, or a move to a free cell. Without a drag, the
// first tap selects the piece and a further tap on the selected piece uses it.
void BakePage::Release(Vec2 point) {
  BakeChess* piece = moveChess;
  // Cleared before anything else, as the steps below may give the piece's view back to the pool.
  moveChess = nullptr;
  if (!piece) return;
  if (isDrag) {
    isDrag = false;
    const int hit = HitCell(point);
    if (hit < 0 || hit == piece->Cell()) {
      piece->ResetChessPos(true, false);
    } else if (BakeChess* other = chesses[hit]) {
      CheckMergeChess(*piece, *other);
      return;
    } else {
      MoveChessToNew(piece->Cell(), hit, *piece, false);
      // The controller looks the piece up by its cell, so its record has to be in the new cell by
      // now.
      Bake().CheckMoveChess(hit);
    }
    ShowSelectBox(piece);
    return;
  }
  if (piece == selectChess) {
    UseChess(*piece);
  } else {
    selectChess = piece;
  }
}

// ---- Pieces ----

BakeChess* BakePage::MakeChess(int cell, int id, Vec2 from, bool jump) {
  // The view may be a used one from the pool, hence Ensure rather than Add, and Init sets its cell
  // and id anew. `from` matters only without `jump`.
  const engine::Node view = ObjectPool::GetFromPool(bakeChessPre, tran_chessParent);
  BakeChess& piece = view.Ensure<BakeChess>();
  chesses[cell] = &piece;
  if (!jump) view.SetWorldPosition(from);
  piece.Init(cell, id, cells[cell], jump);
  return &piece;
}

// Empties the cell in both the view table and the save. The selection and the held piece are
// dropped too, since a pooled view can return as another piece and must not be reached through an
// old pointer.
void BakePage::RemoveChess(int cell) {
  BakeChess* piece = chesses[cell];
  if (!piece) return;
  chesses[cell] = nullptr;
  Bake().AddChess(cell, kBakeEmpty);
  if (selectChess == piece) selectChess = nullptr;
  if (moveChess == piece) moveChess = nullptr;
  ObjectPool::PushToPollRemoveParent(piece->Root());
}

// Different ids exchange places, two equal pieces at the top of their chain cannot merge and the
// dragged one goes back, and other equal pairs merge. After a merge the dragged view is gone, so
// the frame and the selection pass to the target.
void BakePage::CheckMergeChess(BakeChess& orign, BakeChess& target) {
  BakeChess* framed = &orign;
  if (orign.Id() != target.Id()) {
    ExchangeChess(orign, target);
  } else if (BakeController::IsMaxId(orign.Id())) {
    orign.ResetChessPos(true, false);
  } else {
    MergeChess(orign, target);
    selectChess = &target;
    framed = &target;
  }
  ShowSelectBox(framed);
}

// The order matters: the dragged piece leaves first so that its cell is free for products, and the
// target's new record is written before the controller is asked what the new piece gives.
void BakePage::MergeChess(BakeChess& orign, BakeChess& target) {
  RemoveChess(orign.Cell());
  const int made = target.Id() + 1;
  target.SetId(made);
  Bake().AddChess(target.Cell(), made);
  Bake().CheckUpgradeChess(target.Cell());
  // The number is held between 2 and 9: making piece 3 plays SfxMergelv5, and from piece 7 up it
  // stays at SfxMergelv9.
  AudioManager::PlaySound(fmt::format("SfxMergelv{}", std::min(std::max(made + 1, 1), 8) + 1));
  target.MergeAni();
  BakeSaveData* save = Bake().SaveData();
  // Catalogue pieces merge here too, and their far larger ids would otherwise overrun the
  // milestone.
  if (save && IsBakeId(made) && made > save->milestone) {
    save->milestone = made;
    Bake().Save();
    UpgradeChessTip();
  }
}

// Pushes the target to the nearest free cell in spiral order around it and gives its place to the
// dragged piece. The dragged piece's old cell does not count as free.
void BakePage::ExchangeChess(BakeChess& orign, BakeChess& target) {
  const int from = orign.Cell();
  const int to = target.Cell();
  int free = -1;
  for (const int cell : bake::SpiralCells(to)) {
    if (!chesses[cell] && cell != from) {
      free = cell;
      break;
    }
  }
  if (free >= 0) {
    // The target has to leave first: moving the dragged piece in before that would overwrite the
    // target's entry, and the second move would then clear it.
    MoveChessToNew(to, free, target, true);
    MoveChessToNew(from, to, orign, false);
    // Both pieces are asked only after both have settled, so products cannot land in a cell that
    // one of them is about to take.
    Bake().CheckMoveChess(free);
    Bake().CheckMoveChess(to);
    return;
  }
  // A full board: the two swap, and nothing produces.
  std::swap(chesses[from], chesses[to]);
  Bake().ExchangeChess(from, to);
  orign.SetSlot(to, cells[to], true);
  target.SetSlot(from, cells[from], false);
  target.ResetChessPos(true, false);
}

// Expects `to` to be empty, as its entry is overwritten. The record is exchanged with the empty
// one rather than written anew, which keeps what the piece has already handed out.
void BakePage::MoveChessToNew(int from, int to, BakeChess& piece, bool anim) {
  chesses[from] = nullptr;
  chesses[to] = &piece;
  Bake().ExchangeChess(from, to);
  piece.SetSlot(to, cells[to], !anim);
  if (anim) piece.ResetChessPos(true, false);
}

// A currency piece is cashed in for its catalogue price and leaves the board; for the others the
// controller decides what a tap gives and whether the piece survives it.
void BakePage::UseChess(BakeChess& piece) {
  const int cell = piece.Cell();
  const int id = piece.Id();
  if (BakeController::IsCurrency(id)) {
    const GroupDatabase& catalogue = GameConfig::Database().groupDatabase;
    // An id that the catalogue does not know pays 0 but still leaves the board.
    const int price = catalogue.Has(id) ? catalogue.GetInfo(id).price : 0;
    const Vec2 at = cells[cell].WorldPosition();
    const int chain = id / 100;
    // The piece leaves the board in the same save as its payment.
    RemoveChess(cell);
    if (chain == kCoinChain) {
      GameData::ChangeCoin(price, at, true, GameData::kGrantSource);
      AudioManager::PlaySound("SfxMergeCollectCoins");
    } else if (chain == kGemChain) {
      GameData::ChangeGem(price, at, true, {}, GameData::kGrantSource);
      AudioManager::PlaySound("SfxMergeCollectDiamond");
    } else if (chain == kEnergyChain || chain == kEnergyChainToo) {
      GameData::ChangeEnergy(price, at, true, GameData::kGrantSource);
      AudioManager::PlaySound("SfxMergeCollectEnergy");
    }
    selectChess = nullptr;
    // Runs after the removal, because the cell just freed is what a stock producer may fill.
    Bake().TryUseChessTime();
    // Comes last so that the commit covers the payment, the removal and the refill.
    GameData::CommitNow();
    img_selectBox.SetActive(false);
    return;
  }
  if (Bake().CheckClickChess(cell, cells[cell].WorldPosition())) {
    ShowSelectBox(&piece);
    piece.SelectAni();
    return;
  }
  // Used up: the controller has emptied its cell already.
  chesses[cell] = nullptr;
  selectChess = nullptr;
  ObjectPool::PushToPollRemoveParent(piece.Root());
  img_selectBox.SetActive(false);
}

// Changes views only. An old view in the cell goes straight to the pool, because RemoveChess would
// write an empty record over the product just placed.
void BakePage::OnProductPlaced(int id, int target, int source) {
  if (target < 0 || target >= kBakeCells) return;
  if (BakeChess* old = chesses[target]) {
    chesses[target] = nullptr;
    ObjectPool::PushToPollRemoveParent(old->Root());
  }
  // A product without a valid source starts from its own cell.
  const Vec2 from = source >= 0 && source < kBakeCells ? cells[source].WorldPosition() : cells[target].WorldPosition();
  MakeChess(target, id, from, false)->ResetChessPos(true, true);
}

// ---- Selection ----

void BakePage::ShowSelectBox(BakeChess* piece) {
  if (!piece) {
    img_selectBox.SetActive(false);
    return;
  }
  img_selectBox.SetActive(true);
  img_selectBox.SetWorldPosition(cells[piece->Cell()].WorldPosition());
  img_selectBox.SetOpacity(BakeController::IsMaxId(piece->Id()) ? 0.8f : 1);
  // An earlier run is stopped first, or two tweens would set the box's scale at once.
  selectBoxTween.Kill();
  const engine::Node box = img_selectBox;
  selectBoxTween = engine::TweenValue(this, 0, 1, BoardArt::kScaleDuration,
                                      [box](float t) { box.SetScale(engine::CurveByName("selectBoxAnima")(t)); });
}

// ---- The gain button ----

void BakePage::OnCollectRewardClick() {
  if (GuidePage::isGuiding()) {
    MyExtensionMethod::ResetCanvasSort(btn_bubble);
    // The last step is reached by the press itself, whether or not a piece can be placed.
    GuidePage::CheckFeatureGuide(kGuide, 4, {});
  }
  AudioManager::PlaySound("SfxMergeSpawnManual");
  if (Bake().GainCount() == 0) return;
  // Takes the lowest free cell, not the nearest one. It is looked for before the stack is popped,
  // so a full board loses no waiting piece.
  int cell = 0;
  while (cell < kBakeCells && chesses[cell]) ++cell;
  if (cell >= kBakeCells) {
    AudioManager::PlaySound("SfxButtonClick");
    GameUtil::ShowTip("棋盘已满", btn_bubble.WorldPosition() + Vec2{10, 0}, GameUtil::kTipFontSize);
    return;
  }
  AudioManager::PlaySound("SfxMergeSpawnManual");
  // The pop does not save; writing the cell right after it does, so the piece leaves the stack and
  // enters the board in one save.
  const int id = Bake().GetGainSlot();
  Bake().AddChess(cell, id);
  MakeChess(cell, id, btn_bubble.WorldPosition(), false)->ResetChessPos(true, true);
  RefreshRewardButton();
  BakeSaveData* save = Bake().SaveData();
  if (save && id > save->milestone) {
    save->milestone = id;
    Bake().Save();
    UpgradeChessTip();
  }
}

void BakePage::RefreshRewardButton() {
  const BakeSaveData* save = Bake().SaveData();
  const int waiting = Bake().GainCount();
  // The start button's return is delayed by a second. If a piece arrives in that time, the old
  // tween would bring the button back beside the bubble.
  engine::KillTweens(btn_start);
  btn_bubble.SetActive(waiting > 0);
  if (waiting == 0) {
    engine::ScaleTo(btn_start, 1, 0.5f).Eased(engine::Ease::kOutBack).Delayed(1);
  } else {
    btn_start.SetScale(0);
    tmp_bubble.Parent().SetActive(waiting > 1);
    tmp_bubble.SetText(waiting);
    // Pieces are waiting here, so the save exists and the stack is not empty. The last entry is
    // the one that the next press takes.
    const int top = save->gainSlots.back();
    img_bubbleChess.SetSprite(Bake().GetChessSprite(top));
  }
  UIManager::RefreshBakeRedPoint();
}

// ---- The milestone bar and the upgrade window ----

void BakePage::RefreshMilestone() {
  const BakeSaveData* save = Bake().SaveData();
  const int milestone = save ? save->milestone : -1;
  // Milestone 5 of a top piece 10 fills half the bar; the -1 of a missing save counts as 0.
  slider_milestone.SetValue(std::max(0, milestone) / static_cast<float>(kBakeTopPiece));
  for (size_t i = 0; i < milestoneIcons.size(); ++i) {
    if (i < chessSprs.size()) milestoneIcons[i].SetSprite(chessSprs[i]);
    // A full tint marks an icon as reached. The milestone animation reads it back to find the
    // icons that are new.
    if (milestone >= static_cast<int>(i)) milestoneIcons[i].SetTint({});
  }
}

void BakePage::UpgradeChessTip() {
  const BakeSaveData* save = Bake().SaveData();
  if (!save) return;
  const int milestone = save->milestone;
  milestoneTween.Kill();
  // Pops still running are stopped and their size restored. An icon stopped before it was tinted
  // stays dark and gets its pop after the bar's next run.
  for (const engine::Image& icon : milestoneIcons) {
    engine::KillTweens(icon);
    icon.SetScale(1);
  }
  milestoneTween =
      engine::SlideTo(slider_milestone, std::max(0, milestone) / static_cast<float>(kBakeTopPiece), kBarSeconds)
          .OnDone([this, milestone] {
            for (int i = 0; i <= milestone && i < static_cast<int>(milestoneIcons.size()); ++i) {
              const engine::Image icon = milestoneIcons[i];
              const engine::Color tint = icon.Tint();
              // Icons already in full colour were shown before: going from milestone 3 to 4 skips
              // icons 0 to 3 and pops icon 4.
              if (tint.r >= 1 && tint.g >= 1 && tint.b >= 1) continue;
              GameUtil::PlayCollectEffect(icon.WorldPosition(), 0.5f, "jinbifeiru2");
              engine::Sequence pop(icon);
              pop.Then(engine::ScaleTo(icon, 1.3f, kIconPopSeconds))
                  .Call([icon] { icon.SetTint({}); })
                  .Then(engine::ScaleTo(icon, 1, kIconPopSeconds))
                  .Call([this, i] { OpenUpgrade(i); });
            }
          });
}

void BakePage::OpenUpgrade(int level) {
  tran_chessUpgradePage.SetActive(true);
  upgradeShown = true;
  mouseEnable = false;
  // The close button stays off until the icon has grown in, so that a quick tap cannot skip the
  // window.
  btn_upgradeClose.SetInteractable(false);
  go_upgradeTip.SetActive(false);
  if (level >= 0 && level < static_cast<int>(chessSprs.size())) img_upgradeIcon.SetSprite(chessSprs[level]);
  engine::KillTweens(tran_chessUpgradeReward);
  tran_chessUpgradeReward.SetScale(0);
  engine::ScaleTo(tran_chessUpgradeReward, 1, 0.5f).Eased(engine::Ease::kOutBack).OnDone([this] {
    btn_upgradeClose.SetInteractable(true);
    go_upgradeTip.SetActive(true);
  });
}

// ---- The rules ----

void BakePage::OnRuleClick() {
  mouseEnable = false;
  rulesShown = true;
  go_rulePage.SetActive(true);
  if (GuidePage::isGuiding()) {
    MyExtensionMethod::ResetCanvasSort(btn_rule);
    GuidePage::CheckFeatureGuide(kGuide, 2, btn_closeRule);
  }
  AudioManager::PlaySound("SfxButtonClick");
  const engine::Node steps = go_rulePage.Find("steps");
  const engine::Node first = steps.Find("rule1");
  const engine::Node second = steps.Find("rule2");
  const engine::Node third = steps.Find("rule3");
  const engine::Node fourth = steps.Find("rule4");
  const engine::Node fifth = steps.Find("rule5");
  // The steps are put back to their hidden state at each opening, since an earlier showing left
  // them visible or halfway.
  for (const engine::Node& step : {first, second, third, fourth, fifth}) engine::KillTweens(step);
  first.SetOffset({0, -124});
  first.SetOpacity(0);
  second.SetActive(false);
  third.SetOffset({0, -124});
  third.SetOpacity(0);
  fourth.SetActive(false);
  fifth.SetScale(0);
  // Steps 1 and 3 slide in, 2 and 4 switch on behind them and 5 pops up; three waits and three
  // moves of 0.5 seconds make 3 seconds in all.
  engine::Sequence show(go_rulePage);
  show.Wait(0.5f)
      .Then(engine::OffsetTo(first, {0, 0}, 0.5f))
      .With(engine::FadeTo(first, 1, 0.5f))
      .Call([second] { second.SetActive(true); })
      .Wait(0.5f)
      .Then(engine::OffsetTo(third, {0, 0}, 0.5f))
      .With(engine::FadeTo(third, 1, 0.5f))
      .Call([fourth] { fourth.SetActive(true); })
      .Wait(0.5f)
      .Then(engine::ScaleTo(fifth, 1, 0.5f).Eased(engine::Ease::kOutBack));
}

void BakePage::OnRuleCloseClick() {
  rulesShown = false;
  mouseEnable = !(maskShown || upgradeShown);
  go_rulePage.SetActive(false);
  AudioManager::PlaySound("SfxButtonClick");
  if (GuidePage::isGuiding()) {
    MyExtensionMethod::ResetCanvasSort(btn_closeRule);
    // The bubble shows only while pieces wait. A tutorial that waited its turn may come after the player has placed
    // them all: it ends here, rather than pointing at a button that is not there and holding the whole page.
    if (Bake().GainCount() > 0) {
      GuidePage::CheckFeatureGuide(kGuide, 3, btn_bubble);
    } else {
      GuidePage::CheckFeatureGuide(kGuide, 4, {});
    }
  }
}

// ---- The way to the board and the gift shop ----

void BakePage::OnStartClick() {
  CloseWindow();
  // Closing is enough when the player is already in the cook area.
  if (!UIManager::InCookArea()) UIManager::ChangeArea(true);
}

void BakePage::OnGiftShopClick() {
  // The shop's hide leaves the panel at scale 0, so a starting size is set before each showing.
  go_giftPage.SetScale(0.7f);
  giftShop->Show([this] { ChangeMaskState(false); });
  engine::ScaleTo(go_giftPage, 1, 0.3f).Eased(engine::Ease::kOutBack);
  ChangeMaskState(true);
}

// The shop button is checked again here because the panel also hides when the free pack is taken,
// which ends the offer.
void BakePage::ChangeMaskState(bool show) {
  maskShown = show;
  go_mask.SetActive(show);
  btn_giftShop.SetActive(Bake().CheckGiftTimeOpen());
  mouseEnable = !(maskShown || rulesShown || upgradeShown);
}

SHELLBAY_WINDOW(BakePage);
