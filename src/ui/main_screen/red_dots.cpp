/*
 * Works out from the save and the config tables which dots light and which offer buttons show.
 * Most checks return at once until the scene is built, then read the save afresh, reduce it to a
 * yes or no and set the dot or button. The checks here for buttons of the drop-down menu finish
 * with CheckRedPoint, which reads dots back from the scene, so a button's own dot must be set
 * first. The task check goes further: it reveals the board's task button and may start a routine
 * that waits for a free moment to lead the first task's guide step.
 */
#include "ui/main_screen/red_dots.h"

#include <fmt/core.h>

#include "board/orders/order_controller.h"
#include "core/clock/timer_manager.h"
#include "core/config/calendar_windows.h"
#include "core/config/game_config.h"
#include "core/databases/databases.h"
#include "core/experience/level_up.h"
#include "core/goods/cycle_pack.h"
#include "core/save/game_data.h"
#include "core/settings/player_settings.h"
#include "engine/base/calendar.h"
#include "engine/base/run_state.h"
#include "engine/base/text.h"
#include "engine/motion/routine.h"
#include "engine/motion/skeleton.h"
#include "engine/motion/tween.h"
#include "online/shop/piggy_bank_extension.h"
#include "town/map/map_manager.h"
#include "ui/base_window.h"
#include "ui/main_screen/main_scene.h"
#include "ui/main_screen/main_screen_parts.h"
#include "ui/pop_manager.h"
#include "ui/tutorial/guide_page.h"
#include "ui/widgets/scroll_view_nevigation.h"
#include "ui/window_registry.h"

namespace UIManager {
namespace {

using ui::BitSet;
using ui::RedPoint;

constexpr float kTaskScrollSeconds = 0.2f;
constexpr int kFirstTaskGuideStep = 10;
constexpr float kBadgePulse = 1.15f;
constexpr float kBadgeSeconds = 0.4f;
constexpr float kBadgeDelay = 0.1f;
/// The monthly card runs 30 days, one claim each.
constexpr int kMonthlyDays = 30;

void Light(const engine::Node& button, bool lit) {
  if (const engine::Node dot = RedPoint(button)) dot.SetActive(lit);
}

// A button without a dot counts as unlit, so it cannot light the drop-down's dot.
bool Lit(const engine::Node& button) {
  const engine::Node dot = button.TryFind("redPoint");
  return dot && dot.Active();
}

/// Whether today's claim of a running monthly card is open.
bool MonthlyClaimOpen(const Json& weekly, int64_t now) {
  // A card whose end equals now has already run out here, and a cleared card, with its end at 0,
  // fails the same test.
  if (weekly["end"].Long() - now < 1) return false;
  return !BitSet(weekly["receive"].Long(), (now - weekly["start"].Long()) / engine::kDay);
}

/// The dots of the story task: on the town's bottom bar, on the board's task button and on the map's task button.
void LightTaskDots(bool lit) {
  ui::MainScene& scene = ui::Scene();
  Light(scene.taskBtn, lit);
  Light(scene.board.taskBtn, lit);
  if (const engine::Button mapTask = MapManager::TaskBtn()) {
    if (const engine::Node dot = mapTask.TryFind("redPoint")) dot.SetActive(lit);
  }
}

/// Whether the first task's tutorial step is due: day 1, its first task, the coins to pay it, and the step not yet
/// done.
bool FirstTaskStepDue() {
  const Json player = GameData::PlayerData();
  return player["Day"].Int() == 1 && player["Task"].Int() == 1 &&
         player["Coin"].Long() >= GameData::CurrentTaskCost() && !GameData::GuideStarted(GuideType::FirstTask);
}

/// Whether the player is free on the main screen: no window shown or queued, no other step, story scene, curtain or
/// loading over it. The step's mask would cover anything else, and its hand would point at a button out of reach.
bool FreeOnMainScreen() {
  const ui::MainScene& scene = ui::Scene();
  return OpenWindowNames().empty() && PopManager::CurrentWindow().empty() && PopManager::PendingWindows().empty() &&
         !GuidePage::isGuiding() && scene.Hud.Active() && !scene.curtain.Active() && !LoadingPage::IsBlockShown() &&
         !LoadingPage::IsLoadingShown();
}

/// The first task's step waits until the player is free, however long before that the coins came; it is led once a
/// run.
struct FirstTaskStepWait {
  bool waiting = false;
  bool led = false;
};

// Looks once a frame until the step can be led or is no longer due. In the second case led stays
// false, so a later check may start the wait again.
engine::Routine LeadToFirstTask() {
  FirstTaskStepWait& wait = engine::RunState<FirstTaskStepWait>();
  wait.waiting = true;
  for (;;) {
    if (!FirstTaskStepDue()) break;
    // The step may already be on screen by another path; that counts as led. Without this test the
    // loop would go on waiting, since FreeOnMainScreen is false while any guide runs.
    if (GuidePage::isGuiding() && GameData::PlayerData()["Guide"].Int() == kFirstTaskGuideStep) {
      wait.led = true;
      break;
    }
    if (FreeOnMainScreen()) {
      wait.led = true;
      GuidePage::CheckShowGuide(false, kFirstTaskGuideStep);
      break;
    }
    co_await engine::NextFrame();
  }
  wait.waiting = false;
}

void LeadToFirstTaskWhenFree() {
  const FirstTaskStepWait& wait = engine::RunState<FirstTaskStepWait>();
  // The checks of the task's dots can come many times while a wait runs, so waiting keeps a second
  // routine from starting beside the first, and led keeps the step to once a run.
  if (wait.waiting || wait.led || !FirstTaskStepDue()) return;
  engine::Start(&ui::Scene(), LeadToFirstTask());
}

/// The board's task button first shows: the order bar scrolls to its start, then its note board pops.
void FirstShowBoardTask() {
  ui::MainScene& scene = ui::Scene();
  const engine::Button boardTask = scene.board.taskBtn;
  boardTask.SetActive(true);
  // The button is captured by value because the callback may run after this function has returned,
  // at the end of the scroll. By then the button may be out of sight, hence the test of Shown
  // before the note pops.
  const auto pop = [boardTask] {
    if (!boardTask.Shown()) return;
    const engine::Node note = boardTask.Find("noteBoard");
    note.SetActive(true);
    engine::PlayClip(note, "pop");
  };
  if (ui::ScrollViewNevigation* orders = OrderController::Scroll()) {
    orders->Navigate(0, kTaskScrollSeconds, pop);
  } else {
    pop();
  }
}

}  // namespace

void CheckRedPoint() {
  if (!ui::SceneBuilt()) return;
  ui::MainScene& scene = ui::Scene();
  // A new button in the menu has to be added here, and its check has to call this function after
  // setting its dot.
  const bool lit = Lit(scene.gameClubBtn) || Lit(scene.memoirBtn) || Lit(scene.mailBtn) || Lit(scene.illustratBtn);
  scene.dropDownRedPoint.SetActive(lit);
}

void CheckGameClubRedPoint() {
  if (!ui::SceneBuilt()) return;
  Light(ui::Scene().gameClubBtn, !GameData::PlayerData()["GameClub"]["pop"].Bool());
  CheckRedPoint();
}

void CheckShareRedPoint() {
  if (!ui::SceneBuilt()) return;
  // This dot is not among those that CheckRedPoint gathers, so no call to it follows.
  Light(ui::Scene().shareBtn, !GameData::PlayerData()["Share"]["pop"].Bool());
}

void CheckShopRedPoint() {
  if (!ui::SceneBuilt()) return;
  const Json freeEntry = GameData::ChessBoard()["Shop"][0][2];
  const bool lit =
      freeEntry["count"].Int() > 0 || MonthlyClaimOpen(GameData::PlayerData()["Weekly"], TimerManager::NowT());
  Light(ui::Scene().shopBtn, lit);
}

void CheckCyclePackRedPoint() {
  if (!ui::SceneBuilt()) return;
  const Json offers = GameConfig::CyclePackList();
  // The size is tested first, so an empty list leaves the dot dark and its first offer is never
  // read.
  Light(ui::Scene().trackBtn, offers.Size() > 0 && offers[0]["price"].Int() == 0);
}

void CheckIllustratRedPoint() {
  if (!ui::SceneBuilt()) return;
  ui::MainScene& scene = ui::Scene();
  bool lit = false;
  const Json player = GameData::PlayerData();
  if (player["Level"].Int() >= GameConfig::Get().illustratUnlockLevel) {
    const GroupDatabase& pieces = GameConfig::Database().groupDatabase;
    const Json unlock = player["Unlock"];
    // Bounded by the table and the save alike, so a save with fewer chains than the table is not
    // read past its end. The search stops at the first unseen piece.
    for (int chain = 0; chain < pieces.ChainCount() && chain < unlock.Size() && !lit; ++chain) {
      if (pieces.itemsDatabases[chain].type == ItemDatabase::Type::Tool) continue;
      const int highest = unlock[chain][0].Int();
      const int64_t seen = unlock[chain][1].Long();
      // The highest level reached is included. With highest at 2 and seen at binary 011, levels 0
      // and 1 were looked at and level 2 was not, so the dot lights.
      for (int level = 0; level <= highest; ++level) {
        if (!BitSet(seen, level)) {
          lit = true;
          break;
        }
      }
    }
  }
  Light(scene.illustratBtn, lit);
  CheckRedPoint();
}

void CheckMemoirRedPoint() {
  if (!ui::SceneBuilt()) return;
  const Json player = GameData::PlayerData();
  bool lit = false;
  if (player["Level"].Int() >= GameConfig::Get().memoirUnlockLevel) {
    const int day = player["Day"].Int();
    const int task = player["Task"].Int();
    const Json chapters = GameConfig::Table().memoirTable;
    const Json saved = player["Memoir"];
    for (int c = 0; c < chapters.Size() && !lit; ++c) {
      const Json pages = chapters[c]["page"];
      for (int p = 0; p < pages.Size() && !lit; ++p) {
        const Json scenes = pages[p]["plot"];
        if (scenes.Empty()) continue;
        const Json record = saved[c][p];
        int claimed = 0;
        for (int k = 0; k < scenes.Size(); ++k) {
          const std::vector<std::string> id = engine::Split(scenes[k]["id"].String(), '_');
          const int sceneDay = id.size() > 0 ? static_cast<int>(engine::ParseInt(id[0]).value_or(0)) : 0;
          const int sceneTask = id.size() > 1 ? static_cast<int>(engine::ParseInt(id[1]).value_or(0)) : 0;
          // An id reads as day_task, and a part that is no number counts as 0. A scene is reached
          // once the story has moved past it: at day 3, task 2, scene 3_1 is reached and 3_2 is
          // not.
          if (!(sceneDay < day || (sceneDay == day && sceneTask < task))) continue;
          if (!BitSet(record["reward"].Long(), k)) {
            lit = true;
            break;
          }
          // The count grows only for scenes that are both reached and claimed, so on a page of
          // three it gets to 3 at the last scene and only if none was skipped. The page then
          // lights the dot if its "all" flag is set.
          if (++claimed == scenes.Size() && record["all"].Bool()) {
            lit = true;
            break;
          }
        }
      }
    }
  }
  Light(ui::Scene().memoirBtn, lit);
  CheckRedPoint();
}

void CheckFundRedPoint() {
  if (!ui::SceneBuilt()) return;
  const Json player = GameData::PlayerData();
  const Json fund = player["GrowthFund"];
  if (!fund["unlock"].Bool()) return;
  ui::MainScene& scene = ui::Scene();
  // Darkened first, because the loop sets the dot only when it finds an unclaimed row; with every
  // row claimed it has to stay dark.
  Light(scene.growthFundBtn, false);
  const Json rows = GameConfig::Table().growthFundTable;
  for (int k = 1; k < rows.Size(); ++k) {
    if (BitSet(fund["receive"][k / 32].Long(), k)) continue;
    // The first unclaimed row decides alone and later rows are not looked at. If that row asks for
    // level 12, level 11 leaves the dot dark and level 12 lights it.
    Light(scene.growthFundBtn, player["Level"].Int() >= rows[k]["level"].Int());
    return;
  }
}

void ShowTaskPrice() {
  const int cost = GameData::CurrentTaskCost();
  const int64_t coins = GameData::PlayerData()["Coin"].Long();
  if (const engine::Button mapTask = MapManager::TaskBtn()) {
    // The coins shown stop at the price: 250 coins against a cost of 100 read 100/100, and 40
    // coins read 40/100. The inner max keeps the upper bound from falling below 0, which
    // std::clamp does not allow.
    mapTask.SetText(fmt::format("{}/{}", std::clamp<int64_t>(coins, 0, std::max(cost, 0)), cost));
    // The map may be built after the last check of the dots: its button takes the bottom bar's.
    const engine::Node dot = mapTask.TryFind("redPoint");
    if (dot && ui::SceneBuilt()) dot.SetActive(Lit(ui::Scene().taskBtn));
  }
}

void CheckTaskRedPoint() {
  if (!ui::SceneBuilt()) return;
  const Json player = GameData::PlayerData();
  const Json days = GameConfig::Table().taskTable;
  const int day = player["Day"].Int();
  const int task = player["Task"].Int();
  const int cost = GameData::CurrentTaskCost();
  const int64_t coins = player["Coin"].Long();
  // Runs before the dots are set: it copies the bottom bar's dot as it stands, and LightTaskDots
  // then gives both their new state. The price is refreshed even when the task cannot be paid.
  ShowTaskPrice();
  // Days count from 1, hence day - 1 as the index. On the last day the story counts as over once
  // the task number reaches the size of that day's list.
  const bool storyOver = day >= days.Size() && task >= days[day - 1].Size();
  if (coins < cost || storyOver) {
    LightTaskDots(false);
    return;
  }
  // Whenever the task can be paid its dots light; the board's button and its scroll come only with its first showing,
  // the first task's step once the player is free for it.
  LightTaskDots(true);
  // Init hides this button, so its being inactive marks the first showing; later checks find it
  // active and do not scroll the orders again.
  if (!ui::Scene().board.taskBtn.Active()) FirstShowBoardTask();
  LeadToFirstTaskWhenFree();
}

void OnCommunityStateChange(bool isShow) {
  if (!ui::SceneBuilt()) return;
  const engine::Node badge = ui::Scene().communityBtn.Find("communityBadge");
  // The old pulse is ended before a new one starts, so repeated calls do not stack. It may stop at
  // any size between 1 and 1.15, which is why the scale is set back to 1 below.
  engine::KillTweens(badge);
  if (isShow) {
    badge.SetScale(1);
    engine::ScaleTo(badge, kBadgePulse, kBadgeSeconds).Eased(engine::Ease::kOutQuad).Delayed(kBadgeDelay).Yoyo();
  }
  badge.SetActive(isShow);
}

bool CheckMonthExistAward() {
  const Json weekly = GameData::PlayerData()["Weekly"];
  // Unlike MonthlyClaimOpen, this still passes when now equals the end.
  if (weekly["end"].Long() - TimerManager::NowT() < 0) return false;
  const uint32_t claimed = static_cast<uint32_t>(weekly["receive"].Long());
  for (int day = 0; day < kMonthlyDays; ++day) {
    // Any clear bit among the 30 counts, days still to come included, so this stays true through a
    // running card until bits 0 to 29 are all set.
    if (!(claimed & (1u << day))) return true;
  }
  return false;
}

void UpdateMonthBtnState() {
  if (!ui::SceneBuilt()) return;
  // False comes from a card fully claimed or past its end, and both lead to the same clearing. The
  // zeros saved below make the later checks read it as no card.
  if (CheckMonthExistAward()) return;
  ui::Scene().monthly.button.SetActive(false);
  Json player = GameData::PlayerData();
  const Json weekly = player["Weekly"];
  weekly.Set("start", 0);
  weekly.Set("end", 0);
  weekly.Set("receive", 0);
  GameData::SaveData(player, "PlayerData");
  if (ui::BaseWindow* page = FindWindow("MonthlyCardPage")) page->CloseWindow();
}

void CheckSpecialActive() {
  if (!ui::SceneBuilt()) return;
  const Json special = GameData::ChessBoard()["Special"];
  const int step = special["step"].Int();
  // A stage of -1 marks a step that waits to start. Past the last step, or with one under way, the
  // function returns and leaves both buttons as they are.
  if (step >= GameConfig::Table().specialTable.Size() || special["stage"].Int() != -1) return;
  ui::MainScene& scene = ui::Scene();
  const std::string sprite = fmt::format("Special/Special_{}", step);
  for (const engine::Button& button : {scene.specialBtn, scene.board.specialBtn}) {
    button.SetActive(true);
    engine::Image(button.Find("icon")).SetSprite(sprite);
  }
}

void CheckBankActive() {
  if (!ui::SceneBuilt()) return;
  // Comes before the save is read, so that the tests below see the piggy bank's data after any
  // refresh.
  PiggyBankExtension::CheckRefreshData();
  ui::MainScene& scene = ui::Scene();
  const Json bank = GameData::PlayerData()["PiggyBank"];
  // Hidden buttons stay hidden only when the bank is both bought and at receive 2. Neither this
  // nor the tip below is ever switched off here.
  if (!bank["buy"].Bool() || bank["receive"].Int() != 2) scene.piggyBank.button.SetActive(true);
  const Json milestones = GameConfig::Table().bankTable[bank["step"].Int()]["milestone"];
  if (milestones.Size() >= 2 && bank["coin"].Int() >= milestones[1].Int()) scene.piggyBankTip.SetActive(true);
}

void CheckTripleGiftActive() {
  if (!ui::SceneBuilt()) return;
  const GameConfig::SeasonWindow& gift = GameConfig::TripleGift();
  const int64_t now = TimerManager::NowT();
  // The window includes its start and excludes its end. Outside it the button is left as it is,
  // not hidden.
  if (GameData::PlayerData()["Level"].Int() >= GameConfig::Get().specialUnlockLevel && GameConfig::Get().isPay &&
      gift.startT <= now && now < gift.endT) {
    ui::Scene().tripleGift.button.SetActive(true);
  }
}

void RefreshAdCard() {
  if (!ui::SceneBuilt()) return;
  ui::MainScene& scene = ui::Scene();
  const Json player = GameData::PlayerData();
  // VipPack holds an end time. The tick calls this function again after setting an expired one to
  // 0, which brings back the locked picture.
  const bool vip = TimerManager::NowT() < player["VipPack"].Long();
  engine::Image(scene.adCard.Find("icon")).SetSprite(vip ? ui::kAdCardUnlock : ui::kAdCardLock);
  // Free and paid cards are counted together: 1 free and 2 paid show x3.
  const int cards = player["AdCard"]["free"].Int() + player["AdCard"]["pay"].Int();
  // With no card to count the button still names what it opens, as every button of the bar does.
  scene.adCardNum.SetText(vip || cards > 0 ? fmt::format("x{}", cards) : std::string("VIP特权"));
  scene.adCardNum.SetActive(true);
}

}  // namespace UIManager
