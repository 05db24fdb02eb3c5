/*
 * Runs one cell of the board: the piece in it, its saved record, its timer and its motions.
 * Questions about charge and windows are answered from the record and the clock at the moment of
 * asking, so a record must be written before a marker that depends on it is refreshed. A
 * production calls RandomChess and then ShowProduced, while OnTick watches the running window and
 * hands its end to EndCoolDown. Init must run first, since it creates the view that the other
 * operations use without a null check.
 */
#include "board/slot.h"

#include <algorithm>
#include <cmath>

#include "board/board_art.h"
#include "board/board_document.h"
#include "board/chess_board.h"
#include "board/collecting.h"
#include "board/merge_hint.h"
#include "board/orders/order_controller.h"
#include "board/production.h"
#include "board/selected_bar/selected_bar.h"
#include "board/storage/inventory.h"
#include "core/audio/audio_manager.h"
#include "core/clock/timer_manager.h"
#include "core/config/game_config.h"
#include "core/feedback/game_util.h"
#include "core/save/game_data.h"
#include "core/settings/player_settings.h"
#include "engine/base/random.h"
#include "engine/motion/ease.h"
#include "ui/tutorial/guide_page.h"

namespace {

// The id of the piece that a bubble turns into when its time runs out.
constexpr int kBubbleEnergy = 5600;
constexpr int kCoffeeMachineTutorial = 303;
constexpr int kGuideChestOpening = 17;
constexpr int kGuideChestOpened = 18;
constexpr float kGlowSeconds = 0.2f;
constexpr float kMoveSeconds = 0.08f;
constexpr float kRemoveSeconds = 0.5f;
// A produced piece lands short of the centre, then settles, pulsing once.
constexpr float kLandShort = 30;
constexpr float kFlightSeconds = 0.45f;
constexpr float kSettleSeconds = 0.2f;
constexpr float kPulseScale = 1.4f;
// Growing and shrinking take 0.18 + 0.27 = 0.45 seconds, the same as the flight, so the piece is
// back at full size when it starts to settle. Change the three values together.
constexpr float kPulseUpSeconds = 0.18f;
constexpr float kPulseDownSeconds = 0.27f;
/// One in four products of a merge carries a season point.
constexpr int kSeasonMarkChance = 24;
constexpr int kSeasonIcons = 5;

}  // namespace

Slot::Slot(engine::Node root) : Component(std::move(root)) {}

// ---- Questions ----

Json Slot::Record() const { return GameData::SlotRecord(slotId); }

// Tests only the state and the chest, not whether a piece is here: Init leaves an empty cell
// unlocked, so callers need isEmpty as well.
bool Slot::isAllowMerge() const {
  return (isUnlock() || isLocked()) && specialBoxState() != Chess::SpecialBoxState::Opened;
}

bool Slot::isAllowMove() const { return isUnlock() || isBubble(); }

bool Slot::isAllowPutInBackpack() const { return !isBubble() && specialBoxState() != Chess::SpecialBoxState::Opening; }

// The sign of the saved timer start tells the chest's state: positive means opening, negative
// means still waiting to be opened, and zero means opened. A chest whose cd is below 1 has nothing
// to wait for and counts as opened whatever its record holds. An empty cell gives NotSpecialBox.
Chess::SpecialBoxState Slot::specialBoxState() const {
  const ItemDatabase::BoxInfo* box = boxInfo();
  if (!box || !box->special) return Chess::SpecialBoxState::NotSpecialBox;
  if (box->cd < 1) return Chess::SpecialBoxState::Opened;
  const int64_t start = GameData::TimerStart(Record());
  if (start > 0) return Chess::SpecialBoxState::Opening;
  if (start != 0) return Chess::SpecialBoxState::WaitOpen;
  return Chess::SpecialBoxState::Opened;
}

bool Slot::isSelected() const { return chess && slotId == ChessBoard::Board().selectedMoveIndex; }

bool Slot::isCompleted() const { return !isEmpty() && OrderController::CheckChessExistCompletedOrder(id()); }

bool Slot::isInOrder() const { return chess && chess->check.Active(); }

bool Slot::isFreeBox() const { return boxInfo() && boxInfo()->freeEnergy; }

bool Slot::isAuto() const { return boxInfo() && boxInfo()->autoProduce; }

// With a limit of 5, totals 0 to 4 give false and 5 gives true. A negative limit means the
// producer never runs out.
bool Slot::isCharge() const {
  const ItemDatabase::BoxInfo* box = boxInfo();
  return box && !box->products.empty() && box->limit >= 0 && Record()["total"].Int() >= box->limit;
}

bool Slot::isCanProduce() const {
  const ItemDatabase::BoxInfo* box = boxInfo();
  if (!isUnlock() || !box || box->products.empty()) return false;
  // A chest is judged by its opening alone; its product count plays no part here.
  if (box->special) return specialBoxState() == Chess::SpecialBoxState::Opened;
  return !isCharge();
}

int64_t Slot::WindowLength() const {
  const ItemDatabase::ItemInfo* piece = info();
  if (!piece) return 0;
  // The test is on the piece's configuration, not on the view's state. Init uses the same field to
  // decide that a saved timer belongs to a bubble, so the two tests must stay alike.
  if (piece->bubbleProbability >= 1) return GameConfig::Get().bubble_duration;
  const ItemDatabase::BoxInfo* box = boxInfo();
  if (!box) return 0;
  // In round 2 an ordinary producer waits twice as long: a cd of 60 gives a window of 120. Chests
  // are never doubled.
  const bool doubled = !box->special && Record()["round"].Int() == 2;
  return doubled ? 2 * int64_t{box->cd} : box->cd;
}

int64_t Slot::TimeLeft() const {
  const int64_t start = GameData::TimerStart(Record());
  if (start < 1) return 0;
  // With a start of 1000 and a length of 60, a clock at 1045 leaves 15; at 1100 the difference is
  // -40 and the result is 0.
  return std::max<int64_t>(0, start + WindowLength() - TimerManager::NowT());
}

// ---- Restore ----

void Slot::Init(int id) {
  slotId = id;
  const engine::Node view = ChessBoard::Widgets().chessPre.Spawn(ChessBoard::Widgets().chessPanel);
  view.SetName("chess" + std::to_string(id));
  chess = &view.Add<Chess>();

  const Json record = Record();
  int pieceId = -1;
  if (GameData::HasChess(record)) {
    pieceId = record["id"].Int();
    if (!GameConfig::Database().groupDatabase.Has(pieceId)) {
      // Written with the document's next save.
      GameData::ChessBoard()["Slot"].Set(slotId, Json::Object());
      pieceId = -1;
    }
  }
  if (pieceId < 0) {
    chess->ChangeState(Chess::ChessState::Unlock);
    chess->Add(-1);
  } else {
    // The saved mask is held to the range 0 to 2 before the cast, so a damaged 7 becomes 2. The
    // bubble state is set further down, from the timer.
    chess->ChangeState(static_cast<Chess::ChessState>(std::clamp(record["mask"].Int(), 0, 2)));
    chess->Add(pieceId);
    if (record["pt"].Bool()) chess->ShowPassPoint(true);
    if (GameData::TimerStart(record) >= 1) {
      if (info()->bubbleProbability < 1) {
        chess->StartCoolDown(specialBoxState() != Chess::SpecialBoxState::NotSpecialBox || isCharge());
      } else {
        // Uses the cell's ChangeState rather than the view's, because a bubble must also be taken
        // out of the index of unlocked pieces.
        ChangeState(Chess::ChessState::Bubble);
        chess->StartCoolDown(false);
      }
    } else if (isCharge()) {
      // A producer saved at its limit without a window still has to recharge.
      chess->StartCoolDown(true);
    }
  }
  RefreshBoxLock();
  RefreshProduceTipsAni();
}

// ---- Pieces in and out ----

void Slot::ChangeState(Chess::ChessState state) {
  // Read before the view changes, since leaving a bubble can only be told from the previous state.
  const Chess::ChessState old = chess->state;
  chess->ChangeState(state);
  GameData::ChangeState(slotId, state);
  if (state == Chess::ChessState::Bubble) {
    chess->RemoveFromChessDict();
    AudioManager::PlaySound("SfxMergeBubbleSpawn");
    if (!GameData::GuideStarted(GuideType::Bubble)) {
      GameData::GuideStart(GuideType::Bubble);
      if (ChessBoard::Widgets().root.Shown()) GuidePage::CheckBubbleGuide(this, 0);
    }
  } else if (state == Chess::ChessState::Locked) {
    PlaySandBreak();
    GameData::SlotRecord(slotId).Set("mask", 1);
  } else if (state == Chess::ChessState::Unlock && old == Chess::ChessState::Bubble) {
    // Undoes the removal made when the piece became a bubble. Other ways of unlocking do not touch
    // the index here.
    chess->AddIntoChessDict();
    AudioManager::PlaySound("SfxMergeBubbleBreak");
  }
}

void Slot::AddElement(int id, Vec2 source) {
  PlaceElement(id);
  ShowPlacedElement(source);
}

void Slot::PlaceElement(int id) {
  // The old piece leaves the index before the view takes the new id.
  chess->RemoveFromChessDict();
  chess->Take(id);
  GameData::ChangeChess(slotId, id);
  GameData::UnlockChess(*chess);
}

void Slot::ShowPlacedElement(Vec2 source) {
  ChessBoard::StopFindMergeTipsAni();
  ChessBoard::Board().findMergeTipsTime = -1;
  chess->Refresh();
  // ResetElementPos starts its flight from wherever the view stands, so the view has to be at the
  // source first.
  SetElementPos(source);
  chess->Root().MoveToLast();
  ResetElementPos(true, true);
  RefreshBoxLock();
  RefreshProduceTipsAni();
}

void Slot::AddElementFromSelect(int id, Slot& source) {
  ChessBoard::StopFindMergeTipsAni();
  ChessBoard::Board().findMergeTipsTime = -1;
  chess->RemoveFromChessDict();
  chess->Add(id);
  SetElementPos(source.Position());
  chess->Root().MoveToLast();
  ResetElementPos(false, false);
  GameData::ChangeChess(slotId, id);
  RefreshBoxLock();
  RefreshProduceTipsAni();
  GameData::UnlockChess(*chess);
  source.chess->PlayPutOutBackpackAni();
}

void Slot::AddElementFromInventory(const std::string& key, int id, int packId) {
  // Copied because the mark and the timer are still read after AddChessFromInventory has moved the
  // stored piece to the cell.
  const Json stored = GameData::ChessBoard()[key][packId].Clone();
  chess->RemoveFromChessDict();
  chess->ChangeState(static_cast<Chess::ChessState>(std::clamp(stored["mask"].Int(), 0, 2)));
  chess->Add(id);
  ResetElementPos(false, false);
  GameData::AddChessFromInventory(key, slotId, packId);
  if (ChessBoard::SeasonPointsRun() && stored["pt"].Bool()) chess->ShowPassPoint(true);
  if (GameData::TimerStart(stored) > 0) {
    // Both questions read the cell's own record, so this has to follow AddChessFromInventory.
    chess->StartCoolDown(specialBoxState() != Chess::SpecialBoxState::NotSpecialBox || isCharge());
  } else if (isCharge()) {
    chess->StartCoolDown(true);
  }
  RefreshBoxLock();
  RefreshProduceTipsAni();
}

// The previous view is neither destroyed nor moved, only no longer pointed to. A caller that
// exchanges pieces must keep its pointer and give it to the other cell.
void Slot::ChangeElement(Chess* moved) {
  chess = moved;
  ResetElementPos(true, false);
  RefreshProduceTipsAni();
  ChangeOrderComplete(true);
}

void Slot::RemoveChess(bool isAni) {
  ResetElementPos(false, false);
  chess->EndCoolDown();
  // Taken before the view is emptied, because the shrinking effect below shows this picture on a
  // node of its own.
  const engine::Sprite picture = chess->icon.GetSprite();
  chess->Remove();
  chess->ResetState();
  ChangeOrderComplete(false);
  if (isAni) {
    const engine::Node effect = ChessBoard::Widgets().removeItem.Spawn(ChessBoard::Widgets().effectPanel);
    effect.SetWorldPosition(Position());
    engine::Image(effect.Find("icon")).SetSprite(picture);
    engine::ScaleTo(effect, 0, kRemoveSeconds).Eased(engine::Ease::kLinear).OnDone([effect] { effect.Destroy(); });
  }
  GameData::RemoveChess(slotId);
  RefreshProduceTipsAni();
  // The cell is free by now, so an automatic producer may have room again.
  ChessBoard::RequestAutoProduce();
}

// Shows the effect only and leaves the piece and its record alone. It reads the current icon, so
// call it while the piece is still in the view.
void Slot::PlayRemoveAni() {
  const engine::Node effect = ChessBoard::Widgets().removeItem.Spawn(ChessBoard::Widgets().effectPanel);
  effect.SetWorldPosition(Position());
  engine::Image(effect.Find("icon")).SetSprite(chess->icon.GetSprite());
  engine::ScaleTo(effect, 0, kRemoveSeconds).Eased(engine::Ease::kLinear).OnDone([effect] { effect.Destroy(); });
}

void Slot::UpgradeChess() {
  chess->Upgrade();
  const int newId = chess->id;
  if (newId == kCoffeeMachineTutorial && !GameData::GuideStarted(GuideType::Coffee)) {
    GameData::GuideStart(GuideType::Coffee);
    GuidePage::CheckCoffeeGuide(this, 0);
  }
  RefreshProduceTipsAni();
  GameData::ChangeChess(slotId, newId);
  if (ChessBoard::SeasonPointsRun() && isProduct() && engine::RandomInt(0, 100) <= kSeasonMarkChance) {
    // Saved with the document's next save.
    Record().Set("pt", true);
    chess->ShowPassPoint(true);
  }
  // This stops the view's clock only. The cell's EndCoolDown would also run what follows a
  // finished window, such as automatic production.
  chess->EndCoolDown();
  RefreshBoxLock();
  GameData::UnlockChess(*chess);
  // The level is held to 1 through 8 and then raised by one, so the sounds run from 2 to 9: level
  // 5 plays number 6, and level 12 plays number 9.
  const int level = std::min(std::max(chess->level(), 1), 8) + 1;
  AudioManager::PlaySound("SfxMergelv" + std::to_string(level));
}

void Slot::DegradeChess() {
  chess->Degrade();
  RefreshProduceTipsAni();
  GameData::ChangeChess(slotId, chess->id);
  chess->EndCoolDown();
  RefreshBoxLock();
  GameData::UnlockChess(*chess);
}

// ---- Markers and motions ----

void Slot::RefreshBoxLock() { chess->ChangeBoxLock(specialBoxState() == Chess::SpecialBoxState::WaitOpen); }

void Slot::RefreshProduceTipsAni() {
  if (isCanProduce()) {
    chess->ShowProduceTip(true, isFreeBox());
  } else {
    chess->ShowProduceTip(false, false);
  }
}

void Slot::ChangeOrderComplete(bool show) {
  engine::KillTweens(orderComplete);
  // Every cell hears of every order change: a glow already where it should be starts no fade.
  const float target = show && isCompleted() ? 1 : 0;
  // A fade that was just killed halfway leaves an opacity that differs from the target, so it is
  // resumed from there.
  if (orderComplete.Opacity() != target) engine::FadeTo(orderComplete, target, kGlowSeconds);
}

void Slot::ChangeTaskComplete(bool complete) {
  ChangeOrderComplete(complete);
  chess->ChangeTaskComplete(complete);
}

// Stops the cell's flight as well as the view's own tweens, or they would pull the piece away from
// the finger. The scale is reset because a pulse may have been cut off midway.
void Slot::DragElement() {
  produceAni.Kill();
  engine::KillTweens(chess->Root());
  engine::KillTweens(orderComplete);
  engine::FadeTo(orderComplete, 0, kGlowSeconds);
  chess->Root().SetScale(1);
  chess->Root().MoveToLast();
}

void Slot::SetElementPos(Vec2 pos) { chess->Root().SetWorldPosition(pos); }

// Ends whatever motion was running, then snaps to the centre, slides there, or flies in as a
// product. The isProduce flag has no effect without isAni.
void Slot::ResetElementPos(bool isAni, bool isProduce) {
  produceAni.Kill();
  const engine::Node view = chess->Root();
  engine::KillTweens(view);
  view.SetScale(1);
  const Vec2 centre = Position();
  if (!isAni) {
    SetElementPos(centre);
    return;
  }
  if (!isProduce) {
    engine::MoveWorldTo(view, centre, kMoveSeconds).OnDone([] { ChessBoard::StopFindMergeTipsAni(); });
    return;
  }
  const Vec2 start = view.WorldPosition();
  const Vec2 away = start - centre;
  const float distance = away.Length();
  // The flight ends 30 units from the centre on the side it came from: from 300 units to the
  // right, the offset is scaled by 30 / 300 and ends 30 to the right. A burst bubble places its
  // energy at the cell's own position, where the distance is 0 and the division must be avoided.
  const Vec2 end = distance < 0.00001f ? centre : centre + away * (kLandShort / distance);
  Chess* landing = chess;
  engine::Sequence sequence(this);
  sequence
      .Then(engine::TweenValue(view, 0, 1, kFlightSeconds,
                               [view, start, end](float t) {
                                 // The view follows a straight line from start to end, and the
                                 // curve's value is added to its y to give the arc.
                                 const float height = engine::CurveByName(BoardArt::kProduceCurve)(t);
                                 view.SetWorldPosition(Lerp(start, end, t) + Vec2{0, height});
                               })
                .Eased(engine::Ease::kLinear))
      .At(kFlightSeconds, engine::MoveWorldTo(view, centre, kSettleSeconds))
      .At(0, engine::ScaleTo(view, kPulseScale, kPulseUpSeconds).Eased(engine::Ease::kOutQuad))
      .At(kPulseUpSeconds, engine::ScaleTo(view, 1, kPulseDownSeconds).Eased(engine::Ease::kInQuad))
      .Call([this, landing] {
        // Views can move to other cells during the flight, so the tip plays only if the piece that
        // set off is still here.
        if (chess == landing) landing->PlayProduceTip();
        ChessBoard::StopFindMergeTipsAni();
      });
  produceAni = sequence;
}

void Slot::PlayPassportPtAni() {
  for (int index = 0; index < kSeasonIcons; ++index) {
    GameUtil::ShowCollectSeasonAni(Position(), ChessBoard::Widgets().seasonBtn, index);
  }
}

void Slot::PlaySandBreak() const { GameUtil::PlaySandBreak(Position()); }

// ---- Production and timers ----

int Slot::RandomChess() {
  // A cell without a producer also gets past this check, and the box is dereferenced next. Callers
  // must make sure that there is a box with at least one product.
  if (isCharge()) return -1;
  const ItemDatabase::BoxInfo& box = *boxInfo();
  const int total = Record()["total"].Int();
  const ItemDatabase::ProductId* entry = &box.products.back();
  if (box.special) {
    // A chest gives its products in list order: with three entries, totals 0, 1 and 2 pick the
    // first, second and third, and higher totals stay on the last.
    entry = &box.products[std::clamp<size_t>(total, 0, box.products.size() - 1)];
  } else {
    const int roll = engine::RandomInt(0, 100);
    for (const ItemDatabase::ProductId& product : box.products) {
      // Probabilities are running totals in ascending order. With 30, 80 and 100, a roll of 29
      // takes the first entry and 30 takes the second. A roll that no entry exceeds keeps the last
      // one, set above.
      if (product.probability > roll) {
        entry = &product;
        break;
      }
    }
  }
  const int product = entry->id;
  // The window starts with the first product of a round, not when the round is used up. This must
  // come before ProduceChess, which counts the product.
  if (total == 0 && box.cd >= 1 && !box.special) StartCoolDown();
  GameData::ProduceChess(slotId, 1);
  // Chests and producers with a negative cd do not recharge, so they leave once their limit is
  // reached.
  if (isCharge() && (box.special || box.cd < 0)) RemoveChess(false);
  return product;
}

// Must follow RandomChess, because an empty cell is taken to mean that the producer has just used
// itself up.
void Slot::ShowProduced(bool autoProduce) {
  if (isEmpty()) {
    PlaySandBreak();
    ChessBoard::UpdateSelectedSeat(nullptr, false);
    return;
  }
  if (isCharge()) {
    chess->StartCoolDown(true);
    RefreshProduceTipsAni();
  }
  if (!autoProduce) ChessBoard::UpdateSelectedSeat(this, true);
}

void Slot::StartCoolDown() {
  if (specialBoxState() != Chess::SpecialBoxState::NotSpecialBox) {
    chess->StartCoolDown(true);
    GameData::StartCoolDown(slotId, false);
    // The lock shows only while the chest waits, so it is refreshed after the record has received
    // its start time.
    RefreshBoxLock();
    if (GuidePage::isGuiding()) GuidePage::CheckShowGuide(false, kGuideChestOpening);
  } else {
    chess->StartCoolDown(false);
    GameData::StartCoolDown(slotId, !isBubble());
  }
  RefreshProduceTipsAni();
}

// The parameter hides the method of the same name and matters only for a bubble.
void Slot::EndCoolDown(bool isCharge) {
  if (specialBoxState() != Chess::SpecialBoxState::NotSpecialBox) {
    GameData::EndCoolDown(slotId, false);
    if (GuidePage::isGuiding()) GuidePage::CheckShowGuide(false, kGuideChestOpened);
  } else if (isBubble()) {
    GameData::EndCoolDown(slotId, false);
    // The energy replaces the piece before the state changes, so that unlocking puts the energy
    // into the index and not the piece that was lost.
    if (!isCharge) AddElement(kBubbleEnergy, Position());
    ChangeState(Chess::ChessState::Unlock);
    if (GuidePage::isGuiding()) GuidePage::CheckBubbleGuide(nullptr, 2);
  } else {
    GameData::EndCoolDown(slotId, true);
  }
  chess->EndCoolDown();
  if (ChessBoard::Board().selectedSlot == this) ChessBoard::UpdateSelectedSeat(this, true);
  RefreshProduceTipsAni();
  // Asked last, about the piece now in the cell, which after a burst is the energy.
  if (isAuto()) ChessBoard::AutoProduce(*this);
}

void Slot::OnTick() {
  if (isEmpty() || !chess->isCoolDown) return;
  lefttime = 0;
  const int64_t length = WindowLength();
  const int64_t start = GameData::TimerStart(Record());
  // Without a start time the count stays 0, and the cooldown is ended on this tick.
  if (start >= 1) lefttime = start + length - TimerManager::NowT();
  const bool selected = ChessBoard::Board().selectedSlot == this;
  if (lefttime >= 1) {
    if (selected && !isBubble()) ChessBoard::RefreshCountDown(*this, false);
    chess->SetTimerProgress(length > 0 ? static_cast<float>(lefttime) / static_cast<float>(length) : 0);
    return;
  }
  // An expired bubble does not burst while it is selected; it bursts on the first tick after the
  // selection moves away.
  if (isBubble() && selected) return;
  EndCoolDown(false);
}
