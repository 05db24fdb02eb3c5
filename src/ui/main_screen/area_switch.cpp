// The switch between the town and the board, behind the curtain or at once, and the HUD's slides.
#include "board/board_hooks.h"
#include "board/chess_board.h"
#include "board/orders/order_controller.h"
#include "core/audio/audio_manager.h"
#include "core/clock/timer_manager.h"
#include "core/config/game_config.h"
#include "core/feedback/game_util.h"
#include "core/save/game_data.h"
#include "core/settings/player_settings.h"
#include "engine/base/run_state.h"
#include "engine/motion/skeleton.h"
#include "engine/motion/tween.h"
#include "engine/scene/input.h"
#include "town/map/map_manager.h"
#include "ui/main_screen/main_scene.h"
#include "ui/main_screen/side_entries.h"
#include "ui/tutorial/feature_guide.h"
#include "ui/tutorial/guide_page.h"
#include "ui/ui_manager.h"
#include "ui/widgets/scroll_view_nevigation.h"
#include "ui/window_registry.h"

namespace {

constexpr float kCurtainSeconds = 2;
constexpr float kAfterSwitchSeconds = 0.3f;
constexpr float kHudInSeconds = 0.25f;
constexpr float kHudOutSeconds = 0.1f;
// How far the bars leave their rest places: the side bars sideways, the bottom bar down.
constexpr float kSideBarOut = 220;
constexpr float kBottomBarOut = 400;
/// The pointer at the board button swings by this much, back and forth.
constexpr Vec2 kArrowSwing{-50, 50};

// The main tutorial: the first order card is the one it leads to serve.
constexpr int kGuideDone = -1;
constexpr int kGuideServeOrder = 8;

/// The switch that waits for the curtain to cover the screen; run once.
struct PendingSwitch {
  engine::Action changeActon;
};

PendingSwitch& PendingCurtain() { return engine::RunState<PendingSwitch>(); }

void AfterSwitch(bool enterCook) {
  if (!enterCook) {
    OrderController::RefreshAllOrderAni(false);
    guide::StartHeldFeatureGuide();
    return;
  }
  GuidePage::RefreshGuidePage(GuidePage::isGuiding());
  OrderController::RefreshAllOrderAni(true);
  const Json player = GameData::PlayerData();
  const int guide = player["Guide"].Int();
  if (guide == kGuideDone) return;
  int step = guide;
  if (guide < kGuideServeOrder && OrderController::FirstOrderCompleted()) {
    // Written by the next save of the player document.
    player.Set("Guide", kGuideServeOrder);
    step = kGuideServeOrder;
  }
  GuidePage::CheckShowGuide(false, step);
}

}  // namespace

void ui::StartArrowSwing() {
  ui::MainScene& scene = ui::Scene();
  engine::KillTweens(scene.arrow);
  scene.arrow.SetOffset({0, 0});
  engine::OffsetTo(scene.arrow, kArrowSwing, 1).Eased(engine::Ease::kInOutSine).Yoyo();
}

namespace UIManager {

void ChangeArea(bool enterCook) {
  MapManager::SetLastPos({0, 0});
  GameUtil::StopCollectAni();
  AudioManager::PlaySound("SfxScenesSwitch");
  PendingCurtain().changeActon = [enterCook] {
    ChangeAreaFast(enterCook);
    engine::After(&ui::Scene(), kAfterSwitchSeconds, [enterCook] {
      AfterSwitch(enterCook);
      // A tutorial step that the switch shows raises its overlay: it waits under the curtain until the curtain opens.
      if (const engine::Node curtain = ui::Scene().curtain; curtain.Active()) curtain.MoveToLast();
    });
  };
  Curtainfall();
}

void Curtainfall() {
  ui::MainScene& scene = ui::Scene();
  scene.isCurtainFinish = false;
  LoadingPage::ShowBlock(true);
  scene.curtain.SetActive(true);
  scene.curtain.MoveToLast();
  engine::PlayClip(scene.curtain, "curtain",
                   {.done = [] { ui::Scene().curtain.SetActive(false); },
                    .onEvent =
                        [](const std::string& name) {
                          if (name == "cover") Curtain::ChangeArea();
                        }});
  // The block lasts its time whatever the clip's length.
  engine::After(&scene, kCurtainSeconds, [] {
    ui::Scene().isCurtainFinish = true;
    LoadingPage::ShowBlock(false);
  });
}

}  // namespace UIManager

void Curtain::ChangeArea() {
  engine::Action change = std::exchange(PendingCurtain().changeActon, {});
  if (change) change();
}

namespace UIManager {

void ChangeAreaFast(bool enterCook) {
  ui::MainScene& scene = ui::Scene();
  GameUtil::StopCollectAni();
  ChessBoard::StopFindMergeTipsAni();
  if (enterCook) ui::MakeEverySideEntry();
  scene.cookArea.SetActive(enterCook);
  scene.buildArea.SetActive(!enterCook);
  scene.inCook = enterCook;
  if (enterCook) {
    EnterCookEvent();
    if (ui::ScrollViewNevigation* orders = OrderController::Scroll()) orders->NavigateHorizontalImmediate(0);
    engine::KillTweens(scene.arrow);
    const Json player = GameData::PlayerData();
    if (player["Level"].Int() >= GameConfig::Get().shopUnlockLevel && !GameData::GuideStarted(GuideType::Inventory)) {
      GameData::GuideStart(GuideType::Inventory);
      GuidePage::CheckInventoryGuide(0);
    }
    return;
  }
  TimerManager::Clock().idleT = 0;
  CheckIllustratRedPoint();
  ChessBoard::UpdateSelectedSeat(nullptr, false);
  GuidePage::RefreshGuidePage(false);
  ChessBoard::SetFindMergeTipsTime(-1);
  if (scene.arrow.Active()) ui::StartArrowSwing();
}

void EnterCookEvent() { BoardHooks::OnEnteredBoard().Raise({}); }

bool InCookArea() { return ui::SceneBuilt() && ui::Scene().inCook; }

bool IsCurtainFinish() { return ui::SceneBuilt() && ui::Scene().isCurtainFinish; }

void ShowHideHud(bool show) {
  ui::MainScene& scene = ui::Scene();
  for (const engine::Node& bar : {scene.leftUI, scene.rightUI, scene.bottomUI}) engine::KillTweens(bar);
  MapManager::SetMouseEnable(show);
  const float seconds = show ? kHudInSeconds : kHudOutSeconds;
  engine::OffsetTo(scene.leftUI, {show ? 0 : -kSideBarOut, 0}, seconds);
  engine::OffsetTo(scene.rightUI, {show ? 0 : kSideBarOut, 0}, seconds);
  engine::OffsetTo(scene.bottomUI, {0, show ? 0 : -kBottomBarOut}, seconds);
}

void ShowHideUI(bool show) {
  ui::MainScene& scene = ui::Scene();
  for (const engine::Node& part : {scene.Hud, scene.topUI, scene.leftUI, scene.rightUI, scene.bottomUI}) {
    part.SetActive(show);
  }
  if (const engine::Button task = MapManager::TaskBtn()) task.SetActive(show);
  // The change of looks goes with the HUD: no story scene, preview or change mode can be entered from under it.
  if (const engine::Node change = MapManager::ChangeRenovateBtn()) {
    change.SetActive(show && GameData::PlayerData()["Level"].Int() >= GameConfig::Get().specialUnlockLevel);
  }
  HideDropDownList();
}

void ShowHideMidHud(bool isShow) {
  ui::MainScene& scene = ui::Scene();
  if (isShow) {
    scene.midHud.LiftInto(scene.liftLayer);
  } else {
    scene.midHud.Lower();
  }
  scene.midHud.SetTouchable(!isShow);
  scene.energyAdd.SetActive(!isShow);
  scene.gemAdd.SetActive(!isShow);
}

void HideDropDownList() {
  if (ui::SceneBuilt()) ui::Scene().dropDownList.SetActive(false);
}

}  // namespace UIManager
