/*
 * Draws the running stage of the board activity in the order bar. RefreshActivityStep reads the
 * player's node and the stage table afresh on each call, then sets the bar, the rewards and the
 * serve button. Nothing about progress is kept in the widget, so whoever changes the node has to
 * call it afterwards. A tap on the serve button leads to ActivityNextStep, which changes the node
 * and comes back here for the redraw.
 */
#include "activities/board_activity/activity_widgets.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <string>

#include "activities/activity_calls.h"
#include "activities/entry_views.h"
#include "board/board_art.h"
#include "board/chess.h"
#include "board/chess_board.h"
#include "board/orders/order_bar_slots.h"
#include "board/orders/order_controller.h"
#include "core/config/game_config.h"
#include "core/rewards/reward_ids.h"
#include "core/save/game_data.h"
#include "engine/motion/skeleton.h"
#include "engine/motion/tween.h"
#include "engine/scene/component.h"
#include "engine/scene/widgets.h"

// The widget may be built while a stage is already running, so it is filled in as soon as it
// exists.
SHELLBAY_ORDER_BAR_SLOT(BoardActivity, {.index = ActivityWidget::kOrderBarPlace,
                                        .name = ActivityWidget::kName,
                                        .layout = "ActivityCookSlider",
                                        .onBuilt = [] { ChessBoard::RefreshActivityStep(0); }});

namespace {

constexpr int kRewardIcons = 3;
constexpr float kGainDelay = 1.0f;
constexpr float kFillSeconds = 1.0f;
constexpr float kServeSwell = 1.15f;
constexpr float kServeSwellSeconds = 0.4f;
constexpr float kServeSwellDelay = 0.1f;

/// The surfers' places, first to last; a place beyond them shows as the last.
constexpr std::array<const char*, 5> kSurfRanks = {"Icon/surf_rank_0", "Icon/surf_rank_1", "Icon/surf_rank_2",
                                                   "Icon/surf_rank_3", "Icon/surf_rank_4"};

/// The widget's parts, found once, with its serve button bound.
class ActivityStepWidget final : public engine::Component {
 public:
  explicit ActivityStepWidget(engine::Node root) : Component(root) {
    // The parts below are found by their member initializers, which run before this body, so the
    // button can already be bound.
    activityServeBtn.OnClick([] { GameData::ActivityNextStep(); });
    // The flourish plays over the button and must not take its taps.
    activityFlower.SetTouchable(false);
  }

  engine::Image activityIcon = Find("activityIcon");
  engine::Slider activityProgress = Find("activityProgress");
  engine::Label activityProgressText = Find("activityProgressText");
  engine::Node activityRewardPanel = Find("activityRewardPanel");
  engine::Button activityServeBtn = Find("activityServeBtn");
  engine::Node activityHighLight = Find("activityHighLight");
  engine::Skeleton activityFlower = Find("activityFlower");
};

// Gives null while the order bar holds no such widget, so callers have to check.
ActivityStepWidget* StepWidget() {
  const engine::Node widget = OrderBarSlots::Widget(ActivityWidget::kName);
  return widget ? &widget.Ensure<ActivityStepWidget>() : nullptr;
}

/// The last stage is done: the buttons go, and with them what only the activity had a use for.
void EndOfActivity(const std::string& type) {
  // The node keeps its type and its finished step, so the slot stays taken until the window's end
  // time and no new activity begins early.
  ActivityViews::ShowEntry("activityBtn", false);
  OrderBarSlots::Show(ActivityWidget::kName, false);
  if (type == "Bottle") {
    OrderController::RefreshReward(false, RewardId::kBottleToken);
  } else if (type == "Lollipop") {
    ChessBoard::RemoveAllChess({Chess::Lollipop});
  } else if (type == "Balloon") {
    ChessBoard::RemoveAllChess({Chess::Balloon});
  } else if (type == "Surfing") {
    OrderController::RefreshReward(false, RewardId::kSurfingToken);
  }
}

/// The stage's rewards, one icon each; a surfer sees its place in the race instead.
void DrawRewards(const ActivityStepWidget& parts, const Json& rewards, const engine::Sprite& surfRank) {
  // The layout may hold fewer icons than the limit, so the smaller number counts. With two rewards
  // and three icons, the third is hidden. A non-empty rank picture takes the first icon and hides
  // the others.
  const std::vector<engine::Node> icons = parts.activityRewardPanel.Children();
  for (int i = 0; i < std::min<int>(kRewardIcons, static_cast<int>(icons.size())); ++i) {
    const engine::Image icon = icons[i];
    if (!surfRank.empty()) {
      icon.SetActive(i == 0);
      if (i == 0) icon.SetSprite(surfRank);
      continue;
    }
    icon.SetActive(i < rewards.Size());
    if (i < rewards.Size()) icon.SetSprite(BoardArt::PieceSprite(rewards[i]["id"].Int()));
  }
}

/// The serve button pulses, with the highlight and the flourish, once the stage's cost is met.
void DrawServe(const ActivityStepWidget& parts, bool ready) {
  const engine::Button serve = parts.activityServeBtn;
  // Each refresh comes through here, so the old pulse is stopped first; otherwise several would
  // pull at the button's scale together.
  engine::KillTweens(serve);
  if (!ready) {
    parts.activityHighLight.SetActive(false);
    serve.SetActive(false);
    parts.activityFlower.SetActive(false);
    return;
  }
  parts.activityHighLight.SetActive(true);
  serve.SetActive(true);
  // A stopped pulse can leave the button at any size up to 1.15, so the new one starts from 1
  // again.
  serve.SetScale(1);
  engine::ScaleTo(serve, kServeSwell, kServeSwellSeconds)
      .Eased(engine::Ease::kOutQuad)
      .Delayed(kServeSwellDelay)
      .Yoyo();
  // The flourish starts only when it was hidden, so further gains on a paid stage do not restart
  // it.
  if (!parts.activityFlower.Active()) {
    parts.activityFlower.SetActive(true);
    parts.activityFlower.Clear();
    parts.activityFlower.Play("OrderFlower");
  }
}

}  // namespace

namespace ActivityWidget {

engine::Node CurrencyOf(std::string_view type) {
  const engine::Node widget = OrderBarSlots::Widget(kName);
  // A hidden widget or one of another type gives a null node, so tokens do not fly to a picture
  // that is not theirs.
  if (!widget || !widget.Active() || GameData::PlayerData()["Activity"]["type"].String() != type) return {};
  return widget.TryFind("activityIcon");
}

}  // namespace ActivityWidget

namespace ChessBoard {

void RefreshActivityStep(int value) {
  const Json activity = GameData::PlayerData()["Activity"];
  const std::string type = activity["type"].String();
  const Json stages = GameConfig::Table().activityTable[type];
  const int stage = activity["step"].Int(-1);
  // The finished ladder is tested first, then the activity that has not begun. An ended node has
  // type "None" and step -1, so it stops at the second test and cleans up nothing.
  if (stage >= stages.Size()) return EndOfActivity(type);
  if (stage < 0) return;

  OrderBarSlots::Show(ActivityWidget::kName, true);
  ActivityStepWidget* parts = StepWidget();
  if (!parts) return;
  parts->activityIcon.SetSprite("Hud/activity_" + type);
  int coin = activity["coin"].Int();
  const int cost = stages[stage]["cost"].Int();
  // A gain still being animated would later write its old text and ratio over the new ones, so it
  // is stopped before anything is drawn.
  engine::KillTweens(parts->activityProgress);

  engine::Sprite surfRank;
  if (type == "Surfing") {
    // For surfing the node's "coin" picks the racer, and the amount to show is that racer's own. A
    // rank of 7 is drawn with the last picture, index 4.
    const Json racer = GameData::PlayerData()["Surfing"][coin];
    coin = racer["coin"].Int();
    surfRank = kSurfRanks[std::clamp<int>(racer["rank"].Int(), 0, kSurfRanks.size() - 1)];
  }
  // A cost of 0 counts as a full bar and avoids the division; 30 coins of 50 give 0.6.
  const float ratio = cost > 0 ? static_cast<float>(coin) / static_cast<float>(cost) : 1;
  const std::string text = fmt::format("{}/{}", coin, cost);
  // Paying for a stage arrives as a negative value and is drawn at once, rewards included, because
  // the stage has changed.
  if (value <= 0) {
    parts->activityProgress.SetValue(ratio);
    parts->activityProgressText.SetText(text);
    DrawRewards(*parts, stages[stage]["reward"], surfRank);
  } else {
    // The text changes after one second and the bar fills during the next. The label is copied
    // into the callback, which therefore does not depend on the widget pointer.
    const engine::Label label = parts->activityProgressText;
    engine::Sequence(parts->activityProgress)
        .Wait(kGainDelay)
        .Call([label, text] { label.SetText(text); })
        .Then(engine::SlideTo(parts->activityProgress, ratio, kFillSeconds));
    // A gain leaves the stage's rewards as they are, but it can change a surfer's place.
    if (!surfRank.empty()) DrawRewards(*parts, stages[stage]["reward"], surfRank);
  }
  // Readiness follows the saved amount, so the button can light before the bar has finished
  // filling.
  DrawServe(*parts, coin >= cost);
}

engine::Node BottleCurrency() { return ActivityWidget::CurrencyOf("Bottle"); }
engine::Node SurfingCurrency() { return ActivityWidget::CurrencyOf("Surfing"); }

}  // namespace ChessBoard
