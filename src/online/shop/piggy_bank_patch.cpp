// The piggy bank's patch on the board: when a served order feeds the bank, the pig slides in from the right edge,
// shakes while gems fly into it, and slides away again.
#include <vector>

#include "core/feedback/game_util.h"
#include "engine/base/run_state.h"
#include "engine/motion/skeleton.h"
#include "engine/motion/tween.h"
#include "engine/scene/scene.h"
#include "events/board_widgets/board_event_widgets.h"
#include "ui/main_screen/main_scene.h"

namespace {

/// Places of the patch from the board's centre line: in view, settled, and out past the right edge.
constexpr float kInX = 210;
constexpr float kSettledX = 250;
constexpr float kOutX = 500;
constexpr float kSlideInSeconds = 0.1f;
constexpr float kSettleSeconds = 0.1f;
constexpr float kHoldSeconds = 2.5f;
constexpr float kSlideOutSeconds = 0.5f;
constexpr int kFlownGems = 9;

struct Patch {
  engine::Node piggyBankPatch;
};

/// The patch, built at the board's right edge on first use, out of view; null before the main screen is.
engine::Node PiggyBankPatch() {
  engine::Node& patch = engine::RunState<Patch>().piggyBankPatch;
  if (!patch && ui::SceneBuilt()) {
    patch = engine::Instantiate("PiggyBankPatch", ui::Scene().cookArea);
    if (patch) {
      patch.SetName("piggyBankPatch");
      patch.SetActive(false);
      patch.SetTouchable(false);
      patch.SetPosition({kOutX, patch.Position().y});
    }
  }
  return patch;
}

}  // namespace

namespace ChessBoard {

void PiggyBankCollect(const engine::Node& from) {
  const engine::Node patch = PiggyBankPatch();
  if (!patch) return;
  const std::vector<engine::Node> parts = patch.Children();
  if (parts.empty()) return;
  const engine::Node target = parts.front();
  patch.SetActive(true);
  engine::KillTweens(patch);
  engine::MoveXTo(patch, kInX, kSlideInSeconds).OnDone([patch, target, from] {
    engine::MoveXTo(patch, kSettledX, kSettleSeconds);
    if (from) {
      const engine::Sprite gem =
          GameUtil::Pictures().gemFrames.empty() ? engine::Sprite("Icon/gem") : GameUtil::Pictures().gemFrames.front();
      for (int i = 0; i < kFlownGems; ++i) GameUtil::ShowCollectAni(gem, from.WorldPosition(), target, i, 1);
    }
    engine::Sequence(patch).Wait(kHoldSeconds).Then(engine::MoveXTo(patch, kOutX, kSlideOutSeconds)).Call([patch] {
      patch.SetActive(false);
    });
  });
  if (const engine::Skeleton spine = patch.TryFind("piggyBankSpine")) {
    spine.Play("jinzhen", engine::Loop::kForever);
    spine.Queue("doudong", engine::Loop::kForever, 0.9f);
    spine.Queue("jinzhen", engine::Loop::kForever, 0.6f);
  }
}

}  // namespace ChessBoard
