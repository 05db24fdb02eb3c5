// The bubble activity's window. Its stages are paid here: an opening while the activity runs pays the current row
// when the copy of the node covers it, one row at most. The rows show in groups, each group a background that
// changes with every row claimed in it and a row of reward items.
#include <fmt/core.h>

#include <algorithm>
#include <string>
#include <vector>

#include "activities/activity_calls.h"
#include "activities/board_activity/activity_pages.h"
#include "activities/board_activity/activity_widgets.h"
#include "activities/board_activity/bubbly_controller.h"
#include "board/board_art.h"
#include "core/clock/time_helpers.h"
#include "core/clock/timer_manager.h"
#include "core/save/game_data.h"
#include "core/shared/utility.h"
#include "engine/motion/ease.h"
#include "engine/motion/tween.h"
#include "engine/scene/widgets.h"
#include "ui/base_window.h"
#include "ui/shared_pages/received_page.h"
#include "ui/tutorial/guide_page.h"
#include "ui/window_registry.h"

namespace {

// The guide's name, given to both guide steps of this window and to AfterClose, so the three calls
// must keep using the same one.
constexpr const char* kGuide = "bubbly";
// The background pops from this scale back to 1 after a claim.
constexpr float kPopFrom = 0.65f;
constexpr float kPopSeconds = 0.35f;
constexpr float kBarSeconds = 0.5f;

/// One reward item of a group: its pictures, and the mark of a claimed row.
struct BubblyRewardItem {
  std::vector<engine::Image> img_rewards;
  engine::Node go_tip;
};

/// One group of rows: its items and its backgrounds, one per claimed count.
struct Stage {
  std::vector<BubblyRewardItem> items;
  // The index is the number of rows claimed in the group: entry 0 is the untouched picture, entry
  // 2 the one after two claims.
  std::vector<std::string> sprs_bg;
  engine::Image img_bg;
};

// Icon k takes reward k of the list. With three icons and two rewards the third icon hides;
// rewards beyond the last icon are not drawn.
void ShowRewards(const std::vector<engine::Image>& icons, const Json& rewards) {
  for (size_t k = 0; k < icons.size(); ++k) {
    const bool shown = static_cast<int>(k) < rewards.Size();
    icons[k].SetActive(shown);
    if (shown) icons[k].SetSprite(BoardArt::PieceSprite(rewards[static_cast<int>(k)]["id"].Int()));
  }
}

}  // namespace

class BubblyPage final : public ui::BaseWindow {
 public:
  explicit BubblyPage(engine::Node root) : BaseWindow(std::move(root)) {
    for (const engine::Node& group : Root().FindAll("bubblyStage")) {
      Stage stage{.img_bg = group.Find("img_bg")};
      // These nodes serve as a store of pictures: their sprites are read once here, and the order
      // in which they are found becomes the order of claimed counts.
      for (const engine::Node& background : group.FindAll("sprs_bg")) {
        stage.sprs_bg.push_back(engine::Image(background).GetSprite());
      }
      // The order found matters here as well: item k of a group later shows row start + k of the
      // table.
      for (const engine::Node& item : group.FindAll("bubblyRewardItem")) {
        BubblyRewardItem reward{.go_tip = item.Find("tip")};
        for (const engine::Node& icon : item.Find("layout").Children()) reward.img_rewards.push_back(icon);
        stage.items.push_back(reward);
      }
      // The position in this list is what a row's `stage` is matched against.
      BullStages.push_back(stage);
    }
    for (const engine::Node& icon : Root().Find("img_rewards").Children()) img_rewards.push_back(icon);
    btn_open.OnClick([this] { ActivityPages::StartButton(firstPop, closeBtn); });
    btn_rule.OnClick([this] {
      // During the guide the click also moves it to step 2 and takes back the button's sorting; an
      // ordinary click just opens the rules.
      if (GuidePage::isGuiding()) {
        ActivityPages::GuideStep(kGuide, 2);
        MyExtensionMethod::ResetCanvasSort(btn_rule);
      }
      ActivityPages::ShowInstructions(rulesPage);
    });
    btn_ruleClose.OnClick([this] { UIManager::ChangePage(rulesPage, false); });
  }

  // Nothing is drawn here, because what the window shows depends on the arguments of an opening
  // and on whether that opening pays.
  void RefreshWindow() override {}

  void ActionWhenOpenWindow(const ui::WindowArgs& args) override {
    ActivityPages::ResetEntryButton();
    ActivityPages::GuideStep(kGuide, 1);
    const std::vector<BubblyTableItem>& rows = BubblyController::GetConfig();
    // The copy must be read anew before the lines below: the running test, the drawing and PayRow
    // all work on it.
    BubblyController::UpdateSaveData();
    const ActivityPages::Opening opening = ActivityPages::ReadOpening(args);
    firstPop = opening.firstPop;
    const Json save = BubblyController::GetSaveData();
    // A node without "step" reads as -1 and fails the test. With 12 rows, steps 0 to 11 pass and
    // step 12, everything claimed, does not.
    const bool runs = save["type"].String() == "Bubbly" && save["step"].Int(-1) >= 0 &&
                      save["step"].Int() < static_cast<int>(rows.size());
    // The arguments and the save must agree, since the arguments may have been made before the
    // activity ended or its last row was paid.
    if (opening.running && opening.stage < static_cast<int>(rows.size()) && runs) {
      tmp_tip.Parent().SetActive(false);
      // The state before the payment is drawn first, so the bar shows the cost now being met.
      // After a successful payment the second call leaves that bar alone and prepares the change
      // of background.
      RefreshAwardState(true);
      if (BubblyController::PayRow()) RefreshAwardState(false);
      btn_open.SetActive(true);
      return;
    }
    // Not running, or an opening with old arguments after the end: the ended view, paying nothing.
    btn_open.SetActive(false);
    tmp_tip.Parent().SetActive(true);
    // Stage -1 while not running stands for an activity yet to start; any other case here is shown
    // as ended.
    tmp_tip.SetText(opening.stage == -1 && !opening.running ? "即将开始" : "活动结束");
    if (!rows.empty()) RefreshAwardState(true);
  }

  void ActionWhenCloseWindow() override {
    ActivityPages::AfterClose(firstPop, kGuide);
    firstPop = false;
  }

  void RefreshTime() override {
    const Json save = BubblyController::GetSaveData();
    // Without an object as the copy there is no end time to count to, and the label keeps its
    // text.
    if (save.IsObject()) tmp_time.SetText(TimerManager::RefreshTimer(save["endT"].Long() - TimerManager::NowT()));
  }

 private:
  /// Shows the group of the current row. After a claim (`reset` false) the group just completed stays in view, and
  /// its background changes once the reward window closes.
  void RefreshAwardState(bool reset) {
    const std::vector<BubblyTableItem>& rows = BubblyController::GetConfig();
    if (rows.empty() || BullStages.empty()) return;
    const Json save = BubblyController::GetSaveData();
    // `step` has no upper limit while `index` stops at the last row. With 12 rows and step 12, row
    // 11 is the one drawn, and its item still gets the claimed mark because 11 < 12.
    const int step = std::max(save["step"].Int(), 0);
    const int index = std::min(step, static_cast<int>(rows.size()) - 1);
    const BubblyTableItem& row = rows[static_cast<size_t>(index)];
    const int groups = static_cast<int>(BullStages.size());
    int shown = std::clamp(row.stage, 0, groups - 1);
    int start = 0;
    // Finds the first row of the group in view. With three groups of four rows and index 4, a
    // plain drawing moves `start` to 4 and shows the group of row 4. Right after the claim index 4
    // equals the first group's end, so `start` stays 0 and the group of row 3 is shown.
    for (const Stage& group : BullStages) {
      const int end = start + static_cast<int>(group.items.size());
      if (!reset && index == end && index > 0) {
        shown = std::clamp(rows[static_cast<size_t>(index - 1)].stage, 0, groups - 1);
      } else if (index >= end) {
        start = end;
      }
      // All backgrounds go off during the walk, and the chosen one is turned on after it, so a
      // group left over from an earlier drawing cannot stay visible.
      group.img_bg.SetActive(false);
    }
    const Stage& group = BullStages[static_cast<size_t>(shown)];
    group.img_bg.SetActive(true);
    const auto background = [&group](int claimed) {
      if (group.sprs_bg.empty()) return;
      // A claimed count beyond the pictures keeps the last one.
      group.img_bg.SetSprite(group.sprs_bg[static_cast<size_t>(std::clamp<int>(claimed, 0, group.sprs_bg.size() - 1))]);
    };
    if (reset) {
      UpdateProgress(row.stage, true);
      ShowRewards(img_rewards, row.reward);
      background(index - start);
    } else {
      // The close event runs after this method has returned, so it takes its own copies of the
      // image, the pictures and the count instead of the local `group`.
      const engine::Image image = group.img_bg;
      const std::vector<std::string> pictures = group.sprs_bg;
      // Counted from `step`, not `index`, so the table's last row counts too: step 12 with start 8
      // gives 4 claimed.
      const int claimed = step - start;
      ui::ReceivedPage::SetCloseEvent([image, pictures, claimed] {
        engine::KillTweens(image);
        image.SetScale(kPopFrom);
        engine::ScaleTo(image, 1, kPopSeconds).Eased(engine::Ease::kOutBack);
        if (!pictures.empty()) {
          image.SetSprite(pictures[static_cast<size_t>(std::clamp<int>(claimed, 0, pictures.size() - 1))]);
        }
        // UpdateProgress is skipped on this path, so the board's refresh is done here, once the
        // reward window has closed.
        ChessBoard::RefreshActivityStep(0);
      });
    }
    for (size_t k = 0; k < group.items.size(); ++k) {
      const int rowIndex = start + static_cast<int>(k);
      const BubblyRewardItem& item = group.items[k];
      const bool exists = rowIndex < static_cast<int>(rows.size());
      ShowRewards(item.img_rewards, exists ? rows[static_cast<size_t>(rowIndex)].reward : Json::Array());
      // The marks change at once, even after a claim; the background alone waits for the reward
      // window.
      item.go_tip.SetActive(rowIndex < step);
    }
  }

  // The rows must not be empty, or the clamp below would have its upper bound under its lower one.
  // RefreshAwardState, the caller, returns early in that case.
  void UpdateProgress(int stageIndex, bool anim) {
    const std::vector<BubblyTableItem>& rows = BubblyController::GetConfig();
    const Json save = BubblyController::GetSaveData();
    const int index = std::clamp(save["step"].Int(), 0, static_cast<int>(rows.size()) - 1);
    const int cost = rows[static_cast<size_t>(index)].cost;
    const int coin = save["coin"].Int();
    // The number shown stops at the cost: 35 coins against a cost of 20 read "20/20".
    tmp_progress.SetText(fmt::format("{}/{}", std::min(coin, cost), cost));
    tmp_level.SetText(fmt::format("阶段 {}", stageIndex + 1));
    // A cost of zero or less counts as full, which also keeps it out of the division. 15 coins of
    // 60 give 0.25.
    const float target = coin >= cost || cost <= 0 ? 1.0f : static_cast<float>(coin) / static_cast<float>(cost);
    engine::KillTweens(slider_level);
    // A lower target means that a new row has begun: from 0.9 to 0.25 the bar restarts at 0 and
    // fills up instead of sliding backwards. A target at or above the present value is set
    // directly.
    if (anim && target < slider_level.Value()) {
      slider_level.SetValue(0);
      engine::SlideTo(slider_level, target, kBarSeconds);
    } else {
      slider_level.SetValue(target);
    }
    ChessBoard::RefreshActivityStep(0);
  }

  bool firstPop = false;
  std::vector<Stage> BullStages;
  std::vector<engine::Image> img_rewards;
  // These lookups run before the constructor's body, which is why the body can already attach the
  // click handlers.
  engine::Button btn_open = Find("btn_open");
  engine::Button btn_rule = Find("btn_rule");
  engine::Button btn_ruleClose = Find("btn_ruleClose");
  engine::Node rulesPage = Find("rulesPage");
  engine::Slider slider_level = Find("slider_level");
  engine::Label tmp_progress = Find("tmp_progress");
  engine::Label tmp_level = Find("tmp_level");
  engine::Label tmp_time = Find("tmp_time");
  engine::Label tmp_tip = Find("tmp_tip");
};

SHELLBAY_WINDOW(BubblyPage);
