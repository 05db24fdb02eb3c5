/*
 * Counts the player's merges, coins, gems and served orders into the saved Season node and pays
 * the daily rank reward. A counting call checks TasksCount, raises its slot of the node's task
 * array, builds the new text and passes it to Finish, which saves, pops the tip and refreshes the
 * red dots. Steps are only read here; the task page moves them on when it claims. The rank path
 * runs in two halves: GetSeasonRankReward asks the backend, and OnRank handles the answer later,
 * with the saved rankReward flag keeping it to one payment.
 */
#include "collections/season_pass/season_tips.h"

#include <fmt/core.h>

#include "board/board_art.h"
#include "board/chess_board.h"
#include "board/event_bar.h"
#include "collections/season_pass/season_pass_calls.h"
#include "collections/season_pass/season_rules.h"
#include "core/clock/timer_manager.h"
#include "core/config/game_config.h"
#include "core/features/feature_registry.h"
#include "core/rewards/add_reward.h"
#include "core/rewards/reward_ids.h"
#include "core/save/game_data.h"
#include "engine/base/calendar.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/motion/tween.h"
#include "events/board_events.h"
#include "events/framework/stepped_widget.h"
#include "online/backend/qv_interface.h"
#include "ui/pop_manager.h"

SHELLBAY_BOARD_WIDGET(SeasonTips, {.name = SeasonTips::kSeasonTipsWidget, .layout = "SeasonTips", .order = 5});
SHELLBAY_BOARD_WIDGET(SeasonLevel,
                      {.name = SeasonTips::kSeasonLevelWidget, .layout = "SeasonLevelSlider", .order = 10});

namespace SeasonTips {
namespace {

// These are positions in the saved task array, which SeasonTask::Refresh reads by the same
// numbers, so they can't be reordered.
constexpr int kDayTask = 0;
constexpr int kGemTask = 1;
constexpr int kFinalTask = 2;
constexpr int kMergeTask = 3;
constexpr int kMergesShown = 100;
constexpr int kCoinPiece = RewardId::kCoin;
constexpr int kGemPiece = RewardId::kGem;
constexpr int kEnergyPiece = RewardId::kEnergy;
/// No rank is asked for in the first half hour of a day, while yesterday's ranking closes.
constexpr int64_t kRankClosesAt = 30 * engine::kMinute;

/// One of the board's season tips: the bubble, its picture (or the customer's head for orders) and its text.
struct PassportTip {
  engine::Node tip;
  engine::Image icon;
  engine::Node head;
  engine::Label progress;
};

// Comes back empty when the widget or the bubble isn't there; Finish checks each part, so the
// progress is still counted and saved without a tip.
PassportTip FindTip(std::string_view name) {
  const engine::Node tips = EventBar::Widget(kSeasonTipsWidget);
  const engine::Node tip = tips ? tips.TryFind(name) : engine::Node();
  if (!tip) return {};
  return {tip, tip.TryFind("icon"), tip.TryFind("head"), tip.TryFind("progress")};
}

/// The task rules count only in a task season that runs, from the season pass's level, and only into that season's
/// own node.
bool TasksCount() { return SeasonRules::NodeRuns() && SeasonRules::IsTaskSeason(GameConfig::Season().code); }

Json Task(int index) { return GameData::PlayerData()["Season"]["task"][index]; }
Json TaskTable() { return GameConfig::Table().seasonTable["Task"]; }
// The day's parity swaps two tasks: on day 3 the day task counts coins and the final task orders,
// on day 4 the other way round.
bool OddDay() { return GameData::PlayerData()["Season"]["day"].Int() % 2 == 1; }

// Writes through the Json handle into the player's data but doesn't save; the caller's Finish does
// that.
int AddTo(int index, int amount) {
  const Json task = Task(index);
  const int value = task["value"].Int() + amount;
  task.Set("value", value);
  return value;
}

void ShowSeasonTip(const PassportTip& passportTip) {
  if (!passportTip.tip) return;
  if (!EventBar::Widget(kSeasonTipsWidget).Active()) EventBar::ShowWidget(kSeasonTipsWidget, true);
  const engine::Node tip = passportTip.tip;
  tip.SetActive(true);
  // Stops a tip still running from an earlier count; its closing call would otherwise hide this
  // one before its 1.75 seconds are up.
  engine::KillTweens(tip);
  engine::Sequence(tip)
      .Then(engine::ScaleTo(tip, 1.15f, 0.15f).Eased(engine::Ease::kOutQuad))
      .Then(engine::ScaleTo(tip, 1.0f, 0.1f).Eased(engine::Ease::kInQuad))
      .Wait(1.5f)
      .Call([tip] {
        // The tip must go inactive before the scan below, or the scan would find it and leave the
        // empty widget on show.
        tip.SetActive(false);
        const engine::Node holder = EventBar::Widget(kSeasonTipsWidget);
        bool any = false;
        for (const engine::Node& other : holder ? holder.Children() : std::vector<engine::Node>{})
          any = any || other.Active();
        if (!any) EventBar::ShowWidget(kSeasonTipsWidget, false);
      });
}

/// Every task rule ends alike: the save, the tip, the season's red dots.
void Finish(const PassportTip& tip, const std::string& text, bool showHead, int piece) {
  GameData::SavePlayer();
  if (tip.progress) tip.progress.SetText(text);
  if (tip.head) tip.head.SetActive(showHead);
  if (tip.icon) {
    tip.icon.SetActive(!showHead);
    if (piece) tip.icon.SetSprite(BoardArt::PieceSprite(piece));
  }
  ShowSeasonTip(tip);
  UIManager::CheckSeasonRedPoint();
}

// Reaching the last threshold isn't enough: with three thresholds, the task is done once step has
// moved to 3.
bool TaskDone(int index, const Json& thresholds) { return Task(index)["step"].Int() >= thresholds.Size(); }

void OnRank(const Json& data) {
  const Json season = GameData::PlayerData()["Season"];
  // A second trigger may have asked before the first answer came; only the first answer pays.
  if (season["rankReward"].Bool()) return;
  const Json rank = data["userRankInfo"]["rank"];
  // Leaves the flag unset, so leaving the board again can ask once more.
  if (!rank.IsInt()) return engine::LogWarning("the day's ranking came without the player's rank");
  const RankReward reward = RewardOfRank(rank.Int());
  if (reward.id != 0) {
    GameData::AddReward(Json::Array({Json::Object({{"id", reward.id}, {"count", reward.count}})}), "",
                        GameData::kGrantSource);
    PopManager::PopWindow("SeasonRewardPage", {rank.Int(), reward.id, reward.count});
    engine::Start(TimerManager::Scope(), QVInterface::SendRecord("Season", std::to_string(rank.Int()), ""));
  }
  // Set for ranks that pay nothing too, so they aren't asked for again.
  season.Set("rankReward", true);
  GameData::SavePlayer();
}

}  // namespace

std::string ThresholdText(int value, const Json& thresholds) {
  // Thresholds must rise, and there must be at least one. With 100, 300 and 500, a value of 100
  // gives 100/100, 101 gives 101/300 and 650 gives 500/500.
  for (const Json& threshold : thresholds.Items()) {
    if (threshold.Int() >= value) return fmt::format("{}/{}", value, threshold.Int());
  }
  const int last = thresholds[thresholds.Size() - 1].Int();
  return fmt::format("{}/{}", last, last);
}

std::string MergeText(int merges) {
  // 250 merges show 50/100, and 200 show 100/100 rather than 0/100.
  const int shown = merges % kMergesShown == 0 ? kMergesShown : merges % kMergesShown;
  return fmt::format("{}/{}", shown, kMergesShown);
}

RankReward RewardOfRank(int rank) {
  switch (rank) {
    case 1:
      return {kGemPiece, 100};
    case 2:
      return {kGemPiece, 30};
    case 3:
      return {kGemPiece, 20};
    case 4:
      return {kEnergyPiece, 50};
    case 5:
      return {kEnergyPiece, 30};
    default:
      return {};
  }
}

}  // namespace SeasonTips

namespace ChessBoard {

using namespace SeasonTips;

// Unlike the other tasks this one has no end, so it checks no step and keeps counting past each
// hundred.
void MergeTaskCompleted(int) {
  if (!TasksCount()) return;
  const int merges = AddTo(kMergeTask, 1);
  Finish(FindTip("passportTipRed"), MergeText(merges), true, 0);
}

void CoinTaskCompleted(int value) {
  if (!TasksCount()) return;
  std::string text;
  if (OddDay()) {
    const Json thresholds = TaskTable()["CoinRequire"];
    // Returns before AddTo, so a finished task is no longer counted, saved or shown.
    if (TaskDone(kDayTask, thresholds)) return;
    text = ThresholdText(AddTo(kDayTask, value), thresholds);
  } else {
    if (Task(kFinalTask)["step"].Int() > 0) return;
    text = fmt::format("{}/{}", AddTo(kFinalTask, value), TaskTable()["FinalRequire"][0].Int());
  }
  Finish(FindTip("seasonTipCurrency"), text, false, kCoinPiece);
}

void GemTaskCompleted(int value) {
  if (!TasksCount()) return;
  if (Task(kGemTask)["step"].Int() > 0) return;
  const std::string text = fmt::format("{}/{}", AddTo(kGemTask, value), TaskTable()["GemRequire"].Int());
  // The order task uses this bubble too, which is why Finish sets both head and icon each time.
  Finish(FindTip("passportTipBlue"), text, false, kGemPiece);
}

void OrderTaskCompleted() {
  if (!TasksCount()) return;
  std::string text;
  if (OddDay()) {
    if (Task(kFinalTask)["step"].Int() > 0) return;
    // FinalRequire holds a target for each kind: entry 0 for coins, entry 1 for orders.
    text = fmt::format("{}/{}", AddTo(kFinalTask, 1), TaskTable()["FinalRequire"][1].Int());
  } else {
    const Json thresholds = TaskTable()["OrderRequire"];
    if (TaskDone(kDayTask, thresholds)) return;
    text = ThresholdText(AddTo(kDayTask, 1), thresholds);
  }
  Finish(FindTip("passportTipBlue"), text, true, 0);
}

void GetSeasonRankReward() {
  if (GameData::PlayerData()["Season"]["rankReward"].Bool()) return;
  const int64_t now = TimerManager::NowT();
  // At 00:29 local time nothing is asked; from 00:30 on the request goes out.
  if (now - engine::LocalMidnight(now) < kRankClosesAt) return;
  const std::optional<int64_t> date =
      engine::ParseInt(engine::FormatLocalTime(engine::LocalMidnight(now, -1), "yyyyMMdd"));
  if (!date) return;
  engine::Start(TimerManager::Scope(), QVInterface::GetRankDailyGroup(static_cast<int>(*date), OnRank));
}

void RefreshSeasonProgress() {
  const Json season = GameData::PlayerData()["Season"];
  // Does nothing while the level widget isn't on the event bar.
  if (const engine::Node widget = EventBar::Widget(kSeasonLevelWidget)) {
    events::StepsOf(widget, "seasonProgress", "passportProgressTxt", "passportLevel")
        .Refresh(GameConfig::Table().seasonTable["Step"], season["step"].Int(), season["point"].Int());
  }
}

}  // namespace ChessBoard
