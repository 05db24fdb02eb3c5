// The view of the piece that stands in one board cell: its picture and markers, its small animations, and the index
// of the board's unlocked pieces by id, which the orders count from. A view never writes the board document; the cell
// that holds it does (slot.h).
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "core/databases/databases.h"
#include "engine/motion/skeleton.h"
#include "engine/motion/tween.h"
#include "engine/scene/component.h"
#include "engine/scene/widgets.h"

class Slot;

class Chess final : public engine::Component {
 public:
  /// Stored in a cell record's "mask", except Bubble, which is stored as 0 and known on restore by its running timer.
  enum class ChessState : uint8_t { Unlock = 0, Locked = 1, Hidden = 2, Bubble = 3 };
  /// A chest's state, derived from its cell record and never stored.
  enum class SpecialBoxState : uint8_t { NotSpecialBox = 0, WaitOpen = 1, Opening = 2, Opened = 3 };
  /// The chains that the rules name: the chain of a piece id is id / 100. Not every number has a name.
  enum ChessGroup : int {
    GroceryBag = 0,
    Flour = 1,
    Potato = 2,
    CoffeeMachine = 3,
    Coffee = 4,
    Tea = 5,
    Fishing = 6,
    RawFish = 7,
    Seafood = 8,
    OrangeTree = 9,
    Orange = 10,
    PoolStorage = 11,
    SwimmingRing = 12,
    DiverGear = 13,
    DogHouse = 14,
    Dog = 15,
    Coral = 16,
    Seahell = 17,
    ToyBox = 18,
    ToyBrick = 19,
    Coin = 20,
    Gem = 21,
    EnergyBottle = 22,
    RedChest = 23,
    GreenChest = 24,
    EnergyChest = 25,
    FreeChest = 26,
    CoinChest = 27,
    StarterChest = 28,
    ChefBasket = 29,
    MotherSelectChest1 = 30,
    NormalSelectChest1 = 31,
    MotherSelectChest2 = 32,
    NormalSelectChest2 = 33,
    TutorialChest = 34,
    Lollipop = 35,
    Tool = 36,
    Scissors = 41,
    Pliers = 42,
    Camera = 43,
    Wand = 44,
    Shovel = 46,
    EventActivityGift = 47,
    Chest = 48,
    DailyChest = 49,
    PassportChest = 50,
    Balloon = 51,
    MusicFestival = 55,
    Energy = 56,
    CatToy = 60,
    CardChest = 61,
    SelectChest = 62,
    AdvancedSelectChest = 63,
    Hamburger = 64,
    Bubbly = 65,
    Oven = 66,
    Hourglass = 69,
    Stopwatch = 70,
    Fish = 71,
  };

  explicit Chess(engine::Node root);

  // ---- What it shows ----

  int id = -1;  ///< -1: no piece, the view is hidden.
  const ItemDatabase::ItemInfo* info = nullptr;
  ChessState state = ChessState::Unlock;
  /// The energy boost that applies to this piece: the board's setting on the chains that take it, else 0.
  int costMultiple = 0;
  /// A timer runs on this piece; the cell's one-second tick counts it down only while this is set.
  bool isCoolDown = false;

  int group() const { return id / 100; }
  int level() const { return id % 100; }
  bool isMaxId() const;
  /// The chain's kind in the catalogue.
  bool isProducer() const;
  bool isProduct() const;
  bool isCurrency() const;
  bool isTool() const;
  const ItemDatabase::BoxInfo* boxInfo() const;
  bool isUnlock() const { return state == ChessState::Unlock; }
  bool isLocked() const { return state == ChessState::Locked; }
  bool isHidden() const { return state == ChessState::Hidden; }
  bool isBubble() const { return state == ChessState::Bubble; }
  /// The chains 0, 3, 6, 11 and 16 take the energy boost.
  bool canChangeCostMultiple() const;
  /// The goods chains that the shop's hot sale offers.
  static bool isGoods(int group);

  // ---- Changes ----

  /// Takes the id; joins the index when the view is unlocked. The state stays as it was.
  void Add(int newId);
  /// `Add` without showing it: what the rules ask of the piece holds at once, and `Refresh` shows it later.
  void Take(int newId);
  /// Leaves the index and shows nothing; the state stays as it was.
  void Remove();
  /// The next level of the chain: a locked piece is freed, and the points-ladder event counts the merge.
  void Upgrade();
  void Degrade();
  void ChangeState(ChessState newState);
  /// An emptied view forgets its state: no masks, no bubble, unlocked.
  void ResetState();
  void Refresh();
  void AddIntoChessDict();
  void RemoveFromChessDict();
  void ChangeCostMultiple(int multiple);

  // ---- Markers ----

  void StartCoolDown(bool showClock);
  void EndCoolDown();
  void SetTimerProgress(float progress);
  void ChangeBoxLock(bool show);
  void ChangeFuel(bool show);
  void ChangeTaskComplete(bool show);
  void SetBubbleVisible(bool visible);
  /// The season-pass marker, looping, or none.
  void ShowPassPoint(bool show);
  /// The production hint of the piece's boost; transparent for pieces that produce for free.
  void ShowProduceTip(bool show, bool transparent);
  void PlayProduceTip();
  void PlayPutOutBackpackAni();
  void PlayHourglassEffect();

  // ---- Motions ----

  void BubbleCreateAni();
  void BubbleBreakAni();
  /// `slot` is the cell whose state decides the bubble's share of the bounce.
  void SelectAni(const Slot& slot);
  void MergeAni();
  void PlayDragTipAni();
  void StopDragTipAni();
  /// Dims the picture for a dragged tool that cannot act here; full opacity again with false.
  void SetDimmed(bool dimmed);

  // ---- The index of unlocked pieces on the board, by id. Rebuilt in every run ----

  using ChessDict = std::map<int, std::vector<Chess*>>;
  static ChessDict& chessDict();
  /// The number of unlocked board pieces with that id.
  static int Count(int id);

  // ---- Parts of the piece's layout ----

  engine::Image icon = Find("icon");
  engine::Image halfMask = Find("halfMask");
  engine::Image fullMask = Find("fullMask");
  engine::Image timerBar = Find("timerBar");
  engine::Node clock = Find("clock");
  engine::Image bubbleNode = Find("bubbleNode");
  engine::Skeleton bubbleBreakSpine = Find("bubbleBreakSpine");
  engine::Skeleton createTip = Find("createTip");
  engine::Image produceTip = Find("produceTip");
  engine::Skeleton backpackOutTip = Find("backpackOutTip");
  engine::Node check = Find("check");
  engine::Node boxLock = Find("boxLock");
  engine::Node crown = Find("crown");
  engine::Node fuel = Find("fuel");
  engine::Skeleton toolSpine = Find("toolSpine");
  engine::Skeleton passPoint = Find("passPoint");
  engine::Skeleton hourglassEffect = Find("hourglassEffect");

 private:
  ItemDatabase::Type ChainType() const;
  void StopTween(engine::Tween& tween);

  engine::Tween bubbleBreakSeq;
  engine::Tween selectTween;
  engine::Tween mergeTween;
  engine::Tween dragTip;
  engine::Tween produceTipPulse;
};
