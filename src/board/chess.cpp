/*
 * Keeps the view of a cell's piece in step with its id and state, and files unlocked pieces in an
 * index by id that lives as long as the run. A change of level leaves the index under the old id,
 * joins it under the new one and then refreshes. Refresh derives the catalogue entry, picture,
 * boost and crown from the id, the state and the board document. A change of state alone does not
 * touch the index. Several animations write the icon's scale, so starting one stops others through
 * their stored handles.
 */
#include "board/chess.h"

#include <algorithm>
#include <string>

#include "board/board_art.h"
#include "board/slot.h"
#include "core/config/game_config.h"
#include "core/save/game_data.h"
#include "engine/art/picture.h"
#include "engine/base/random.h"
#include "engine/base/run_state.h"
#include "engine/motion/ease.h"

namespace {

const GroupDatabase& Catalogue() { return GameConfig::Database().groupDatabase; }

/// The tools whose pictures are animated rigs: the rig's name and the prefix of its looping animation.
struct ToolRig {
  int group;
  const char* skeleton;
  const char* prefix;
};
constexpr ToolRig kToolRigs[] = {
    {Chess::Camera, "Camera", "xiangji"},
    {Chess::Pliers, "Pliers", "qianzi"},
    {Chess::Scissors, "Scissors", "jiandao"},
    {Chess::Wand, "Wand", "mozhang"},
};

// Null for a chain without a rig; Refresh then shows the still picture instead.
const ToolRig* ToolRigOf(int group) {
  for (const ToolRig& rig : kToolRigs) {
    if (rig.group == group) return &rig;
  }
  return nullptr;
}

// The drag hint: the piece hops and rests.
constexpr float kHopHeight = 15;
constexpr float kHopSeconds = 0.25f;
constexpr float kHopRest = 1.8f;
// A bubble's break: the bubble swells and fades while the piece inside grows back.
constexpr float kBubbleInside = 0.7f;
constexpr float kBubbleBreakSeconds = 0.5f;
constexpr float kBubbleSwell = 1.5f;
constexpr float kDimmedOpacity = 0.3f;
// The production hint breathes.
constexpr float kProduceTipSwell = 1.18f;
constexpr float kProduceTipSeconds = 0.6f;

/// What a piece may turn into next: the next level of its chain, and a producer's products at the energy boost. Their
/// pictures are drawn ahead, so that the merge or the tap that makes one does not wait for its drawing.
void PrepareNextPictures(const Chess& piece, engine::Vec2 size) {
  std::vector<engine::Sprite> next;
  if (!piece.isMaxId()) next.push_back(BoardArt::PieceSprite(piece.id + 1));
  if (const ItemDatabase::BoxInfo* box = piece.boxInfo()) {
    for (const ItemDatabase::ProductId& product : box->products) {
      // The boost adds levels within the product's chain: product 100 at setting 2 comes out as
      // 102.
      next.push_back(BoardArt::PieceSprite(product.id + piece.costMultiple));
    }
  }
  engine::PreparePictures(next, size);
}

/// A producer that charges shows its clock, whose pictures are drawn ahead too, so that the tap that starts the
/// charging does not wait for their first drawing.
void PrepareClock(const Chess& piece) {
  const ItemDatabase::BoxInfo* box = piece.boxInfo();
  // A box without products or with a negative limit gets no clock pictures drawn ahead.
  if (!box || box->products.empty() || box->limit < 0) return;
  for (const engine::Node& part : piece.clock.Children()) {
    const engine::Sprite picture = engine::Image(part).GetSprite();
    if (!picture.empty()) engine::PreparePictures({picture}, part.Size());
  }
}

}  // namespace

Chess::Chess(engine::Node root) : Component(std::move(root)) {}

// ---- Questions ----

ItemDatabase::Type Chess::ChainType() const {
  const GroupDatabase& catalogue = Catalogue();
  // The test for a negative id comes first because -1 / 100 is 0 in C++, which would pass an empty
  // view off as chain 0. A chain past the end of the catalogue counts as a plain product.
  if (id < 0 || group() >= catalogue.ChainCount()) return ItemDatabase::Type::Product;
  return catalogue.itemsDatabases[group()].type;
}

// Levels count from 0, so in a chain of 12 pieces the top one has level 11.
bool Chess::isMaxId() const { return id >= 0 && level() >= Catalogue().ChainLength(group()) - 1; }

bool Chess::isProducer() const { return id >= 0 && ChainType() == ItemDatabase::Type::Producer; }
bool Chess::isProduct() const { return id >= 0 && ChainType() == ItemDatabase::Type::Product; }
bool Chess::isCurrency() const { return id >= 0 && ChainType() == ItemDatabase::Type::Currency; }
bool Chess::isTool() const { return id >= 0 && ChainType() == ItemDatabase::Type::Tool; }

const ItemDatabase::BoxInfo* Chess::boxInfo() const { return info && info->boxInfo ? &*info->boxInfo : nullptr; }

bool Chess::canChangeCostMultiple() const {
  const auto within = [this](int low, int high) { return id >= low && id <= high; };
  // Each range is one chain of a hundred ids. The first also takes in negative ids down to -99,
  // which integer division puts into chain 0, so an empty view passes as well.
  return within(-99, 99) || within(300, 399) || within(600, 699) || within(1100, 1199) || within(1600, 1699);
}

bool Chess::isGoods(int group) {
  switch (group) {
    case Flour:
    case Potato:
    case Coffee:
    case Tea:
    case RawFish:
    case Seafood:
    case Orange:
    case SwimmingRing:
    case DiverGear:
    case Seahell:
      return true;
    default:
      return false;
  }
}

// ---- The index ----

Chess::ChessDict& Chess::chessDict() { return engine::RunState<ChessDict>(); }

// Looks the id up with find, since the map's index operator would leave an empty entry behind for
// each id asked about.
int Chess::Count(int pieceId) {
  const ChessDict& dict = chessDict();
  const auto found = dict.find(pieceId);
  return found == dict.end() ? 0 : static_cast<int>(found->second.size());
}

// Files the view under its present id, so the id must not change before RemoveFromChessDict is
// called. Nothing checks for duplicates: a view added twice is counted twice.
void Chess::AddIntoChessDict() { chessDict()[id].push_back(this); }

void Chess::RemoveFromChessDict() {
  ChessDict& dict = chessDict();
  const auto found = dict.find(id);
  if (found == dict.end()) return;
  std::erase(found->second, this);
  // An id without pieces leaves the map, so a key that is present has at least one view.
  if (found->second.empty()) dict.erase(found);
}

// ---- Changes ----

void Chess::Add(int newId) {
  Take(newId);
  Refresh();
}

// The old id is not taken out of the index here, so an indexed view has to go through Remove
// first, or it stays filed under both ids.
void Chess::Take(int newId) {
  const bool unlocked = isUnlock();
  id = newId;
  info = id >= 0 && Catalogue().Has(id) ? &Catalogue().GetInfo(id) : nullptr;
  // An empty cell is no piece to count.
  if (unlocked && id >= 0) AddIntoChessDict();
}

void Chess::Remove() {
  // Must come before the id is cleared, because the index finds the view by its id.
  RemoveFromChessDict();
  id = -1;
  Refresh();
  ShowPassPoint(false);
}

// An unlocked piece leaves the index under its old id; a locked one was not filed by Take and just
// changes state. Both then join under the new id, so 103 is counted as 104. The next id is not
// checked here: beyond the catalogue, Refresh would hide the view.
void Chess::Upgrade() {
  if (isUnlock()) {
    RemoveFromChessDict();
  } else if (isLocked()) {
    ChangeState(ChessState::Unlock);
  }
  ++id;
  AddIntoChessDict();
  Refresh();
  ShowPassPoint(false);
}

// Needs an unlocked piece of level 1 or higher: 300 would become 299, which belongs to another
// chain.
void Chess::Degrade() {
  RemoveFromChessDict();
  --id;
  AddIntoChessDict();
  Refresh();
}

void Chess::ChangeState(ChessState newState) {
  // Set before the switch because Refresh picks between sand and picture by the state. The Unlock
  // case does not refresh, so a hidden piece that is freed needs a Refresh from the caller, as
  // Upgrade does.
  state = newState;
  switch (newState) {
    case ChessState::Unlock:
      halfMask.SetActive(false);
      SetBubbleVisible(false);
      break;
    case ChessState::Locked:
      halfMask.SetActive(true);
      Refresh();
      SetBubbleVisible(false);
      break;
    case ChessState::Hidden:
      halfMask.SetActive(false);
      Refresh();
      SetBubbleVisible(false);
      break;
    case ChessState::Bubble:
      halfMask.SetActive(false);
      BubbleCreateAni();
      break;
  }
}

void Chess::Refresh() {
  if (id < 0 || !Catalogue().Has(id)) {
    info = nullptr;
    Root().SetActive(false);
    return;
  }
  Root().SetActive(true);
  // Undoes whatever scale an animation left behind. A bubble's smaller picture therefore has to be
  // set after a refresh, not before.
  icon.SetScale(1);
  info = &Catalogue().GetInfo(id);
  icon.SetSprite(BoardArt::PieceSprite(id));
  // A hidden piece shows sand picked at random on each refresh and returns early, so its boost,
  // crown and prepared pictures wait until it is uncovered.
  if (isHidden()) {
    fullMask.SetSprite(BoardArt::Sand(engine::RandomInt(0, BoardArt::kSandCount)));
    fullMask.SetActive(true);
    toolSpine.SetActive(false);
    icon.SetActive(false);
    return;
  }
  icon.SetActive(true);
  if (const ToolRig* rig = ToolRigOf(group())) {
    icon.SetActive(false);
    toolSpine.SetActive(true);
    toolSpine.SetData(rig->skeleton);
    toolSpine.SetSkin(std::to_string(level()));
    // Skins count from 0 and animations from 1: a camera of level 0 wears skin "0" and plays
    // "xiangji1".
    toolSpine.Play(rig->prefix + std::to_string(level() + 1), engine::Loop::kForever);
  } else {
    toolSpine.SetActive(false);
  }
  // Has to precede PrepareNextPictures, which adds the boost to the product ids.
  ChangeCostMultiple(GameData::ChessBoard()["CostMultiple"].Int());
  fullMask.SetActive(false);
  crown.SetActive(isMaxId());
  PrepareNextPictures(*this, icon.Size());
  PrepareClock(*this);
}

// With the setting at 2, piece 305 takes 2 while piece 105 falls back to 0. A setting of 0 applies
// to every chain.
void Chess::ChangeCostMultiple(int multiple) { costMultiple = multiple == 0 || canChangeCostMultiple() ? multiple : 0; }

// ---- Markers ----

void Chess::StartCoolDown(bool showClock) {
  isCoolDown = true;
  clock.SetActive(showClock);
}

void Chess::EndCoolDown() {
  isCoolDown = false;
  clock.SetActive(false);
}

void Chess::SetTimerProgress(float progress) { timerBar.SetFill(progress); }
void Chess::ChangeBoxLock(bool show) { boxLock.SetActive(show); }
void Chess::ChangeFuel(bool show) { fuel.SetActive(show); }
void Chess::ChangeTaskComplete(bool show) { check.SetActive(show); }

void Chess::SetBubbleVisible(bool visible) {
  if (visible) {
    BubbleCreateAni();
  } else if (bubbleNode.Active()) {
    BubbleBreakAni();
  }
}

void Chess::ShowPassPoint(bool show) {
  passPoint.SetActive(show);
  if (show) {
    passPoint.Play("idle", engine::Loop::kForever);
  } else {
    passPoint.Clear();
  }
}

// The pulse is stopped and the scale reset even when hiding, since a pulse cut short leaves the
// picture part swollen. A transparent hint stays active at opacity 0.
void Chess::ShowProduceTip(bool show, bool transparent) {
  produceTip.SetActive(show);
  StopTween(produceTipPulse);
  produceTip.SetScale(1);
  if (!show) return;
  produceTip.SetOpacity(transparent ? 0 : 1);
  produceTip.SetSprite(BoardArt::ProduceTip(costMultiple));
  produceTipPulse =
      engine::ScaleTo(produceTip, kProduceTipSwell, kProduceTipSeconds).Eased(engine::Ease::kInOutSine).Yoyo();
}

namespace {

/// Shows an effect of the piece for one pass of its animation.
void PlayOnce(const engine::Skeleton& effect, const char* animation) {
  effect.SetActive(true);
  effect.SetOpacity(1);
  effect.Play(animation, engine::Loop::kOnce, [effect] { effect.SetActive(false); });
}

}  // namespace

void Chess::PlayProduceTip() { PlayOnce(createTip, "CreateTip"); }

void Chess::PlayPutOutBackpackAni() { PlayOnce(backpackOutTip, "BackpackOut"); }

void Chess::PlayHourglassEffect() { PlayOnce(hourglassEffect, "idle"); }

// ---- Motions ----

void Chess::StopTween(engine::Tween& tween) {
  // Kills the motion where it stands; callers reset scale or offset themselves where that matters.
  tween.Kill();
  tween = {};
}

void Chess::BubbleCreateAni() {
  // A break still under way would end by hiding the new bubble.
  StopTween(bubbleBreakSeq);
  bubbleBreakSpine.SetOpacity(0);
  bubbleNode.SetOpacity(1);
  bubbleNode.SetScale(1);
  bubbleNode.SetActive(true);
  icon.SetScale(kBubbleInside);
}

// The bubble fades and swells to 1.5 in the first half second, then the burst plays while the
// picture grows from 0.7 to 1 in the next. The bubble node stays active until that end, and its
// opacity is restored by BubbleCreateAni.
void Chess::BubbleBreakAni() {
  StopTween(selectTween);
  StopTween(bubbleBreakSeq);
  icon.SetScale(kBubbleInside);
  const engine::Image bubble = bubbleNode;
  const engine::Skeleton breakSpine = bubbleBreakSpine;
  const engine::Image picture = icon;
  engine::Sequence sequence(this);
  sequence.Then(engine::FadeTo(bubble, 0, kBubbleBreakSeconds))
      .At(0, engine::ScaleTo(bubble, kBubbleSwell, kBubbleBreakSeconds))
      .CallAt(kBubbleBreakSeconds,
              [breakSpine] {
                breakSpine.SetOpacity(1);
                breakSpine.Play("BubbleBreak", engine::Loop::kOnce, [breakSpine] { breakSpine.SetOpacity(0); });
              })
      .Then(engine::ScaleTo(picture, 1, kBubbleBreakSeconds))
      .Call([bubble, picture] {
        bubble.SetActive(false);
        bubble.SetScale(1);
        picture.SetScale(1);
      });
  bubbleBreakSeq = sequence;
}

// Selection and merge both drive the icon's scale, so each stops the other. For a bubble the curve
// is multiplied by 0.7 on the picture: a curve value of 1.2 gives 0.84 inside and 1.2 outside. The
// tween runs linearly so that the named curve alone shapes the bounce.
void Chess::SelectAni(const Slot& slot) {
  StopTween(mergeTween);
  StopTween(selectTween);
  const bool bubble = slot.isBubble();
  const engine::Image picture = icon;
  const engine::Image bubbleImage = bubbleNode;
  selectTween = engine::TweenValue(this, 0, 1, BoardArt::kScaleDuration, [picture, bubbleImage, bubble](float t) {
                  const float scale = engine::CurveByName(BoardArt::kScaleCurve)(t);
                  if (bubble) {
                    picture.SetScale(kBubbleInside * scale);
                    bubbleImage.SetScale(scale);
                  } else {
                    picture.SetScale(scale);
                  }
                }).Eased(engine::Ease::kLinear);
}

void Chess::MergeAni() {
  StopTween(selectTween);
  StopTween(mergeTween);
  const engine::Image picture = icon;
  mergeTween = engine::TweenValue(this, 0, 1, BoardArt::kMergeDuration, [picture](float t) {
                 picture.SetScale(engine::CurveByName(BoardArt::kMergeCurve)(t));
               }).Eased(engine::Ease::kLinear);
}

// One round lasts 0.25 + 0.25 + 1.8 = 2.3 seconds and repeats until StopDragTipAni.
void Chess::PlayDragTipAni() {
  StopDragTipAni();
  engine::Sequence sequence(this);
  sequence.Then(engine::OffsetTo(icon, {0, kHopHeight}, kHopSeconds).Eased(engine::Ease::kOutCubic))
      .Then(engine::OffsetTo(icon, {0, 0}, kHopSeconds).Eased(engine::Ease::kInCubic))
      .Wait(kHopRest)
      .Repeat();
  dragTip = sequence;
}

void Chess::StopDragTipAni() {
  StopTween(dragTip);
  // Killing the hop midway would leave the picture in the air.
  icon.SetOffset({0, 0});
}

void Chess::SetDimmed(bool dimmed) {
  const float opacity = dimmed ? kDimmedOpacity : 1;
  icon.SetOpacity(opacity);
  // A tool with a rig shows the rig and not the icon, so both take the opacity.
  toolSpine.SetOpacity(opacity);
}

// Sets the state directly, because ChangeState would play the bubble's break. The id and the index
// are left alone, so Remove has to see to those.
void Chess::ResetState() {
  StopTween(bubbleBreakSeq);
  state = ChessState::Unlock;
  halfMask.SetActive(false);
  fullMask.SetActive(false);
  bubbleNode.SetActive(false);
  bubbleNode.SetScale(1);
  icon.SetScale(1);
}
