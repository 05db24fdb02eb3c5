#include "board/chess_board.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "board/board_art.h"
#include "board/board_document.h"
#include "board/board_hooks.h"
#include "board/board_input.h"
#include "board/board_packs.h"
#include "board/event_bar.h"
#include "board/merge_hint.h"
#include "board/orders/order_controller.h"
#include "board/production.h"
#include "board/reward_queue.h"
#include "board/selected_bar/selected_bar.h"
#include "board/slot.h"
#include "board/storage/inventory.h"
#include "board/story/board_story.h"
#include "collections/season_pass/season_rules.h"
#include "core/audio/audio_manager.h"
#include "core/clock/timer_manager.h"
#include "core/config/game_config.h"
#include "core/feedback/game_util.h"
#include "core/input/pointer_switch.h"
#include "core/save/game_data.h"
#include "core/settings/player_settings.h"
#include "engine/base/run_state.h"
#include "engine/motion/clock.h"
#include "engine/scene/scene.h"
#include "online/shop/limited_gifts.h"
#include "online/shop/pay_gear_controller.h"
#include "ui/pop_manager.h"
#include "ui/ui_manager.h"
#include "ui/window_registry.h"

namespace ChessBoard {
namespace {

struct Run {
  State state;
  Parts parts;
};

Run& Self() { return engine::RunState<Run>(); }

/// A locked storage looks locked before a piece is dragged to it, as the shop's button does.
void ShowStorageLock() {
  const Parts& parts = Self().parts;
  if (!parts.inventoryLock) return;
  parts.inventoryLock.SetActive(GameData::PlayerData()["Level"].Int() < GameConfig::Get().shopUnlockLevel);
}

/// The board's own behaviour on its layout's root: the start on first showing, the pointer every frame, the idle
/// hint every second.
class BoardScene final : public engine::Component {
 public:
  explicit BoardScene(engine::Node root) : Component(std::move(root)) {}

 protected:
  void OnStart() override {
    StartUp();
    // The pointer is read with the frame's input, before the second's tick and its countdowns, so that a producer's
    // tap is stored as soon as it is made.
    engine::On(engine::Phase::kInput).Add(this, [this] {
      if (!Root().Shown()) return;
      RunRequestedAutoProduce();
      UpdateInput();
    });
  }
  void OnFrame() override { RunRequestedAutoProduce(); }
  void OnTick() override {
    ShowStorageLock();
    TickMergeHint();
    BoardHooks::OnBoardTick().Raise({});
  }
  void OnHidden() override { CancelTouch(); }

 private:
  static void StartUp();
  static void WireButtons();
};

void BoardScene::StartUp() {
  State& board = Board();
  const Parts& parts = Widgets();
  if (board.started) return;
  board.started = true;
  ShowStorageLock();

  const engine::Rect button = parts.inventoryBtn.WorldRect();
  board.backpackBounds = button.Grown(10);

  for (int id = 0; id < kMaxRow * kMaxColumn; ++id) {
    const engine::Node cell = parts.slotPre.Spawn(parts.slotPanel);
    cell.SetName(fmt::format("cell{}", id));
    Slot& slot = cell.Add<Slot>();
    slot.Init(id);
    board.slots.push_back(&slot);
  }
  parts.slotPanel.ForceLayout();
  for (Slot* slot : board.slots) slot->ResetElementPos(false, false);

  const engine::Rect grid = parts.slotPanel.WorldRect();
  board.topLeft = {grid.min.x, grid.max.y};
  board.bottomRight = {grid.max.x, grid.min.y};
  board.sideLen = (board.topLeft.y - board.bottomRight.y) / kMaxRow;

  OrderController::Init();
  BoardStory::BoardStarted();
  WireButtons();

  const Json player = GameData::PlayerData();
  const Json bank = player["PiggyBank"];
  parts.piggyAmount.SetText(bank["coin"].String());
  const int milestone = GameConfig::Table().bankTable[bank["step"].Int()]["milestone"][1].Int();
  if (milestone > 0) parts.piggySlider.SetValue(static_cast<float>(bank["coin"].Int()) / milestone);

  ResetFindMergeTipsTime();
  RefreshRewardButton();
  GetAutoProducer();
  UpdateDetailInfo(nullptr);

  if (player["Level"].Int() >= GameConfig::Get().costMultipleUnlockLevel) {
    parts.costMultipleBtn.SetActive(true);
    if (!GameData::GuideStarted(GuideType::EnergyMultiple)) {
      GameData::GuideStart(GuideType::EnergyMultiple);
      PopManager::PopWindow("CostMultipleWindow");
    }
  }
  parts.costMultipleIcon.SetSprite(BoardArt::CostMultipleSprite(GameData::ChessBoard()["CostMultiple"].Int()));
}

void BoardScene::WireButtons() {
  const Parts& parts = Widgets();
  parts.exitCookButton.OnClick([] {
    AudioManager::PlaySound("SfxButtonClick");
    ExitCook();
  });
  parts.rewardBtn.OnClick(OnRewardButton);
  parts.rewardScrollMask.OnClick([] {
    const Parts& shown = Widgets();
    shown.rewardIcon.SetActive(true);
    shown.rewardScrollMask.SetActive(false);
    PointerSwitch::SetMouseEnable(true);
  });
  parts.costMultipleBtn.OnClick([] { PopManager::PopWindow("CostMultipleWindow"); });
}

}  // namespace

State& Board() { return Self().state; }
const Parts& Widgets() { return Self().parts; }
bool Started() { return Board().started; }

Slot* SlotAt(int slotId) {
  const std::vector<Slot*>& slots = Board().slots;
  return slotId >= 0 && slotId < static_cast<int>(slots.size()) ? slots[slotId] : nullptr;
}

int PieceCount() {
  return static_cast<int>(std::count_if(Board().slots.begin(), Board().slots.end(),
                                        [](const Slot* slot) { return slot && !slot->isEmpty(); }));
}

void Build(const engine::Node& holder) {
  const engine::Node root = engine::Instantiate("ChessBoard", holder);
  if (!root) return;
  Parts& parts = Self().parts;
  parts.root = root;
  parts.slotPanel = root.Find("slotPanel");
  parts.chessPanel = root.Find("chessPanel");
  parts.effectPanel = root.Find("effectPanel");
  // Taps go through the pieces and effects to the cells beneath.
  parts.chessPanel.SetTouchable(false);
  parts.effectPanel.SetTouchable(false);
  parts.slotPre = root.Find("SlotPre");
  parts.chessPre = root.Find("ChessPre");
  parts.removeItem = root.Find("removeItem");
  parts.orderPanel = root.Find("orderPanel");
  parts.detailPanel = root.Find("detailPanel");
  parts.rewardBtn = root.Find("rewardBtn");
  parts.rewardIcon = root.Find("rewardIcon");
  parts.rewardRedPoinNum = root.Find("rewardRedPoinNum");
  parts.rewardNum = root.Find("rewardNum");
  parts.rewardScrollMask = root.Find("rewardScrollMask");
  parts.piggyAmount = root.Find("piggyAmount");
  parts.piggySlider = root.Find("piggySlider");
  parts.inventoryBtn = root.Find("inventoryBtn");
  parts.inventoryIcon = root.Find("inventoryIcon");
  parts.inventorySpine = root.Find("inventorySpine");
  parts.inventoryLock = root.Find("inventoryLock");
  // The welcome swells past the button; the cells above it still take their taps.
  parts.inventorySpine.SetTouchable(false);
  parts.costMultipleBtn = root.Find("costMultipleBtn");
  parts.costMultipleIcon = root.Find("costMultipleIcon");
  // The reward box and the energy boost head the board bar's column, above the events' widgets, so that the column
  // scrolls over all of them and no widget lies over the box or the boost.
  if (const engine::Node panel = EventBar::Panel()) {
    const engine::Node column = panel.Parent();
    parts.costMultipleBtn.SetParent(column);
    parts.costMultipleBtn.MoveToFirst();
    parts.rewardBtn.SetParent(column);
    parts.rewardBtn.MoveToFirst();
  }
  parts.exitCookButton = root.Find("exitCookButton");
  parts.taskBtn = root.Find("taskBtn");
  // The events' buttons stay the board bar's, beside this layout; season points fly to its season button.
  const engine::Node area = holder.Parent();
  const engine::Node bar = area ? area.TryFind("boardBar") : engine::Node();
  parts.seasonBtn = bar ? bar.TryFind("seasonBtn") : engine::Node();
  root.Add<BoardScene>();
}

// ---- Selection ----

void UpdateSelectedSeat(Slot* slot, bool selectAni) {
  Board().selectedSlot = slot;
  if (slot) {
    GameUtil::RefreshSelectedBox(true, slot);
    GameUtil::PlaySelectBoxAni();
    if (selectAni) slot->chess->SelectAni(*slot);
  } else {
    GameUtil::RefreshSelectedBox(false, nullptr);
  }
  UpdateDetailInfo(slot);
}

// ---- Pieces of whole chains ----

void RemoveAllChess(const std::vector<int>& group) {
  // Before the board has started there are no cells, selection or buttons: only the document changes.
  const bool started = Started();
  const Json document = GameData::ChessBoard();
  const Json orders = document["Order"];
  const Json vipInventory = document[GameData::kVipInventory];
  const Json inventory = document[GameData::kInventory];
  const Json reward = document["Reward"];
  const Json records = document["Slot"];
  State& board = Board();
  for (const int chain : group) {
    for (int id = 0; id < records.Size(); ++id) {
      const Json record = records[id];
      if (!GameData::HasChess(record) || record["id"].Int() / 100 != chain) continue;
      Slot* slot = started ? SlotAt(id) : nullptr;
      if (!slot) {
        GameData::RemoveChess(id);
        continue;
      }
      if (board.selectedMoveIndex == id) CancelTouch();
      if (board.selectedSlot == slot) UpdateSelectedSeat(nullptr, false);
      slot->RemoveChess(false);
    }
    for (const Json& order : orders.Items()) {
      const Json rewards = order["reward"];
      for (int index = 0; index < rewards.Size(); ++index) {
        if (rewards[index]["id"].Int() / 100 == chain) {
          rewards.RemoveAt(index);
          break;
        }
      }
    }
    for (const auto& [key, cells] :
         {std::pair{GameData::kVipInventory, vipInventory}, std::pair{GameData::kInventory, inventory}}) {
      for (int index = 0; index < cells.Size(); ++index) {
        if (cells[index]["id"].Int() / 100 == chain) GameData::RemoveInventoryItem(key, index);
      }
    }
    for (int index = reward.Size() - 1; index >= 0; --index) {
      if (reward[index].Int() / 100 == chain) reward.RemoveAt(index);
    }
    OrderController::RefreshReward(false, chain);
  }
  if (started) {
    UIManager::RefreshWindow("InventoryPage");
    RefreshRewardButton();
  }
  GameData::SaveBoard();
}

// ---- Buttons ----

void UnlockSelectedChest() {
  AudioManager::PlaySound("SfxButtonClick");
  Slot* selected = Board().selectedSlot;
  if (!selected) return;
  for (const Slot* slot : Board().slots) {
    if (slot->isUnlock() && slot->specialBoxState() == Chess::SpecialBoxState::Opening) {
      GameUtil::ShowTip("其他宝箱开启中", selected->Position(), kTipSize);
      return;
    }
  }
  if (selected->specialBoxState() != Chess::SpecialBoxState::WaitOpen) return;
  selected->StartCoolDown();
  UpdateDetailInfo(selected);
}

void OnRewardButton() {
  if (board_packs::Waiting() > 0) {
    board_packs::OpenTop();
    RefreshRewardButton();
    return;
  }
  CollectReward(GameData::ChessBoard()["Reward"].Size() - 1);
}

bool SeasonPointsRun() {
  // The marks pay into the running ranking season's own node only: not into a settled one, nor into another
  // edition's of the same code; the season pass itself counts points on the same rule.
  return !SeasonRules::IsTaskSeason(GameConfig::Season().code) && SeasonRules::NodeRuns();
}

}  // namespace ChessBoard

namespace ChessBoard {
namespace {

/// Every fourth exit while the triple gift runs offers it.
constexpr int kExitsPerTripleGift = 4;
constexpr float kOffersDelay = 1.2f;
constexpr int kPiggyBankLevel = 5;
constexpr int kStarterEnergy = 10;

/// The offers that leaving the board brings.
void OffersOnLeaving() {
  const Json player = GameData::PlayerData();
  const int64_t now = TimerManager::NowT();
  if (now < player["StarterReward"].Long()) {
    if (PayGearController::CheckShowShopPop()) {
      PopManager::PopWindow("ShoppingPage");
    } else if (player["Energy"].Int() <= kStarterEnergy) {
      PopManager::PopWindow("StarterRewardPage");
    }
  }
  if (player["Level"].Int() >= kPiggyBankLevel && player["PiggyBank"]["popUp"].Int() == 0) {
    PopManager::PopWindow("PiggyBankPage", {1});
  }
}

}  // namespace

void ExitCook() {
  UIManager::ChangeArea(false);
  const Json player = GameData::PlayerData();
  const int level = player["Level"].Int();
  const GameConfig::Values& values = GameConfig::Get();
  BoardHooks::OnLeftBoard().Raise({});
  if (level >= values.dailyUnlockLevel && values.isPay) TimerManager::Delay(kOffersDelay, OffersOnLeaving);
  const engine::Node tripleGift = UIManager::HudParts().tripleGiftBtn;
  if (level >= values.specialUnlockLevel && tripleGift && tripleGift.Active()) {
    State& board = Board();
    if (++board.exitCount >= kExitsPerTripleGift) {
      board.exitCount = 0;
      LimitedGifts::QueueTripleGift();
    }
  }
  UIManager::ShowHideHud(true);
}

}  // namespace ChessBoard
