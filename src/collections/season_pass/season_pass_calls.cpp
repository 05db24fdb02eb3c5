// The season's life: the check after each calendar answer that opens a season, replaces an old node and settles an
// ended one; the points that climb the ladder; the claims; and the red dot of its buttons.
#include "collections/season_pass/season_pass_calls.h"

#include <fmt/core.h>

#include <algorithm>
#include <string>

#include "board/event_bar.h"
#include "collections/season_pass/season_page.h"
#include "collections/season_pass/season_rules.h"
#include "collections/season_pass/season_settlement.h"
#include "collections/season_pass/season_tips.h"
#include "core/clock/timer_manager.h"
#include "core/config/game_config.h"
#include "core/save/game_data.h"
#include "engine/base/calendar.h"
#include "engine/base/scope.h"
#include "events/board_events.h"
#include "online/backend/qv_interface.h"
#include "ui/main_screen/main_scene.h"
#include "ui/main_screen/side_entries.h"
#include "ui/pop_manager.h"
#include "ui/window_registry.h"

namespace {

constexpr const char* kSeasonButton = "seasonBtn";
/// The daily rank reward is asked for until a day after the end.
constexpr int64_t kRankRewardGrace = engine::kDay;
/// No score is uploaded in the first minutes of a day, while the backend closes yesterday's ranking.
constexpr int64_t kUploadPause = 5 * engine::kMinute;
constexpr float kWidgetDelay = 2;

std::string Code() { return std::to_string(GameConfig::Season().code); }

bool InGrace(const Json& node, int64_t now) {
  return now - node["endT"].Long() <= engine::kDay - 1 && !node["unlock"][1].Bool();
}

/// The node of a season that opens: step 1 reached, nothing bought or claimed.
void CreateNode(int64_t now) {
  const GameConfig::SeasonWindow& season = GameConfig::Season();
  Json node = Json::Object();
  node.Set("step", 1);
  node.Set("code", fmt::format("season_{}", season.code));
  node.Set("id", season.id);
  node.Set("state", 0);
  node.Set("point", 0);
  node.Set("notice", true);
  node.Set("unlock", Json::Array({false, false}));
  node.Set("reward", Json::Array({Json::Array({0, 0}), Json::Array({0, 0}), Json::Array({0, 0})}));
  node.Set("final", false);
  const int64_t startDay = engine::LocalMidnight(season.startT);
  node.Set("startT", startDay);
  node.Set("endT", season.endT);
  node.Set("day", static_cast<int>((now - startDay) / engine::kDay));
  if (SeasonRules::IsTaskSeason(season.code)) {
    Json tasks = Json::Array();
    for (int i = 0; i < 4; ++i) tasks.Push(Json::Object({{"value", 0}, {"step", 0}}));
    node.Set("task", tasks);
  } else {
    node.Set("total", 0);
    node.Set("daily", 0);
    node.Set("rankReward", false);
  }
  GameData::PlayerData().Set("Season", node);
  GameData::SavePlayer();
}

/// The day of grace shows the main screen's button only: the board keeps no season.
void ShowGraceButton() {
  ui::ShowSideEntry(kSeasonButton, true);
  ui::ShowSideEntryBoardCopy(kSeasonButton, false);
}

void ShowRedPoint(const engine::Node& button, int count) {
  if (!button) return;
  const engine::Node dot = button.TryFind("redPoint");
  if (!dot) return;
  dot.SetActive(count > 0);
  if (const engine::Label number = dot.TryFind("redPointNum")) number.SetText(count > 0 ? std::to_string(count) : "");
}

void Upload(const Json& node) {
  const int id = GameConfig::Season().id;
  engine::Start(TimerManager::Scope(), QVInterface::SaveRankInfoByEncrypt("day", id, node["daily"].Int()));
  engine::Start(TimerManager::Scope(), QVInterface::SaveRankInfoByEncrypt("total", id, node["total"].Int()));
}

}  // namespace

namespace SeasonPage {

void BuySeasonPack(int line) {
  if (auto* page = dynamic_cast<SeasonPassPage*>(UIManager::FindWindow("SeasonPage_" + Code()))) {
    page->BuySeasonPack(line);
  }
}

}  // namespace SeasonPage

namespace UIManager {

void CheckSeasonRedPoint() {
  // Nothing to light before the main screen stands (a purchase delivered during the load).
  if (!ui::SceneBuilt()) return;
  int count = 0;
  if (SeasonRules::NodeRuns()) {
    count = SeasonRules::RedPointCount(SeasonRules::Node(), GameConfig::Table().seasonTable,
                                       SeasonRules::IsTaskSeason(GameConfig::Season().code));
  }
  ShowRedPoint(ui::SideEntryButton(kSeasonButton), count);
  ShowRedPoint(ui::SideEntryBoardCopy(kSeasonButton), count);
}

void CheckSeasonActive() {
  const Json player = GameData::PlayerData();
  if (player["Level"].Int() < GameConfig::Get().specialUnlockLevel) return;
  const GameConfig::SeasonWindow& season = GameConfig::Season();
  const int64_t now = TimerManager::NowT();
  Json node = SeasonRules::Node();
  if (season.startT <= now && now < season.endT) {
    if (node["state"].Int() == 0) {
      // Another season's node, or an earlier edition of this code, ends here as any ended season does.
      const std::optional<int> old = SeasonRules::CodeOf(node);
      if (old && !SeasonRules::OfEntry(node, season)) {
        GameData::ReceiveAllSeasonReward();
        PopManager::PopWindow(fmt::format("SeasonNoticePage_{}", *old), {false});
      }
    }
    node = SeasonRules::Node();
    if (node["state"].Int() != 0 || (SeasonRules::IsTaskSeason(season.code) && !node["task"].IsArray())) {
      CreateNode(now);
      PopManager::PopWindow("SeasonNoticePage_" + Code(), {true});
    }
    node = SeasonRules::Node();
    ui::ShowSideEntry(kSeasonButton, true);
    CheckSeasonRedPoint();
    if (!SeasonRules::IsTaskSeason(season.code)) {
      EventBar::ShowWidget(SeasonTips::kSeasonLevelWidget, true);
      ChessBoard::RefreshSeasonProgress();
    } else if (!node["notice"].Bool()) {
      node.Set("notice", true);
      GameData::SavePlayer();
      PopManager::PopWindow("SeasonCompletePage_" + Code(), {true});
    }
  } else if (now >= season.endT) {
    if (node["state"].Int() != 0) {
      if (node["state"].Int() == 1 && InGrace(node, now)) ShowGraceButton();
    } else {
      const std::optional<int> ended = SeasonRules::CodeOf(node);
      GameData::ReceiveAllSeasonReward();
      PopManager::PopWindow(fmt::format("SeasonNoticePage_{}", ended.value_or(season.code)), {false});
      if (InGrace(node, now)) {
        ShowGraceButton();
        PopManager::PopWindow("SeasonFinalChoicePage");
      }
    }
  }
  if (now >= season.startT && now - season.endT < kRankRewardGrace && !SeasonRules::IsTaskSeason(season.code)) {
    ChessBoard::GetSeasonRankReward();
  }
}

}  // namespace UIManager

namespace GameData {

void GetSeasonPoint(int point, bool upload) {
  // Points count only for the running season's own node: a node of an older season, or one already settled, is left
  // as it stands.
  if (!SeasonRules::NodeRuns()) return;
  const Json node = SeasonRules::Node();
  const Json steps = GameConfig::Table().seasonTable["Step"];
  node.Set("point", node["point"].Int() + point);
  while (node["step"].Int() < steps.Size() && node["point"].Int() >= steps[node["step"].Int()]["point"].Int()) {
    node.Set("point", node["point"].Int() - steps[node["step"].Int()]["point"].Int());
    node.Set("step", node["step"].Int() + 1);
    UIManager::CheckSeasonRedPoint();
    if (node["step"].Int() == steps.Size()) {
      if (auto* page = dynamic_cast<SeasonPassPage*>(UIManager::FindWindow("SeasonPage_" + Code()))) {
        page->HideStepOffer();
      }
      break;
    }
  }
  SavePlayer();
  if (SeasonRules::IsTaskSeason(GameConfig::Season().code)) return;
  TimerManager::Delay(kWidgetDelay, [] { ChessBoard::RefreshSeasonProgress(); });
  if (!upload) return;
  node.Set("total", node["total"].Int() + point);
  node.Set("daily", node["daily"].Int() + point);
  SavePlayer();
  const int64_t now = TimerManager::NowT();
  if (now - engine::LocalMidnight(now) >= kUploadPause) Upload(node);
}

void ReceiveSeasonReward(int index, int pos) {
  QVInterface::PushEvent("CollectReward", index + pos * 10000, -1);
  SeasonRules::SetClaimed(SeasonRules::Node(), index, pos);
  SavePlayer();
}

void PassportTaskCompleted(int index, int value) {
  const Json task = SeasonRules::Node()["task"][index];
  if (!task.IsObject()) return;
  task.Set("value", value);
  SavePlayer();
}

void SeasonTaskNextStep(int index) {
  const Json task = SeasonRules::Node()["task"][index];
  if (!task.IsObject()) return;
  task.Set("step", task["step"].Int() + 1);
  SavePlayer();
}

}  // namespace GameData
