// The town on the first day, in the middle of the story and at its end, seen through an empty window so that the HUD
// steps aside.
#include <string>

#include "core/clock/timer_manager.h"
#include "core/config/calendar_windows.h"
#include "core/save/game_data.h"
#include "engine/art/picture.h"
#include "engine/base/scope.h"
#include "engine/json/json.h"
#include "engine/motion/routine.h"
#include "samples.h"
#include "support/story_save.h"
#include "town/decoration_events/decoration_events.h"
#include "town/decoration_events/main_decor_activity.h"
#include "town/decoration_events/month_event.h"
#include "town/map/map_manager.h"
#include "ui/base_window.h"
#include "ui/pop_manager.h"

namespace {

/// An empty window over the town. Given an action, it runs it once the window is open and the event's decorations
/// have loaded, as a player's tap on the map would, so that what the action shows is not taken down by the opening.
class TownView final : public ui::BaseWindow {
 public:
  explicit TownView(engine::Node root) : BaseWindow(root) {}

  void ActionWhenOpenWindow(const ui::WindowArgs& args) override {
    if (auto action = ui::Arg<engine::Action>(args, 0))
      engine::Start(Root(), MapManager::CheckEventRenovateLoaded(action));
  }
};
SHELLBAY_WINDOW_NAMED(TownView, "TownView_");
[[maybe_unused]] const bool kTownViewIsOurs = gallery::AddOwnWindow("TownView_");

/// The story reached day `day`, task `task`: every earlier task built, in looks that vary from spot to spot.
void ReachStory(int day, int task) {
  const Json player = GameData::PlayerData();
  // A choice spot keeps the look the player would most likely pick; the gallery shows all three across spots.
  player.Set("Renovate", test::StoryBuiltTo(player["Renovate"], day, task, test::BuiltLooks::kVaried));
  player.Set("Day", day);
  player.Set("Task", task);
  town::ReloadTown();
}

}  // namespace

GALLERY_SAMPLE(TownView_1, [] { ReachStory(1, 1); }, {});
GALLERY_SAMPLE(TownView_2, [] { ReachStory(9, 1); }, {});
GALLERY_SAMPLE(TownView_3, [] { ReachStory(18, 5); }, {});

// The monthly event's windows, in its first cycle, which the prepare step starts.
namespace {
void StartCycle() {
  GameData::PlayerData().Set("Level", 7);
  UIManager::CheckMainDecorActivityActive();
}

/// The first cycle half way, its notice long seen: points held and four decorations redeemed.
void CycleUnderWay() {
  const Json player = GameData::PlayerData();
  player.Set("Level", 7);
  const Json event = player["Event"];
  const int64_t now = TimerManager::NowT();
  event.Set("step", 1);
  event.Set("startT", now - 86400 * 3);
  event.Set("endT", now + 86400 * 11);
  event.Set("guide", -1);
  event.Set("point", 380);
  UIManager::CheckMainDecorActivityActive();
  for (const int slot : {0, 1, 2, 5}) month_event::RedeemEventReward(slot, true);
}

/// The first cycle ended two hours ago with 41 points left, its offer to extend already made.
void CycleEnded() {
  const Json player = GameData::PlayerData();
  player.Set("Level", 7);
  const Json event = player["Event"];
  const int64_t now = TimerManager::NowT();
  event.Set("step", 1);
  event.Set("startT", now - 86400 * 14);
  event.Set("endT", now - 7200);
  event.Set("guide", -1);
  event.Set("extend", 0);
  event.Set("point", 41);
}

/// The calendar's event 3 running, after both cycles, with its first step done. The player stays below the unlock
/// level, so that the calendar's own answer, which arrives meanwhile, leaves the sample's event alone.
void CalendarEvent() {
  const Json player = GameData::PlayerData();
  player.Set("Level", 6);
  player["Event"].Set("step", 2);
  player["Event"].Set("startT", 0);
  const int64_t now = TimerManager::NowT();
  GameConfig::SetActivity(decoration_events::kCalendarSlot,
                          {30003, "MainDecorActivity_3", now - 86400, now - 3600, now + 86400 * 10});
  player.Set("MainDecorActivity", Json::Parse(R"({"id": 30003, "code": "MainDecorActivity_3", "mulStartT": 0,
      "mulEndT": 0, "step": 1, "point": 520, "exchange": [7, 2, 0, 0], "extend": -1, "startT": 0, "endT": 0})"));
  main_decor::Node().Set("startT", now - 3600);
  main_decor::Node().Set("endT", now + 86400 * 10);
  main_decor::LoadResources();
}

/// The calendar's event 3 ended two hours ago, its offer to extend already made.
void CalendarEventEnded() {
  CalendarEvent();
  main_decor::Node().Set("endT", TimerManager::NowT() - 7200);
  main_decor::Node().Set("extend", 0);
}

}  // namespace

GALLERY_SAMPLE(MonthEventNoticePage_1, StartCycle, {});
GALLERY_SAMPLE(MonthEventMultiplePage_1, StartCycle, {});
GALLERY_SAMPLE(MonthEventExtendPage_1, CycleEnded, {});
// The gems it pays fly to the counter as it opens.
GALLERY_SAMPLE(MonthEventEndPage_1, CycleEnded, {}, 2.5);
GALLERY_SAMPLE(MonthEventPage_1, CycleUnderWay, {}, 2.5);
GALLERY_SAMPLE(MainDecorActivityWindow_3, CalendarEvent, {}, 1.5);
GALLERY_SAMPLE(MainDecorActivityNoticeWindow_3, CalendarEvent, {});
GALLERY_SAMPLE(MainDecorActivityMultipleWindow_3, CalendarEvent, {});
GALLERY_SAMPLE(MainDecorActivityExtendWindow_3, CalendarEventEnded, {});
GALLERY_SAMPLE(MainDecorActivityEndWindow_3, {}, [] { return ui::WindowArgs{3, 41, 3}; });
// The preview of one decoration on its slot, and of all of them at once, over the map.
GALLERY_SAMPLE(
    TownView_4, CycleUnderWay,
    [] { return ui::WindowArgs{engine::Action([] { MapManager::ShowPreview("沙滩木椅", 260, 1); })}; }, 1.5);
GALLERY_SAMPLE(
    TownView_5, CycleUnderWay,
    [] {
      return ui::WindowArgs{
          engine::Action([] { MapManager::ShowEventAllPreview("收集所有装饰来得到贝壳湾夏日奖章！"); })};
    },
    1.5);
// The calendar event's decorations, all at once.
GALLERY_SAMPLE(
    TownView_6, CalendarEvent,
    [] { return ui::WindowArgs{engine::Action([] { MapManager::ShowEventAllPreview("收集所有装饰！"); })}; }, 1.5);

// The community at level 22: the first two residents met, gifts in hand, an energy gift waiting with the first.
namespace {
void MeetTheCommunity() {
  const Json player = GameData::PlayerData();
  player.Set("Level", 22);
  const Json community = player["Community"];
  community["progress"][0].Set("level", 2);
  community["progress"][0].Set("point", 25);
  community["progress"][1].Set("level", 1);
  const Json gifts = community["gift"];
  for (int k = 0; k < gifts.Size(); ++k) gifts.Set(k, 3 - k / 2);
  community["reward"].Set("id", 20);
  community["reward"].Set("npc", 0);
  // The decoration event that this level starts waits behind the window rather than over it.
  UIManager::CheckMainDecorActivityActive();
  PopManager::OnSceneSwitch();
}
}  // namespace

GALLERY_SAMPLE(CommunityPage, MeetTheCommunity, {});

// The memoir on the first day's page: three scenes played, the first one's gems taken.
GALLERY_SAMPLE(MemoirPage, [] {
  const Json player = GameData::PlayerData();
  player.Set("Day", 1);
  player.Set("Task", 4);
  player["Memoir"][0][0].Set("reward", 1);
});
