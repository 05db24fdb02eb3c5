// The main load: once per run, when the backend login and the remote switches have both answered.
#include <fmt/core.h>

#include "activities/activity_calls.h"
#include "core/audio/audio_manager.h"
#include "core/clock/time_helpers.h"
#include "core/clock/timer_manager.h"
#include "core/config/game_config.h"
#include "core/features/feature_registry.h"
#include "core/login/login.h"
#include "core/login/role_info.h"
#include "core/migration/update_save_data.h"
#include "core/resets/resets.h"
#include "core/save/game_data.h"
#include "engine/base/calendar.h"
#include "engine/base/log.h"
#include "engine/base/start_marks.h"
#include "engine/motion/routine.h"
#include "online/backend/qv_interface.h"
#include "online/backend/web_socket_controller.h"
#include "online/sdk/krov_agent.h"
#include "online/sdk/sdk_controller.h"
#include "online/shop/vorsk_interface.h"
#include "town/map/map_manager.h"
#include "town/story/plot_manager.h"
#include "ui/pop_manager.h"
#include "ui/ui_manager.h"
#include "ui/window_registry.h"

namespace TimerManager {
namespace {

constexpr float kPushChannelDelay = 3;

/// Each step is noted in the developer's log, so that a run shows the order in which the load went.
void Note(std::string_view step) {
  engine::StartMark(step);
  engine::LogInfo("main load: {}", step);
}

/// The last login as an instant; none when the save's text is no date.
std::optional<int64_t> LastLogin() { return FromSaveText(GameData::PlayerData()["LoginT"].String()); }

/// A new player's template holds the instant of second 0; a save rebuilt from an old version holds second 1.
bool IsFirstStart() { return LastLogin() == 0; }

/// Renews the day's counters when today's local date is later than that of the last login, after the week's when a
/// new week has begun too. A login time that cannot be read counts as long ago.
void RunResets(int64_t now) {
  const int64_t lastLogin = LastLogin().value_or(0);
  if (engine::LocalMidnight(now) <= engine::LocalMidnight(lastLogin)) return;
  if (!InSameWeek(lastLogin, now)) {
    Note("a new week");
    GameData::GetNewWeekData();
  }
  Note("a new day");
  GameData::GetNewDayData();
}

void EnterFirstTime() {
  KROVAgent::SetRoleInfo(GameData::RoleInfo(), "createrole");
  // The cut-scene removes the login screen, turns the town's input back on and starts the music when it closes.
  PopManager::PopWindowImmediate("OpeningPage");
  engine::Start(Scope(), QVInterface::CreateGiveGiftCompensation());
  MapManager::SetMouseEnable(false);
}

void EnterAgain(int64_t now) {
  KROVAgent::SetRoleInfo(GameData::RoleInfo(), "enterServer");
  Login::RemoveScreen();
  engine::Start(Scope(), VorskInterface::PushLoginEvent());
  AudioManager::Init();
  const Json player = GameData::PlayerData();
  if (player["Level"].Int() < GameConfig::Get().activityUnlockLevel) return;
  features::RunEach(&features::Feature::atLogin);
  if (now < player["Activity"]["endT"].Long()) {
    UIManager::CalculateActivityDate();
  } else {
    UIManager::CheckActivityActive();
  }
}

void RunMainLoad() {
  State& clock = Clock();
  Note("hide the loading overlay");
  LoadingPage::ShowLoading(false);
  Note("load the configuration");
  GameConfig::Init();
  Note("bring the save up to date");
  GameData::UpdateSaveData();
  SDKController::CreateRewardedVideoAd();
  Note("open the push channel in 3 s");
  Delay(kPushChannelDelay, [] { WebSocketController::Init(); });
  MapManager::Init();
  engine::StartMark("story set up begins");
  PlotManager::BuildInit();
  engine::StartMark("story set up");
  Note("renew the day and the week");
  RunResets(clock.nowT);
  Note("set the day's and the week's ends");
  clock.dayEndT = NextDayEnd(clock.nowT);
  clock.weekEndT = NextWeekEnd(clock.nowT);
  // Written here too, so that a page shown before the clock's first tick has its day countdown.
  clock.dayCountDown = RefreshTimer(clock.dayEndT - clock.nowT);
  // The town's first view stands before the rest of the main screen is set up, so that its pictures are drawn on
  // their own threads meanwhile.
  Note("build the town's first view");
  MapManager::BuildFirstViewAhead();
  Note("set up the main screen");
  UIManager::Init();
  Note("ask for the event calendar");
  engine::Start(Scope(), QVInterface::GetEventList());

  if (IsFirstStart()) {
    Note("first start: the opening");
    EnterFirstTime();
  } else {
    Note("later start: enter the town");
    EnterAgain(clock.nowT);
  }

  Note("record the login");
  GameData::PlayerData().Set("LoginT", ToSaveText(clock.nowT));
  GameData::SavePlayer();
  SDKController::PlayCustomAd(true);
  QVInterface::PushEvent("HomeStartGame", 0, -1);
  clock.loadFinished = true;
  Note("the clock runs");
  // The rest of the town comes last and in this same frame, so that the main screen's first frame shows its first
  // view whole.
  Note("build the town");
  engine::Start(Scope(), MapManager::LoadRenovate());
}

}  // namespace

void LoadMain() {
  if (Clock().loadFinished) return;
  // A step that fails (a table that is missing or breaks its schema) ends the load there: the clock never starts
  // and the player stays on the login screen.
  try {
    RunMainLoad();
  } catch (const std::exception& error) {
    engine::LogError("the game cannot start: {}", error.what());
  }
}

}  // namespace TimerManager
