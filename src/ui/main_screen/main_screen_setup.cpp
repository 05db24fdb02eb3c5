// The main screen's set-up, once a run: the HUD's first values, the login count, every button bound to the window it
// opens, the buttons that the level and paying allow, their dots, and the monthly card's pop-up.
#include <fmt/core.h>

#include "board/chess_board.h"
#include "core/audio/audio_manager.h"
#include "core/clock/timer_manager.h"
#include "core/config/calendar_windows.h"
#include "core/config/game_config.h"
#include "core/currency/currency.h"
#include "core/experience/level_up.h"
#include "core/features/feature_registry.h"
#include "core/feedback/game_util.h"
#include "core/goods/cycle_pack.h"
#include "core/save/game_data.h"
#include "core/settings/player_settings.h"
#include "core/shared/utility.h"
#include "engine/base/calendar.h"
#include "engine/base/run_state.h"
#include "engine/base/start_marks.h"
#include "engine/motion/clock.h"
#include "engine/motion/tween.h"
#include "engine/scene/input.h"
#include "events/framework/event_modules.h"
#include "online/backend/qv_interface.h"
#include "online/shop/limited_gifts.h"
#include "online/shop/pay_gear_controller.h"
#include "online/shop/piggy_bank_extension.h"
#include "online/shop/vorsk_interface.h"
#include "town/map/map_manager.h"
#include "ui/main_screen/main_scene.h"
#include "ui/main_screen/main_screen_parts.h"
#include "ui/main_screen/side_entries.h"
#include "ui/pop_manager.h"
#include "ui/profile/personl_controller.h"
#include "ui/tutorial/feature_guide.h"
#include "ui/ui_manager.h"

namespace UIManager {
namespace {

/// The shop button is locked up to this level, whatever the shop's unlock level says; its tip names the next one.
constexpr int kShopTipSize = 43;
// Far enough left of the button that the whole tip shows on the screen.
constexpr float kShopTipLeft = 150;

// Kept in the engine's run state, so the Hud that Init fills stays in place for HudParts, which
// hands out a reference to it.
struct Setup {
  Hud hud;
  /// The per-frame test hook's subscription, once per run.
  bool keyHookAdded = false;
};

Setup& State() { return engine::RunState<Setup>(); }

/// Queues `window`; the board's copy of a button runs the same handler.
void Bind(const engine::Button& button, engine::Action handler, const engine::Button& boardCopy = {}) {
  button.OnClick(handler);
  // The copy clicks the main button instead of holding the handler itself, so both take one path.
  // Buttons without a copy on the board leave the default argument, which tests false here.
  if (boardCopy) boardCopy.OnClick([button] { button.Click(); });
}

// Builds a click handler and opens nothing yet. The name and arguments are kept inside the
// closure, so they outlive the call that bound the button.
engine::Action Queue(std::string window, ui::WindowArgs args = {}) {
  return [window = std::move(window), args] { PopManager::PopWindow(window, args); };
}

void OnEnterCook() {
  ui::MainScene& scene = ui::Scene();
  // While the saved guide step is 0, step 1 runs before the area changes; from any other step the
  // click goes straight to ChangeArea.
  if (GameData::PlayerData()["Guide"].Int() == 0) {
    MyExtensionMethod::ResetCanvasSort(scene.enterCookBtn);
    GameData::ExcuteGuideStep(1);
  }
  ChangeArea(true);
  QVInterface::PushEvent("PlayGame", 0, -1);
}

void OnShop() {
  ui::MainScene& scene = ui::Scene();
  // The level is read at the click, so a level gained later opens the shop without binding again.
  // The tick shows the lock by the same comparison, so the two must change together. If the
  // constant were 4, level 4 would get the tip naming 5, and level 5 would open the window.
  if (GameData::PlayerData()["Level"].Int() <= ui::kShopButtonLockedUpTo) {
    AudioManager::PlaySound("SfxButtonClick");
    GameUtil::ShowTip(fmt::format("{}级解锁", ui::kShopButtonLockedUpTo + 1),
                      scene.shopBtn.WorldPosition() - Vec2{kShopTipLeft, 0}, kShopTipSize);
    return;
  }
  PopManager::PopWindow("ShopPage", {1});
}

// Needs scene.board filled beforehand, because the handlers go onto the copies that Init has
// looked up.
void BindButtons() {
  ui::MainScene& scene = ui::Scene();
  const ui::BoardCopies& board = scene.board;
  const bool pay = GameConfig::Get().isPay;

  Bind(scene.enterCookBtn, OnEnterCook);
  // The board's own exit button leaves through the board's rules; the stand-in only switches.
  if (!ChessBoard::Widgets().exitCookButton) board.exitBtn.OnClick([] { ChangeArea(false); });
  // A click flips the list between shown and hidden. A click on the open list is sent through this
  // same button below, so it closes by the same path.
  Bind(scene.dropDownBtn, [] {
    const engine::Node list = ui::Scene().dropDownList;
    list.SetActive(!list.Active());
  });
  scene.dropDownList.OnClick([] { ui::Scene().dropDownBtn.Click(); });
  Bind(scene.customerBtn, [] { VorskInterface::CustomerService(); });
  Bind(scene.noticeBtn, Queue("NoticePage"));
  Bind(scene.shopping.button, Queue("ShoppingPage"));
  board.inventoryBtn.OnClick(Queue("InventoryPage"));
  // The name is put together at the click, because the saved step can move on during a run: step 3
  // opens SpecialPage_3. Queue would freeze the step at its set-up value.
  Bind(
      scene.specialBtn,
      [] { PopManager::PopWindow(fmt::format("SpecialPage_{}", GameData::ChessBoard()["Special"]["step"].Int())); },
      board.specialBtn);
  Bind(scene.settingBtn, Queue("SettingPage"));
  Bind(scene.taskBtn, Queue("TaskPage"), board.taskBtn);
  // The map may stand already, its button wired to the same.
  if (const engine::Button mapTask = MapManager::TaskBtn()) mapTask.SetOnClick([] { ui::Scene().taskBtn.Click(); });
  Bind(scene.energyBtn, Queue("BuyEnergyPage"));
  Bind(scene.levelBtn, Queue("LevelPage"));
  Bind(scene.avatarBtn, OnPersonalClick);
  Bind(scene.shopBtn, OnShop);
  // Without paying the gem button cannot be pressed, though its handler is still bound; the piggy
  // bank and the ad card below get no handler at all.
  scene.gemBtn.SetInteractable(pay);
  Bind(scene.gemBtn, Queue("ShopPage", {1}));
  Bind(scene.mailBtn, Queue("MailPage"));
  Bind(scene.groupBtn, Queue("GroupWindow"));
  if (pay) Bind(scene.piggyBank.button, Queue("PiggyBankPage"));
  Bind(scene.illustratBtn, Queue("IllustratPage"));
  Bind(scene.memoirBtn, Queue("MemoirPage"));
  Bind(scene.communityBtn, Queue("CommunityPage"));
  Bind(scene.starterReward.button, Queue("StarterRewardPage"));
  Bind(scene.benefitBtn, Queue("BenefitPage"));
  Bind(scene.monthly.button, Queue("MonthlyCardPage"));
  Bind(scene.trackBtn, Queue("TrackPage"));
  Bind(scene.growthFundBtn, Queue("GrowthFundPage"));
  Bind(scene.tripleGift.button, LimitedGifts::QueueTripleGift);
  Bind(scene.levelPack.button, Queue("LevelPackPage"));
  Bind(scene.cardBtn, Queue("CardPage"));
  if (pay) Bind(scene.adCard, Queue("VipPage"));
}

void ShowFirstValues() {
  ui::MainScene& scene = ui::Scene();
  const Json player = GameData::PlayerData();
  const int64_t now = TimerManager::NowT();
  const int64_t stopwatch = GameData::ChessBoard()["Stopwatch"].Long();
  // The stopwatch is saved as an end time, and 0 means that none runs. With now at 1000, an end of
  // 1001 shows the unlimited text and an end of 1000 shows the energy count.
  if (stopwatch >= 1 && stopwatch - now >= 1) {
    scene.energyText.SetText(ui::kUnlimitedEnergy);
  } else {
    GameData::CounterOf(GameData::Counter::kEnergy).ShowAt(scene.energyText, player["Energy"].Long());
  }
  GameData::CounterOf(GameData::Counter::kCoin).ShowAt(scene.coinText, player["Coin"].Long());
  GameData::CounterOf(GameData::Counter::kGem).ShowAt(scene.gemText, player["Gem"].Long());
  scene.levelText.SetText(player["Level"].Long());
  scene.levelProgress.SetFill(ui::LevelFill());
}

/// Key "A" adds piggy-bank progress, for testing on a desktop; keys typed into a text field never count.
void AddKeyHook() {
  // std::exchange sets the flag and returns its old value, so a second Init in the same run adds
  // no second subscription, which would count one key press twice.
  if (std::exchange(State().keyHookAdded, true)) return;
  engine::On(engine::Phase::kUpdate).Add(&ui::Scene(), [] {
    if (engine::KeyDown('A')) PiggyBankExtension::PigBankTest();
  });
}

}  // namespace

// The order matters: the board is built first, its copies are looked up before the buttons are
// bound, the level-gated buttons and the features follow, and the tick starts last, when the parts
// it reads are in place.
void Init() {
  ui::MainScene& scene = ui::Scene();
  engine::StartMark("setup begins");
  ChessBoard::Build(scene.cookArea.Find("boardHolder"));
  engine::StartMark("board built");
  scene.board = ui::MainScene::FindBoardCopies(scene.cookArea.Find("boardBar"));
  // The board's story button first shows when the task can be paid.
  scene.board.taskBtn.SetActive(false);
  Hud& hud = State().hud;
  // These values go in by position, so their order must follow the fields of Hud; the two below
  // are set by name.
  hud = Hud{scene.coinText,         scene.gemText,
            scene.energyText,       scene.levelText,
            scene.levelProgress,    scene.coinBar,
            scene.gemBtn,           scene.energyBtn,
            scene.levelBtn,         scene.starterReward.button,
            scene.levelPack.button, ui::SideEntryButton("seasonBtn"),
            scene.cookArea};
  hud.tripleGiftBtn = scene.tripleGift.button;
  hud.cardTip = scene.cardTip;
  ShowFirstValues();

  Json player = GameData::PlayerData();
  player.Set("LoginCount", player["LoginCount"].Int() + 1);
  GameData::SaveData(player, "PlayerData");

  engine::StartMark("first values");
  BindButtons();
  engine::StartMark("buttons bound");
  scene.groupBtn.SetActive(true);
  const GameConfig::Values& config = GameConfig::Get();
  const int level = player["Level"].Int();
  const int64_t now = TimerManager::NowT();
  // Below the shop's unlock level an arrow swings and no offer shows. From that level on, the
  // benefit button needs an unclaimed day of the monthly card, and the starter reward an end time
  // still ahead.
  if (level < config.shopUnlockLevel) {
    scene.arrow.SetActive(true);
    ui::StartArrowSwing();
  } else {
    if (config.isPay) {
      scene.benefitBtn.SetActive(CheckMonthExistAward());
      if (now < player["StarterReward"].Long()) scene.starterReward.button.SetActive(true);
    }
    CheckShopRedPoint();
  }
  if (level >= config.specialUnlockLevel) {
    if (config.isPay) {
      scene.trackBtn.SetActive(true);
      // The list has to be generated before the check, which reads its first offer.
      GameConfig::GenerateCyclePackList();
      CheckCyclePackRedPoint();
    }
    // The special and piggy-bank checks do not look at the level themselves, so the test around
    // them is their gate here.
    CheckSpecialActive();
    if (const engine::Node change = MapManager::ChangeRenovateBtn()) change.SetActive(true);
    CheckBankActive();
    CheckTripleGiftActive();
  }
  engine::StartMark("before features");
  features::RunEach(&features::Feature::mainScreenSetup);
  engine::StartMark("features set up");
  guide::OfferEarlierHeldGuides();
  if (level >= config.illustratUnlockLevel) {
    scene.illustratBtn.SetActive(true);
    CheckIllustratRedPoint();
  }
  if (level >= config.memoirUnlockLevel) {
    scene.memoirBtn.SetActive(true);
    CheckMemoirRedPoint();
  }
  if (level >= config.communityUnlockLevel) {
    scene.communityBtn.SetActive(true);
    const Json reward = player["Community"]["reward"];
    // An id of -1 stands for no reward, so the badge pulses for a reward that exists and has not
    // been received.
    OnCommunityStateChange(reward["id"].Int() != -1 && !reward["receive"].Bool());
  }
  if (level >= config.growthUnlockLevel) {
    scene.growthFundBtn.SetActive(true);
    CheckFundRedPoint();
  }
  const Json weekly = player["Weekly"];
  if (weekly["end"].Long() - now >= 1) {
    scene.monthly.button.SetActive(true);
    // Whole days since the card's start pick the bit to test: 2.5 days in, day is 2 and bit 2
    // tells whether today was claimed. The button shows for any running card, the dot and pop-up
    // only for an open claim with paying allowed.
    const int64_t day = (now - weekly["start"].Long()) / engine::kDay;
    if (!ui::BitSet(weekly["receive"].Long(), day) && config.isPay) {
      ui::RedPoint(scene.monthly.button).SetActive(true);
      PopManager::PopWindow("MonthlyCardPage");
    }
  }
  RefreshAdCard();
  // The story's set-up asked for the task's dots before the screen existed.
  CheckTaskRedPoint();
  InitPayGearData();
  AddKeyHook();
  ui::StartTick();
}

// Init assigns into this same object, so a reference taken before it sees the filled values
// afterwards.
const Hud& HudParts() { return State().hud; }

void InitPayGearData() {
  ui::MainScene& scene = ui::Scene();
  // The pages are bound before the controller's Init runs. SweetPackPage is bound with an empty
  // button and countdown.
  PayGearController::BindComponent("ShoppingPage", scene.shopping.button, scene.shopping.countDown);
  PayGearController::BindComponent("SweetPackPage", {}, {});
  PayGearController::BindComponent("LevelPackPage", scene.levelPack.button, scene.levelPack.countDown);
  PayGearController::Init();
}

void OnGMExpTest() {
  Json player = GameData::PlayerData();
  player.Set("Exp", 9999);
  GameData::ChangeExp();
  GameData::SaveData(player, "PlayerData");
}

}  // namespace UIManager
