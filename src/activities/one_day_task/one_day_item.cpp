/*
 * Drives one step's item in two roles: a row that tracks points towards its cost, and a board tip
 * that plays a step's payment. A row needs Init before Refresh, since Init stores the index that
 * Refresh looks up. The tip sets its own index, restores the unpaid look and then runs a timed
 * chain of tweens. The board's single tip is built lazily and kept in the run's state for reuse.
 */
#include "activities/one_day_task/one_day_item.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>

#include "activities/one_day_task/one_day_widget.h"
#include "board/board_art.h"
#include "board/chess_board.h"
#include "core/config/game_config.h"
#include "core/feedback/game_util.h"
#include "core/rewards/reward_ids.h"
#include "core/save/game_data.h"
#include "engine/base/run_state.h"
#include "engine/motion/ease.h"
#include "engine/motion/tween.h"
#include "engine/scene/scene.h"
#include "ui/main_screen/main_scene.h"

namespace {

constexpr float kPopSeconds = 0.3f;
constexpr float kTickAfter = 0.7f;
constexpr float kLeaveAfter = 2.3f;
constexpr int kEnergyIcons = 5;

Json Row(int index) { return GameConfig::Table().activityTable["OneDayTask"][index]; }

/// The board's tip item, built into the board's effect layer on its first use in a run.
struct BoardTip {
  engine::Node node;
  std::optional<OneDayTaskItem> item;
};

}  // namespace

OneDayTaskItem::OneDayTaskItem(const engine::Node& root)
    : root(root),
      progress(root.Find("progress")),
      progressTxt(root.Find("progressTxt")),
      icon(root.Find("icon")),
      num(root.Find("num")),
      check(root.Find("check")),
      frame(root.Find("frame")),
      rect(root.Find("rect")) {
  const std::vector<engine::Node> framePictures = root.FindAll("frames");
  const std::vector<engine::Node> rectPictures = root.FindAll("rects");
  // Index 0 is the unpaid look and 1 the paid one. A missing picture leaves its string empty,
  // which SetLook skips, keeping the current sprite.
  for (size_t i = 0; i < 2; ++i) {
    if (i < framePictures.size()) frames[i] = engine::Image(framePictures[i]).GetSprite();
    if (i < rectPictures.size()) rects[i] = engine::Image(rectPictures[i]).GetSprite();
  }
}

void OneDayTaskItem::Init(int row) {
  index = row;
  const Json reward = Row(row)["reward"][0];
  icon.SetSprite(BoardArt::PieceSprite(reward["id"].Int()));
  num.SetText(fmt::format("x{}", reward["count"].Int()));
  SetLook(false);
  Refresh();
}

void OneDayTaskItem::Refresh() const {
  const int cost = Row(index)["cost"].Int();
  const int point = GameData::PlayerData()["OneDayTask"]["point"].Int();
  // A cost of 0 counts as full, which avoids dividing by zero. Otherwise the bar stops at 1: 40
  // points of 100 give 0.4, and 150 still give 1.
  progress.SetValue(cost > 0 ? std::min(1.0f, static_cast<float>(point) / static_cast<float>(cost)) : 1);
  progressTxt.SetText(fmt::format("{}/{}", point, cost));
  // Hides at equality too: 100 of 100 is a reached step.
  root.SetActive(point < cost);
}

void OneDayTaskItem::SetLook(bool paid) const {
  const size_t look = paid ? 1 : 0;
  if (!frames[look].empty()) frame.SetSprite(frames[look]);
  if (!rects[look].empty()) rect.SetSprite(rects[look]);
}

// Shows cost over cost instead of the live points, because the step is already paid and the total
// may have moved on.
void OneDayTaskItem::ShowTip(int step) {
  index = step;
  const Json row = Row(step);
  const Json reward = row["reward"][0];
  const int id = reward["id"].Int();
  icon.SetSprite(BoardArt::PieceSprite(id));
  num.SetText(fmt::format("x{}", reward["count"].Int()));
  SetLook(false);
  progress.SetValue(1);
  progressTxt.SetText(fmt::format("{}/{}", row["cost"].Int(), row["cost"].Int()));
  // Undoes the end of an earlier tip, which left the icon hidden and the tick at full scale.
  icon.SetActive(true);
  check.SetScale(0);
  root.SetActive(true);
  // Tips of steps paid together start 2.7 seconds apart, while the previous one is still
  // shrinking; without this its tween would fight the new pop.
  engine::KillTweens(root);
  root.SetScale(0);
  // Local copies of the handles let the callbacks run without capturing this object.
  const engine::Node item = root;
  const engine::Image picture = icon;
  const engine::Node tick = check;
  const std::string paidFrame = frames[1];
  const std::string paidRect = rects[1];
  const engine::Image frameImage = frame;
  const engine::Image rectImage = rect;
  // Timeline from the start: full size at 0.3 s, tick and reward flight at 1.0 s, shrinking from
  // 2.6 s to 2.9 s.
  engine::ScaleTo(root, 1, kPopSeconds).Eased(engine::Ease::kOutBack).OnDone([=] {
    engine::After(item, kTickAfter, [=] {
      // Taken once the item has its full size, so the flight starts where the player sees the
      // icon.
      const Vec2 from = picture.WorldPosition();
      picture.SetActive(false);
      tick.SetActive(true);
      engine::ScaleTo(tick, 1, kPopSeconds).Eased(engine::Ease::kOutBack);
      if (!paidFrame.empty()) frameImage.SetSprite(paidFrame);
      if (!paidRect.empty()) rectImage.SetSprite(paidRect);
      const engine::Sprite sprite = BoardArt::PieceSprite(id);
      if (id == RewardId::kEnergy) {
        const engine::Node energy = ui::SceneBuilt() ? engine::Node(ui::Scene().energyBtn) : engine::Node();
        // Five icons fly whatever the amount; they are only a picture of the reward, which this
        // method does not grant.
        for (int i = 0; i < kEnergyIcons; ++i) GameUtil::ShowCollectAni(sprite, from, energy, i, 1);
      } else {
        GameUtil::ShowCollectAni(sprite, from, ChessBoard::Widgets().rewardBtn, 0, 1);
      }
    });
    // Its delay counts from the end of the pop, not from the tick. The root stays active at scale
    // 0 afterwards.
    engine::ScaleTo(item, 0, kPopSeconds).Eased(engine::Ease::kInCubic).Delayed(kLeaveAfter);
  });
}

namespace OneDayTaskItemTip {

// Returns null while the effect layer is absent or the item cannot be built, so callers must test
// it. The pointer refers to the run's own state and is not theirs to free.
OneDayTaskItem* BoardItem() {
  BoardTip& tip = engine::RunState<BoardTip>();
  if (tip.node && tip.item) return &*tip.item;
  const engine::Node layer = ChessBoard::Widgets().effectPanel;
  if (!layer) return nullptr;
  tip.node = engine::Instantiate("OneDayTaskItem", layer);
  if (!tip.node) return nullptr;
  tip.node.SetName("oneDayTaskItem");
  // Stays hidden until ShowTip activates it.
  tip.node.SetActive(false);
  tip.item.emplace(tip.node);
  return &*tip.item;
}

}  // namespace OneDayTaskItemTip
