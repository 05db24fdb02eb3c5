/*
 * Runs the card from the save's "Weekly" entry, where start gives the days elapsed and receive
 * holds the days already paid. The page builds one item per day, and an item's Refresh picks its
 * state and binds its button to the page's Claim, directly for today and by way of a video for a
 * missed day. Claim checks the day again, sets its bit, grants, saves and then repaints the days.
 * RefreshTime keeps the days left up to date.
 */
#include "online/shop/monthly_card_page.h"

#include <fmt/format.h>

#include <cmath>

#include "core/clock/timer_manager.h"
#include "core/config/game_config.h"
#include "core/goods/goods_ids.h"
#include "core/rewards/add_reward.h"
#include "core/rewards/reward_ids.h"
#include "core/save/game_data.h"
#include "online/backend/qv_interface.h"
#include "online/sdk/sdk_controller.h"
#include "online/shop/pack_offer.h"
#include "ui/main_screen/main_scene.h"
#include "ui/main_screen/main_screen_parts.h"
#include "ui/main_screen/red_dots.h"
#include "ui/widgets/rows_in_turn.h"
#include "ui/window_registry.h"

namespace {

constexpr int kMonthlyPageShown = 116;
constexpr int kVideoSource = 5;
/// Each day of the card pays this much; the table's daily amounts only feed the page's total.
constexpr int kDayGems = 50;
constexpr int kDayEnergy = 100;
/// A bit per day of "Weekly"."receive".
constexpr int kMaxDays = 63;
/// The day list's columns: its rows are built a row of days at a time.
constexpr int kDaysInARow = 4;

Json Weekly() { return GameData::PlayerData()["Weekly"]; }

// Counts full spans of 86400 seconds from the start, not calendar dates: 90000 seconds in is day
// 1, and the first day is day 0.
int64_t ElapsedDays() { return (TimerManager::NowT() - Weekly()["start"].Long()) / 86400; }

}  // namespace

MonthlyCardPage::MonthlyCardPage(engine::Node root) : BaseWindow(std::move(root)) {
  const Json table = GameConfig::Table().benefitTable["Weekly"];
  // Days 0 to 62 fit a signed 64-bit number without reaching its sign bit; a longer run in the
  // table is cut to that.
  const int duration = std::min(table["duration"].Int(), kMaxDays);
  gemText.SetText(table["reward"]["gem"].Int());
  energyText.SetText(table["reward"]["energy"].Int());
  // The total is the reward paid at once plus the daily amount for each day: 300 gems and 50 a day
  // over 30 days would read 300 + 30 * 50 = 1800.
  description.SetText(fmt::format("累计可获得<size=40>{}<sprite=0></size>和<size=40>{}<sprite=2></size>",
                                  table["reward"]["gem"].Int() + duration * table["daily"]["gem"].Int(),
                                  table["reward"]["energy"].Int() + duration * table["daily"]["energy"].Int()));
  buyBtn.SetText(PackOffer::PriceText(GoodsId::kWeeklyPack));
  buyBtn.SetOnClick([this] { OnBuyClick(); });
  // A day built after the opening shows its state at once.
  ui::BuildRowsInTurn(this, Find("dayPanel"), duration, kDaysInARow, [this](int day) {
    days.emplace_back(dayItem.Spawn(dayPanel), *this);
    days.back().Refresh(day);
  });
}

void MonthlyCardPage::OnBuyClick() { PackOffer::Buy(GoodsId::kWeeklyPack); }

void MonthlyCardPage::ActionWhenOpenWindow(const ui::WindowArgs&) {
  QVInterface::PushEvent("ShowPage", kMonthlyPageShown, -1);
  RefreshWindow();
}

void MonthlyCardPage::RefreshWindow() {
  // An end of zero means there is no card whose remaining days could be shown.
  daysLeft.SetActive(Weekly()["end"].Long() >= 1);
  // Nothing sells the card here: it comes from a mail's reward or a prepared save.
  buyBtn.SetInteractable(false);
  for (size_t day = 0; day < days.size(); ++day) days[day].Refresh(static_cast<int>(day));
}

MonthlyItem::MonthlyItem(engine::Node view, MonthlyCardPage& page)
    : page(&page),
      title(view.Find("title")),
      dayReward(view.Find("dayReward")),
      lock(view.Find("lock")),
      received(view.Find("received")),
      claimBtn(view.Find("claimBtn")),
      videoBtn(view.Find("videoBtn")) {}

void MonthlyItem::Refresh(int day) {
  title.SetText(fmt::format("第{}天", day + 1));
  dayReward.SetText(fmt::format("<sprite=0>{} <sprite=2>{}", kDayGems, kDayEnergy));
  // All four parts go off first, so at most one is on afterwards. None is on for a missed day when
  // videos are disabled.
  for (const engine::Node& part : {lock, received, engine::Node(claimBtn), engine::Node(videoBtn)}) {
    part.SetActive(false);
  }
  const Json weekly = Weekly();
  const int64_t elapsed = ElapsedDays();
  // The handlers capture the page and the day, not the item, because the items sit in a vector
  // that may move them as it grows.
  MonthlyCardPage* card = page;
  // With 3 days elapsed, day 4 is locked, day 3 can be claimed and days 0 to 2, if not received,
  // are offered for a video. Without a start every day is locked, whatever the elapsed count says.
  if (weekly["start"].Long() == 0 || elapsed < day) {
    lock.SetActive(true);
  } else if ((weekly["receive"].Long() >> day) & 1) {
    received.SetActive(true);
  } else if (elapsed == day) {
    claimBtn.SetActive(true);
    claimBtn.SetOnClick([card, day] { card->Claim(day, true); });
  } else if (GameConfig::Get().isVideo) {
    videoBtn.SetActive(true);
    videoBtn.SetOnClick(
        [card, day] { SDKController::CheckAllowVideo([card, day] { card->Claim(day, false); }, kVideoSource); });
  }
}

void MonthlyCardPage::RefreshTime() {
  const int64_t end = Weekly()["end"].Long();
  // Without a loaded clock or a card there is no remaining time to work out.
  if (!TimerManager::Clock().loadFinished || end <= 0) return;
  const int64_t left = end - TimerManager::NowT();
  if (left <= 0) {
    // A card past its end is left to the main screen's button state, and the text is not updated
    // further.
    UIManager::UpdateMonthBtnState();
    return;
  }
  // Rounds up, so a day that has begun counts in full: 90000 seconds left show 2, and the last
  // second still shows 1.
  daysLeft.SetText(fmt::format("当期权益剩余<size=30><color=#FFFFFF>{}</color></size>天",
                               static_cast<int>(std::ceil(static_cast<float>(left) / 86400.0f))));
}

void MonthlyCardPage::Claim(int day, bool today) {
  const Json weekly = GameData::PlayerData().Ensure("Weekly");
  const int64_t received = weekly["receive"].Long();
  // The button may have been bound long before, so the day is checked again and a second call for
  // a paid day does nothing. The range comes before the shift, which is undefined for a negative
  // day or one of 64 and more.
  if (day < 0 || day >= kMaxDays || ((received >> day) & 1) || ElapsedDays() < day) return;
  // The 64-bit one is needed from day 31 on, where a plain int would overflow. With days 0 and 2
  // paid the mask is 5, and claiming day 1 makes it 7.
  weekly.Set("receive", received | (int64_t{1} << day));
  GameData::AddReward(Json::Array({Json::Object({{"id", RewardId::kGem}, {"count", kDayGems}}),
                                   Json::Object({{"id", RewardId::kEnergy}, {"count", kDayEnergy}})}),
                      GameData::kClaimedBanner, GameData::kGrantSource);
  GameData::SavePlayer();
  // The red dot and the shop page follow today's claim only; a made-up day leaves them alone.
  if (today) {
    if (ui::SceneBuilt()) ui::RedPoint(ui::Scene().monthly.button).SetActive(false);
    UIManager::RefreshWindow("ShopPage");
    UIManager::CheckRedPoint();
  }
  UIManager::UpdateMonthBtnState();
  RefreshWindow();
}

SHELLBAY_WINDOW(MonthlyCardPage);
