#include "board/production.h"

#include <algorithm>
#include <cmath>

#include "activities/activity_calls.h"
#include "activities/board_widgets.h"
#include "board/board_art.h"
#include "board/board_input.h"
#include "board/chess_board.h"
#include "board/orders/taking_goods.h"
#include "board/slot.h"
#include "core/audio/audio_manager.h"
#include "core/clock/timer_manager.h"
#include "core/config/game_config.h"
#include "core/currency/currency.h"
#include "core/feedback/game_util.h"
#include "core/rewards/add_reward.h"
#include "core/save/game_data.h"
#include "core/settings/player_settings.h"
#include "engine/base/random.h"
#include "events/bake/bake_controller.h"
#include "events/dig/gewl_controller.h"
#include "events/fishing/fish_controller.h"
#include "events/key_treasure/salt_fish_controller.h"
#include "online/backend/qv_interface.h"
#include "ui/pop_manager.h"
#include "ui/tutorial/guide_page.h"

namespace ChessBoard {
namespace {

constexpr float kLotteryTipDelay = 0.45f;
/// The hamburger drop: 8 in 100.
constexpr int kHamburgerRoll = 7;
// The tutorial's marks of a production.
constexpr int kGuideAfterFirstProducts = 5;
constexpr int kGuideAfterCoffee = 13;

bool IsSelectChest(int group) {
  return (group >= Chess::MotherSelectChest1 && group <= Chess::NormalSelectChest2) || group == Chess::SelectChest ||
         group == Chess::AdvancedSelectChest;
}

/// The product raised by the boost, but never beyond its chain's last level.
int Boosted(int product, int costMultiple) {
  const int chain = product / 100;
  const int last = chain * 100 + GameConfig::Database().groupDatabase.ChainLength(chain) - 1;
  return std::min(product + costMultiple, last);
}

/// A drop lands next to the producer, or in the reward queue on a full board; the cell it landed on.
Slot* PlaceDrop(Slot& source, int id) {
  if (Slot* target = GetNearSlot(&source)) {
    target->AddElement(id, source.Position());
    return target;
  }
  GameData::AddReward(Json::Array({Json::Object({{"id", id}, {"count", 1}})}), "", GameData::kGrantSource);
  GameUtil::ShowOverflowRewardAni(BoardArt::PieceSprite(id), source.Position(), Widgets().rewardBtn);
  return nullptr;
}

/// The weekly event's drop of a paid production.
void AddWeekActivityChess(Slot& source) {
  const Json week = GameData::PlayerData()["WeekActivity"];
  if (week.Empty() || week["step"].Int() < 0) return;
  const std::string code = week["code"].String();
  const int costMultiple = source.chess->costMultiple;
  const GameConfig::Values& values = GameConfig::Get();
  const auto dropped = [&](int piece) { return PlaceDrop(source, piece + costMultiple); };
  if (code.starts_with("LotteryActivity")) {
    if (engine::RandomInt(0, 100) >= values.lottery_per) return;
    if (const Slot* target = dropped(5500)) {
      const Vec2 at = target->Position();
      TimerManager::Delay(kLotteryTipDelay, [at] { GameUtil::ShowLotteryActivityTip(at); });
    }
  } else if (code.starts_with("Hamburger")) {
    if (engine::RandomInt(0, 100) <= kHamburgerRoll) dropped(6400);
  } else if (code.starts_with("Floor")) {
    if (engine::RandomInt(0, 100) < values.floor_per) dropped(6000);
  } else if (code.starts_with("TreasureHunt")) {
    if (engine::RandomInt(0, 100) >= values.treasureHunt_per) return;
    GameData::GetTreasureHuntCurrency(costMultiple);
    AudioManager::PlaySound("SfxMergeCollectExperience");
    GameUtil::ShowOverflowRewardAni(BoardArt::TreasureHuntIcon(costMultiple), source.Position(),
                                    treasureHuntCurrency());
  }
}

}  // namespace

void RandomChess(Slot& source, bool autoProduce) {
  const Chess::SpecialBoxState box = source.specialBoxState();
  if (box == Chess::SpecialBoxState::WaitOpen || box == Chess::SpecialBoxState::Opening) return;
  const int group = source.chess->group();
  if (IsSelectChest(group)) {
    if (group == Chess::SelectChest || group == Chess::AdvancedSelectChest) CheckOrderChess(source.id());
    PopManager::PopWindow("SelectPage", {&source});
    return;
  }
  Slot* target = GetNearSlot(&source);
  if (!target) {
    GameUtil::ShowTip("棋盘已满", source.Position(), kTipSize);
    return;
  }
  const Json board = GameData::ChessBoard();
  const bool free = source.isFreeBox() || TimerManager::NowT() < board["Stopwatch"].Long();
  const int costMultiple = source.chess->costMultiple;
  const int cost = free ? 0 : 1 << costMultiple;
  if (GameData::PlayerData()["Energy"].Int() < cost) {
    QVInterface::PushEvent("EnergyNotEngouh", 0, -1);
    if (GameConfig::Get().isPay) PopManager::PopWindow("BuyEnergyPage", {std::string("SweetPackPage")});
    return;
  }
  const int pieces = PieceCount();
  const int product = source.RandomChess();
  if (product < 0) return;
  const bool guiding = GuidePage::isGuiding();
  const int forced = GuidePage::guideProductId();
  const int piece = guiding && forced != -1 ? forced : Boosted(product, costMultiple);
  GameData::SpendEnergy(cost);
  target->PlaceElement(piece);
  if (cost >= 1) {
    AddActivityExtraChess(source);
    AddWeekActivityChess(source);
  }
  const Json player = GameData::PlayerData();
  if (player["EnergyT"].Long() == 0) GameData::UpdateEnergyResumeTime();
  const bool energyGuide = player["Energy"].Int() == 0 && !GameData::GuideStarted(GuideType::Energy);
  if (energyGuide) GameData::GuideStart(GuideType::Energy);
  // A tap's product and its price are stored before the board answers it with the selection, the strip and the
  // orders' ticks. The tutorial's steps still change the save after this, so its taps keep the frame's own commit.
  if (!autoProduce && !guiding) GameData::CommitNow();

  GameData::ShowEnergy();
  target->ShowPlacedElement(source.Position());
  source.ShowProduced(autoProduce);
  AudioManager::PlaySound("SfxMergeSpawnManual");
  // Unless an event dropped pieces too, only the product's cell and its producer's changed.
  if (PieceCount() == pieces + 1 - (source.isEmpty() ? 1 : 0)) {
    RefreshTaskList({target, &source});
  } else {
    RefreshTaskList();
  }
  if (energyGuide) {
    GuidePage::CheckEnergyGuide(0);
    return;
  }
  CheckRandomToolGuide();
}

Slot* GetNearSlot(const Slot* source) {
  if (!source) return GetEmptySlot();
  const int row = source->slotId / kMaxColumn;
  const int column = source->slotId % kMaxColumn;
  const int legs = 2 * std::max({row - 1, kMaxRow - row, column - 1, kMaxColumn - column}) + 3;
  int r = row;
  int c = column;
  int direction = -1;  // Up along the rows and right along the columns first, then both reverse.
  for (int length = 1; length <= legs; ++length) {
    for (int axis = 0; axis < 2; ++axis) {
      for (int step = 0; step < length; ++step) {
        if (axis == 0) {
          r += direction;
        } else {
          c -= direction;
        }
        if (!BorderCheck(r, c)) continue;
        Slot* cell = SlotAt(c + r * kMaxColumn);
        if (cell && cell->isEmpty()) return cell;
      }
    }
    direction = -direction;
  }
  return nullptr;
}

Slot* GetEmptySlot() {
  for (Slot* slot : Board().slots) {
    if (slot->isEmpty()) return slot;
  }
  return nullptr;
}

void AutoProduce(Slot& producer) {
  int empty = 0;
  const int row = producer.slotId / kMaxColumn;
  const int column = producer.slotId % kMaxColumn;
  for (int r = row - 1; r <= row + 1; ++r) {
    for (int c = column - 1; c <= column + 1; ++c) {
      if (!BorderCheck(r, c)) continue;
      const Slot* cell = SlotAt(c + r * kMaxColumn);
      if (cell && cell->isEmpty()) ++empty;
    }
  }
  for (int turn = 0; turn < empty; ++turn) {
    // A one-shot producer may have used itself up on the last turn.
    if (!producer.isCanProduce()) break;
    RandomChess(producer, true);
  }
}

void GetAutoProducer() {
  for (Slot* slot : Board().slots) {
    if (!slot->isEmpty() && slot->isAuto() && slot->isUnlock()) AutoProduce(*slot);
  }
}

void RequestAutoProduce() { Board().autoProduceRequested = true; }

void RunRequestedAutoProduce() {
  State& board = Board();
  if (!board.autoProduceRequested) return;
  board.autoProduceRequested = false;
  GetAutoProducer();
}

void AddActivityExtraChess(Slot& source) {
  const Vec2 from = source.Position();
  if (GewlController::RandomGetGewlPoint() >= 1) {
    GewlCookSlider::Refresh(true);
    GameUtil::ShowOverflowRewardAni(BoardArt::PieceSprite(3621), from, GewlCookSlider::Widget());
  }
  if (FishController::RandomGetPoint() >= 1) AddActivityChess(source, Chess::Fish);
  int bake = BakeController::RandomGetPoint();
  if (bake >= 0) {
    if (source.chess->costMultiple > 0) ++bake;
    BakeController::AddGainSlot(bake);
    UIManager::RefreshBakeRedPoint();
    AudioManager::PlaySound("SfxMergeCollectExperience");
    GameUtil::ShowOverflowRewardAni(BakeController::GetChessSprite(bake), from, BakeCookSlider::Widget());
  }
  if (SaltFishController::RandomGetPoint() == 1) SaltFishCookSlider::RefreshAddProgress(source.chess->costMultiple + 1);
}

void AddActivityChess(Slot& source, int groupId) { PlaceDrop(source, groupId * 100 + source.chess->costMultiple); }

void CheckRandomToolGuide() {
  if (!GuidePage::isGuiding()) return;
  const int left = GuidePage::allowClickCount() - 1;
  GuidePage::SetAllowClickCount(left);
  if (left != 0 && GetEmptySlot()) return;
  if (GuidePage::sideGuiding()) {
    const Slot* selected = Board().selectedSlot;
    if (selected && !selected->isEmpty() && selected->chess->group() == Chess::CoffeeMachine) {
      QVInterface::PushEvent("Step", 31, -1);
      GuidePage::CheckCoffeeGuide(nullptr, 1);
    }
    return;
  }
  GuidePage::CheckShowGuide(true, -1);
  const int guide = GameData::PlayerData()["Guide"].Int();
  if (guide == kGuideAfterFirstProducts && GuidePage::allowClickCount() == 2) {
    QVInterface::PushEvent("Step", 6, -1);
  } else if (guide == kGuideAfterCoffee) {
    QVInterface::PushEvent("Step", 19, -1);
  }
}

}  // namespace ChessBoard
