// The community tip on the board: serving a resident's order sends the gift's picture to a small bubble, which pulses
// for two seconds and goes.
#include <vector>

#include "core/feedback/game_util.h"
#include "engine/base/run_state.h"
#include "engine/base/scope.h"
#include "engine/motion/tween.h"
#include "engine/scene/scene.h"
#include "events/board_widgets/board_event_widgets.h"
#include "ui/main_screen/main_scene.h"

namespace {

constexpr int kFlownIcons = 5;
constexpr float kShownSeconds = 2.0f;
constexpr float kSwell = 1.15f;
constexpr float kSwellSeconds = 0.4f;
constexpr float kSwellDelay = 0.1f;

struct Tip {
  engine::Node communityTip;
  /// Owns the hide: apart from the tip, whose tweens the arriving gifts restart.
  engine::Owner hiding;
};

/// The tip, built over the board on first use; null before the main screen is.
engine::Node CommunityTip() {
  engine::Node& tip = engine::RunState<Tip>().communityTip;
  if (!tip && ui::SceneBuilt()) {
    tip = engine::Instantiate("CommunityTip", ui::Scene().cookArea);
    if (tip) {
      tip.SetName("communityTip");
      tip.SetActive(false);
      tip.SetTouchable(false);
    }
  }
  return tip;
}

}  // namespace

namespace ChessBoard {

void ShowCommunityTip(const engine::Sprite& picture, Vec2 position) {
  const engine::Node tip = CommunityTip();
  if (!tip) return;
  const std::vector<engine::Node> parts = tip.Children();
  if (parts.empty()) return;
  tip.SetActive(true);
  for (int i = 0; i < kFlownIcons; ++i) GameUtil::ShowCollectAni(picture, position, tip, i, 1);
  const engine::Node pulse = parts.front();
  engine::KillTweens(pulse);
  pulse.SetScale(1);
  engine::ScaleTo(pulse, kSwell, kSwellSeconds).Eased(engine::Ease::kOutQuad).Delayed(kSwellDelay).Yoyo();
  // A later gift keeps the tip up for its own two seconds.
  engine::Owner& hiding = engine::RunState<Tip>().hiding;
  hiding.EndScope();
  engine::After(&hiding, kShownSeconds, [tip, pulse] {
    if (!tip) return;
    tip.SetActive(false);
    engine::KillTweens(pulse);
  });
}

}  // namespace ChessBoard
