// The opening cut-scene of a new save: three short scenes that the player taps through, then the first day begins.
#include <array>

#include "core/audio/audio_manager.h"
#include "core/clock/timer_manager.h"
#include "core/login/login.h"
#include "engine/motion/ease.h"
#include "engine/motion/skeleton.h"
#include "engine/motion/tween.h"
#include "online/backend/qv_interface.h"
#include "online/shop/vorsk_interface.h"
#include "town/map/map_manager.h"
#include "town/story/plot_manager.h"
#include "ui/base_window.h"
#include "ui/ui_manager.h"

namespace {

using engine::Loop;

constexpr float kPulseScale = 1.15f;
constexpr float kPulseSeconds = 0.9f;
constexpr float kPulseDelay = 0.1f;
constexpr float kCoverSeconds = 0.5f;
constexpr float kCoverHold = 0.3f;

// Plays the opening as three steps. A tap handler advances `step`, then NextStep fades the cover
// in, builds and shows the scene of that step, fades out and calls SceneStart, which starts its
// animations and later offers the next button. Step 1 holds a small search: quilt first, then
// curtain or couch, and only the couch leads on. The last tap closes the window, which hands over
// to the new day's story and destroys the page.
class OpeningPage final : public ui::BaseWindow {
 public:
  explicit OpeningPage(engine::Node root) : BaseWindow(std::move(root)) {
    // Members are initialised before this body runs, so step1Btn is already found. The later
    // scenes' buttons get their handlers in EnsureScene.
    step1Btn.OnClick([this] { OnStep1(); });
    Login::RemoveScreen();
  }

  void PopUpWindow(ui::WindowArgs args, engine::Action) override {
    Root().SetActive(true);
    MapManager::SetLastPos({0, 0});
    UIManager::HideDropDownList();
    const std::vector<engine::Node> children = Root().Children();
    // Indexing is guarded because a root without children has no first element.
    if (!children.empty()) engine::KillTweens(children[0]);
    Root().MoveToLast();
    UIManager::ShowHideHud(false);
    ActionWhenOpenWindow(args);
    RefreshTime();
  }

  void ActionWhenOpenWindow(const ui::WindowArgs&) override {
    // Must precede ShowScene and SceneStart, which both read `step`.
    step = 0;
    ShowScene();
    step1Btn.SetActive(false);
    // ResetRoom touches elsieSpine, which stays empty until the room is built, so a first opening
    // skips it.
    if (scenes[1]) ResetRoom();
    if (step3Btn) step3Btn.SetActive(false);
    loading.SetOpacity(0);
    loading.SetActive(false);
    SceneStart();
  }

  void ActionWhenCloseWindow() override {
    // The room's looks pulse while they wait; the room may not have been built.
    for (size_t i = 1; i < watchBtn.size(); ++i) engine::KillTweens(watchBtn[i]);
    AudioManager::Init();
    QVInterface::PushEvent("Step", 1, -1);
    // For day 1 this kind sets the story mask to full at once instead of fading it in. The call
    // does nothing if PlotManager::BuildInit has not yet set up the story layer.
    PlotManager::ShowStoryMask(PlotManager::PlotType::NEWDAY);
    // Both routines are started on the parent, because Root is destroyed at the end of this
    // method.
    engine::Start(Root().Parent(), VorskInterface::PushRegisterEvent());
    engine::Start(Root().Parent(), VorskInterface::PushLoginEvent());
    QVInterface::PushEvent("CreateCharacter", 0, -1);
    Root().Destroy();
  }

 private:
  void ShowScene() {
    for (int i = 0; i < static_cast<int>(scenes.size()); ++i) {
      // Entries stay empty until EnsureScene fills them and are passed over.
      if (scenes[i]) scenes[i].SetActive(i == step);
    }
  }

  /// The scene of `at`, built the first time it comes: the later scenes are built while the night's blue covers the
  /// one before, so that the opening's first frame builds only the first.
  void EnsureScene(int at) {
    if (at == 1 && !scenes[1]) {
      scenes[1] = roomPart.Spawn(roomHolder);
      const engine::Node& room = scenes[1];
      darioSpine = room.Find("darioSpine");
      doorSpine = room.Find("doorSpine");
      quiltSpine = room.Find("quiltSpine");
      curtainSpine = room.Find("curtainSpine");
      couchSpine = room.Find("couchSpine");
      elsieSpine = room.Find("elsieSpine");
      watchBtn = room.FindAll<engine::Button>("watchBtn");
      check = room.FindAll<engine::Skeleton>("check");
      // The index is shared with `check`: 0 quilt, 1 curtain, 2 couch. The part must hold at least
      // three of each, in that order.
      watchBtn[0].OnClick([this] { OnQuilt(); });
      watchBtn[1].OnClick([this] { OnCurtain(); });
      watchBtn[2].OnClick([this] { OnCouch(); });
      ResetRoom();
    } else if (at == 2 && !scenes[2]) {
      // An empty entry marks a scene as unbuilt, so a second call neither spawns it again nor adds
      // a second click handler.
      scenes[2] = morningPart.Spawn(morningHolder);
      mira2Spine = scenes[2].Find("mira2Spine");
      step3Btn = scenes[2].Find("step3Btn");
      step3Btn.OnClick([this] { OnStep3(); });
      step3Btn.SetActive(false);
    }
  }

  void ResetRoom() {
    for (const engine::Node& button : watchBtn) button.SetActive(false);
    for (const engine::Node& mark : check) mark.SetActive(false);
    // Whoever hides in the room stays out of sight until the right look finds her.
    elsieSpine.SetActive(false);
  }

  /// Runs `action` after `seconds` while the page lives.
  void Later(float seconds, engine::Action action) { engine::After(Root(), seconds, std::move(action)); }

  void SceneStart() {
    if (step == 0) {
      miraSpine.SetActive(false);
      Later(1, [this] {
        AudioManager::PlaySound("sfxOneSurprise");
        miraSpine.SetActive(true);
        miraSpine.Play("scene1_Mira_enter");
        miraSpine.Queue("scene1_Mira_loop", Loop::kForever);
        shadowSpine.Play("scene1_shadow_begin");
        shadowSpine.Queue("scene1_shadow_loop", Loop::kForever);
      });
      // Offered one second after Mira enters, so the tap cannot come before her entrance has
      // started.
      Later(2, [this] { step1Btn.SetActive(true); });
    } else if (step == 1) {
      AudioManager::PlaySound("sfxTwoDoor");
      doorSpine.SetActive(true);
      darioSpine.Play("scene2_Dario_Rise");
      darioSpine.Play("scene2_Dario_loop");
      doorSpine.Queue("scene2_Mira_door", Loop::kForever);
      doorSpine.Queue("scene2_Mira_door2", Loop::kForever);
      Later(1, [this] { watchBtn[0].SetActive(true); });
    } else {
      mira2Spine.SetActive(true);
      mira2Spine.Play("scene3_Mira_enter");
      mira2Spine.Queue("scene3_Mira_loop", Loop::kForever);
      Later(2, [this] { step3Btn.SetActive(true); });
    }
  }

  // Expects `step` to hold the new value already. Building and switching happen in the first
  // fade's callback, under full cover, and SceneStart waits until the cover is gone.
  void NextStep() {
    loading.SetActive(true);
    engine::FadeTo(loading, 1, kCoverSeconds).OnDone([this] {
      EnsureScene(step);
      ShowScene();
      engine::FadeTo(loading, 0, kCoverSeconds).Delayed(kCoverHold).OnDone([this] {
        loading.SetActive(false);
        SceneStart();
      });
    });
  }

  void OnStep1() {
    AudioManager::PlaySound("sfxOneFoot");
    miraSpine.Queue("scene1_Mira_end");
    shadowSpine.Queue("scene1_shadow_end");
    step = 1;
    step1Btn.SetActive(false);
    // Lets only the first completion heard after the tap through. Without it, a further completion
    // of the shadow's animations would start another cover fade.
    waitingShadow = true;
    shadowSpine.Completed().Add(Root(), [this](const std::string&) {
      if (!waitingShadow) return;
      waitingShadow = false;
      NextStep();
    });
    // The second argument numbers the taps: 0 here, 1 quilt, 2 curtain, 3 couch, 4 the last scene.
    // A player who goes straight to the couch sends no 2.
    QVInterface::PushEvent("TitlesClickTwo", 0, -1);
  }

  void Pulse(const engine::Node& button) {
    // An earlier pulse is dropped and the scale put back to 1 first, so the new swing runs between
    // 1 and 1.15 rather than from a half-grown size.
    engine::KillTweens(button);
    button.SetScale(1);
    engine::ScaleTo(button, kPulseScale, kPulseSeconds).Eased(engine::Ease::kOutQuad).Delayed(kPulseDelay).Yoyo();
  }

  void WrongMark(int index) {
    check[index].SetActive(true);
    check[index].Play("scene2_Wrong number");
    AudioManager::PlaySound("sfxTwoWrong");
  }

  void OnQuilt() {
    darioSpine.Queue("scene2_Dario_loop2", Loop::kForever);
    quiltSpine.Play("scene2_quilt");
    watchBtn[0].SetActive(false);
    QVInterface::PushEvent("TitlesClickTwo", 1, -1);
    Later(1, [this] { WrongMark(0); });
    // The other two looks appear 1.5 seconds after the wrong mark, and only while the search is
    // still on.
    Later(2.5f, [this] {
      if (step != 1) return;
      for (int i : {1, 2}) {
        watchBtn[i].SetActive(true);
        Pulse(watchBtn[i]);
      }
    });
  }

  void OnCurtain() {
    curtainSpine.Play("scene2_curtain_Floating");
    curtainSpine.Queue("scene2_curtain_loop2", Loop::kForever);
    watchBtn[1].SetActive(false);
    // The couch is hidden too, so it cannot be tapped while the wrong mark plays. It returns alone
    // after 2.5 seconds; the curtain is spent.
    watchBtn[2].SetActive(false);
    QVInterface::PushEvent("TitlesClickTwo", 2, -1);
    Later(1, [this] { WrongMark(1); });
    Later(2.5f, [this] {
      if (step == 1) watchBtn[2].SetActive(true);
    });
  }

  void OnCouch() {
    couchSpine.Play("scene2_couch");
    watchBtn[1].SetActive(false);
    watchBtn[2].SetActive(false);
    // Set at the tap, which ends the search, yet the room stays in view: ShowScene next runs under
    // the cover that NextStep starts 6.5 seconds later, fully closed at about 7.
    step = 2;
    QVInterface::PushEvent("TitlesClickTwo", 3, -1);
    Later(1, [this] {
      AudioManager::PlaySound("sfxTwoFear");
      elsieSpine.SetActive(true);
      elsieSpine.Play("scene2_Elsie_click");
      elsieSpine.Queue("scene2_Elsie_shiver2", Loop::kForever);
    });
    Later(2, [this] {
      check[2].SetActive(true);
      check[2].Play("scene2_Tick");
      AudioManager::PlaySound("sfxTwoRight");
    });
    Later(3.5f, [this] {
      darioSpine.Play("scene2_Dario_Beaten");
      darioSpine.Queue("scene2_Dario_loop3", Loop::kForever);
    });
    // Three claps, 0.3 seconds apart, following the animation begun at 3.5 seconds.
    for (float at : {4.0f, 4.3f, 4.6f}) Later(at, [] { AudioManager::PlaySound("sfxPalm"); });
    Later(6.5f, [this] { NextStep(); });
  }

  void OnStep3() {
    mira2Spine.Queue("scene3_Mira_end");
    step3Btn.SetActive(false);
    QVInterface::PushEvent("TitlesClickTwo", 4, -1);
    AudioManager::PlaySound("SfxButtonClick");
    // Leaves five seconds for the closing animation. The page closes through its close button
    // where it has one, otherwise directly.
    Later(5, [this] {
      if (closeBtn) {
        closeBtn.Click();
      } else {
        CloseWindow();
      }
    });
  }

  engine::Skeleton shadowSpine = Find("shadowSpine");
  engine::Skeleton miraSpine = Find("miraSpine");
  engine::Button step1Btn = Find("step1Btn");
  engine::Node roomHolder = Find("roomHolder");
  engine::Template roomPart = Find("roomPart");
  engine::Node morningHolder = Find("morningHolder");
  engine::Template morningPart = Find("morningPart");
  // This and the other room members stay empty until EnsureScene(1); using them earlier needs a
  // check.
  engine::Skeleton darioSpine;
  engine::Skeleton doorSpine;
  engine::Skeleton quiltSpine;
  engine::Skeleton curtainSpine;
  engine::Skeleton couchSpine;
  engine::Skeleton elsieSpine;
  std::vector<engine::Button> watchBtn;
  std::vector<engine::Skeleton> check;
  engine::Skeleton mira2Spine;
  engine::Button step3Btn;
  // Only the first entry is looked up; the other two start empty.
  std::array<engine::Node, 3> scenes{Find("scene")};
  engine::Node loading = Find("loading");
  int step = 0;
  bool waitingShadow = false;
};

SHELLBAY_WINDOW(OpeningPage);

}  // namespace
