// The monthly decoration event's page. Each cycle has a page of its own ("MonthEventPage_" + the cycle), built from
// that cycle's table the first time it opens.
#include "town/decoration_events/month_event_page.h"

#include <fmt/core.h>

#include <string>
#include <vector>

#include "core/assets/asset_loading.h"
#include "core/audio/audio_manager.h"
#include "core/clock/time_helpers.h"
#include "core/clock/timer_manager.h"
#include "core/config/game_config.h"
#include "core/databases/databases.h"
#include "core/rewards/reward_ids.h"
#include "core/save/game_data.h"
#include "core/shared/utility.h"
#include "engine/base/calendar.h"
#include "engine/motion/tween.h"
#include "online/backend/qv_interface.h"
#include "online/shop/vorsk_interface.h"
#include "town/decoration_events/decoration_events.h"
#include "town/decoration_events/decoration_guides.h"
#include "town/decoration_events/decoration_window_parts.h"
#include "town/decoration_events/instructions.h"
#include "town/decoration_events/month_event.h"
#include "town/map/map_manager.h"
#include "ui/base_window.h"
#include "ui/main_screen/main_scene.h"
#include "ui/pop_manager.h"
#include "ui/tutorial/guide_page.h"
#include "ui/ui_manager.h"
#include "ui/widgets/rows_in_turn.h"
#include "ui/window_registry.h"

namespace {

constexpr int kShowPage = 135;
constexpr int kShowShop = 136;
// The count is raised before it is compared, so the first and second openings leave the shop shut;
// the third opens it and starts the count again at 0.
constexpr int kOpeningsPerShop = 3;
// Row numbers count from 0. Whether rows 3 and 4 can still be bought is kept in the event's "shop"
// array at 0 and 1, not at the row's own number.
constexpr int kDailyRow = 3;
constexpr int kCycleRow = 4;
// Decorations built a frame once those that fill the list's view are there.
constexpr int kItemsPerFrame = 3;
constexpr float kBarWidth = 500;
// In the order of the gift buttons: entry i is the number of decorations at which the badge of
// button i shows.
constexpr int kGiftsAt[] = {month_event::kFirstGiftAt, month_event::kSecondGiftAt, month_event::kBonusSlot};

std::string Step() { return std::to_string(month_event::Node()["step"].Int()); }

// The cycle's number stands both in the folder and at the end of the name: slot 4 of cycle 2 gives
// "MonthEvent/2/4_2".
std::string SlotPicture(int slot) { return "MonthEvent/" + Step() + "/" + std::to_string(slot) + "_" + Step(); }

/// Saturday from 18:00 to 20:00 pays double.
bool DoublePoints() {
  // This decides the page's icon alone; the points of a served order are doubled by a test of its
  // own in order_points.cpp. Both must keep the same hours, 18:00 up to 19:59, or the icon
  // promises what a serve does not pay.
  const engine::DateTime local = engine::ToLocalTime(TimerManager::NowT());
  return local.weekday == 6 && (local.hour == 18 || local.hour == 19);
}

/// One decoration of the page.
struct EventItem {
  engine::Node root;
  engine::Button button;
  engine::Node frame;
  engine::Image icon;
  engine::Label nameText;
  engine::Label pointText;
  int point = 0;
  int index = 0;

  // `root` must be set before the call, since the parts are looked up under it. The picture's
  // loading and the preview's check run on `owner`, the page's root, not on the row.
  void Init(const Json& data, int slot, engine::Node owner) {
    index = slot;
    button = root.Find("button");
    frame = root.Find("frame");
    icon = root.Find("icon");
    nameText = root.Find("nameText");
    pointText = root.Find("pointText");
    nameText.SetPlainText(data["name"].String());
    point = data["point"].Int();
    pointText.SetText(point);
    const GroupDatabase& catalogue = GameConfig::Database().groupDatabase;
    const int token = RewardId::kEventPointsFirst + month_event::Node()["step"].Int();
    // A token that the catalogue lacks leaves the icon with the sprite it has from the layout.
    if (catalogue.Has(token)) engine::Image(root.Find("pointIcon")).SetSprite(catalogue.GetInfo(token).sprite);
    engine::Start(owner, GameUtil::LoadPicture(icon, SlotPicture(slot)));
    const std::string name = nameText.GetString("text");
    // The handler captures copies, `point` among them, and not `this`: the item is a local that is
    // copied into a growing vector, so a pointer to it would soon dangle.
    button.OnClick([owner, name, slot, point = point] {
      AudioManager::PlaySound("SfxButtonClick");
      auto preview = [name, slot, point] {
        // The page is looked up by name when the preview runs, so one that is gone by then is
        // skipped and the map's preview still opens.
        if (ui::BaseWindow* page = UIManager::FindWindow("MonthEventPage_" + Step())) page->CloseWindow();
        MapManager::ShowPreview(name, point, slot);
      };
      engine::Start(owner, MapManager::CheckEventRenovateLoaded(preview));
    });
  }

  // Changes the row's nodes and none of the item's fields, so it may run again on a row that is
  // already marked.
  void ItemCollected() const {
    button.SetInteractable(false);
    engine::Label(root.Find("buttonLabel")).SetText("已获得");
    root.MoveToLast();
    frame.SetActive(false);
  }
};

class MonthEventPageWindow final : public ui::BaseWindow {
 public:
  // Runs once for a page that is kept when closed. What can change between openings, such as the
  // points, the double icon and the shop's buttons, is set again in ActionWhenOpenWindow and
  // RefreshWindow.
  explicit MonthEventPageWindow(engine::Node root) : BaseWindow(root) {
    // The page may open before the start-up check has loaded the cycle.
    month_event::LoadResources();
    const Json table = decoration_events::MonthTable();
    Find("title").SetString("text", table["Title"].String());
    eventBanner.SetSprite("MonthEVent/" + Step() + "/banner");
    const GroupDatabase& catalogue = GameConfig::Database().groupDatabase;
    const int token = RewardId::kEventPointsFirst + month_event::Node()["step"].Int();
    if (catalogue.Has(token)) eventPointIcon.SetSprite(catalogue.GetInfo(token).sprite);

    eventStartBtn.OnClick([this] { StartOrExtend(); });
    eventPoint.SetText(month_event::Node()["point"].Int());
    BuildItems(table["Redeem"]);
    BindGifts(table);
    eventInstructionBtn.OnClick([this] {
      if (GuidePage::isGuiding()) decoration_events::CheckEventGuide(5);
      // Built the first time it opens: most openings of the page never show the instructions.
      if (eventInstructionPage.Children().empty()) {
        engine::Template(Find("eventInstructionTemplate")).Spawn(eventInstructionPage);
        engine::Button(eventInstructionPage.Find("eventInstructionCloseBtn")).OnClick([this] {
          UIManager::ChangePage(eventInstructionPage, false);
        });
      }
      // Called on every click and after the spawn, so that the page has its contents on the first
      // opening too.
      decoration_events::ShowInstructions(eventInstructionPage);
    });
    // Without payments the button gets no handler, and ActionWhenOpenWindow tests the same flag
    // before it clicks the button.
    if (GameConfig::Get().isPay) {
      eventShopBtn.OnClick([this] {
        QVInterface::PushEvent("ShowPage", kShowShop, -1);
        BuildShop();
        UIManager::ChangePage(eventShopPage, true);
      });
    }
  }

  /// The count of openings that brings up the shop lasts through the run.
  bool KeptWhenClosed() const override { return true; }

  void ActionWhenOpenWindow(const ui::WindowArgs&) override {
    if (++count >= kOpeningsPerShop && GameConfig::Get().isPay) {
      count = 0;
      // Goes through the button's own handler, so the shop is built if need be and its showing is
      // reported just as after a player's click.
      eventShopBtn.Click();
    }
    QVInterface::PushEvent("ShowPage", kShowPage, -1);
    eventMultipleIcon.SetActive(DoublePoints());
    MyExtensionMethod::ResetCanvasSort(decoration_events::DecorationButton());
    eventPoint.SetText(month_event::Node()["point"].Int());
    if (GuidePage::isGuiding() && month_event::Node()["guide"].Int() == 0) decoration_events::CheckEventGuide(1);
    QVInterface::PushEvent("ShowEventPage", month_event::Node()["step"].Int(), -1);
    RefreshWindow();
    PlayOpening();
  }

  void ActionWhenCloseWindow() override {
    if (!GuidePage::isGuiding()) PopManager::Resume();
  }

  void RefreshWindow() override {
    // StartOrExtend makes the same comparison when the button is clicked; the two must agree, or
    // the label names another action than the click performs. At exactly endT the event counts as
    // over.
    const bool running = TimerManager::NowT() < month_event::Node()["endT"].Long();
    eventStartLabel.SetText(running ? "开始" : "活动续期");
    const Json shop = month_event::Node()["shop"];
    // The buttons do not exist until the shop is first built, and the size checks let this run
    // before that. BuildShop calls it again to apply the flags.
    if (kDailyRow < static_cast<int>(eventShopBuyBtn.size()))
      eventShopBuyBtn[kDailyRow].SetInteractable(shop[0].Bool());
    if (kCycleRow < static_cast<int>(eventShopBuyBtn.size()))
      eventShopBuyBtn[kCycleRow].SetInteractable(shop[1].Bool());
  }

  void RefreshTime() override {
    const int64_t left = month_event::Node()["endT"].Long() - TimerManager::NowT();
    // In whole seconds, `left >= 1` is the same as now < endT: one second before the end the timer
    // still shows, and at endT itself the text for the end takes its place.
    eventCountDown.SetText(left >= 1 ? TimerManager::RefreshTimer(left) : std::string("活动结束"));
  }

  /// Marks the redeemed rows and sets the bar at once; the number of them.
  int RefreshCollectCount() {
    MarkCollected();
    const int collected = month_event::CollectedCount();
    eventRedeemProgress.SetValue(Share(collected));
    return collected;
  }

  void RefreshRedeemList(bool checkReward) {
    // The rows and the bar are brought up to date before the gift is paid. `checkReward` is for
    // the call that follows a redemption; a mere redraw passes false.
    const int collected = RefreshCollectCount();
    if (checkReward) month_event::PayCollectionGift(collected);
  }

 private:
  void StartOrExtend() {
    if (TimerManager::NowT() < month_event::Node()["endT"].Long()) {
      if (closeBtn) closeBtn.Click();
      UIManager::ChangeArea(true);
    } else {
      // The extension window closes this page itself as it opens, so nothing is closed here.
      PopManager::PopWindowImmediate("MonthEventExtendPage_" + Step());
    }
  }

  void BindGifts(const Json& table) {
    // The bonus needs the third button, so with fewer than three none is bound.
    if (eventGiftBtn.size() < 3) return;
    // The first two buttons show what the gift holds; a click pays nothing. Payment comes from
    // PayCollectionGift once the count is reached.
    eventGiftBtn[0].OnClick([] { UIManager::ShowDetail(month_event::kFirstGift, false); });
    eventGiftBtn[1].OnClick([] { UIManager::ShowDetail(month_event::kSecondGift, false); });
    engine::Start(Root(), GameUtil::LoadPicture(eventGiftBtn[2].Find("icon"), SlotPicture(month_event::kBonusSlot)));
    const std::string caption = "收集所有装饰来得到" + table["FinishReward"].String() + "！";
    const engine::Button bonus = eventGiftBtn[2];
    eventGiftBtn[2].OnClick([this, bonus, caption] {
      MyExtensionMethod::ResetCanvasSort(bonus);
      CloseWindow();
      MapManager::ShowEventAllPreview(caption);
    });
  }

  /// The decorations in the order that the page shows them, those still to collect first: the rows that fill the
  /// list's view at once, the rest a few a frame while the page pops in.
  void BuildItems(const Json& redeem) {
    // Set to the table's full size at once, although the rows arrive over several frames, so that
    // Share is right before the last of them is built.
    itemCount = redeem.Size();
    const int bits = month_event::Node()["redeem"].Int();
    // Bit n of "redeem" stands for slot n. The bonus slot, 12, is left out of the test, here and
    // wherever rows are marked.
    const auto collected = [bits](int slot) { return slot < month_event::kBonusSlot && ((bits >> slot) & 1); };
    std::vector<int> order;
    // Two passes over the slots keep the table's order within each group. With four slots and bits
    // of 5, slots 0 and 2 are collected and the order is 1, 3, 0, 2.
    for (const bool later : {false, true}) {
      for (int slot = 0; slot < itemCount; ++slot) {
        if (collected(slot) == later) order.push_back(slot);
      }
    }
    // The callback also runs in later frames, after this method has returned, so it holds `redeem`
    // and `order` by value. `row` is a place in the list; `order` turns it into the slot that
    // picture, preview and bit go by.
    ui::BuildRowsInTurn(this, engine::ScrollView(Find("eventRedeemPanel")), itemCount, kItemsPerFrame,
                        [this, redeem, order](int row) {
                          const int slot = order[static_cast<size_t>(row)];
                          EventItem item;
                          item.root = eventItem.Spawn(eventRedeemPanel);
                          item.Init(redeem[slot], slot, Root());
                          eventItems.push_back(item);
                          // A decoration collected meanwhile goes to the end, as the rows built before it did.
                          const int redeemed = month_event::Node()["redeem"].Int();
                          if (slot < month_event::kBonusSlot && ((redeemed >> slot) & 1)) item.ItemCollected();
                        });
  }

  /// The shop, built the first time it opens.
  void BuildShop() {
    // The page's children serve as the mark that the shop is built; a second pass would spawn
    // another copy of the template.
    if (!eventShopPage.Children().empty()) return;
    engine::Template(Find("eventShopTemplate")).Spawn(eventShopPage);
    eventShopBuyBtn = eventShopPage.FindAll<engine::Button>("eventShopBuyBtn");
    engine::Button(eventShopPage.Find("eventShopCloseBtn")).OnClick([this] {
      UIManager::ChangePage(eventShopPage, false);
    });
    BindShop(decoration_events::MonthTable());
    RefreshWindow();
  }

  void BindShop(const Json& table) {
    const Json shop = table["Shop"];
    const std::vector<engine::Node> rows = eventShopPage.FindAll("eventShopRow");
    const GroupDatabase& catalogue = GameConfig::Database().groupDatabase;
    for (int r = 0; r < static_cast<int>(eventShopBuyBtn.size()); ++r) {
      const bool offered = r < shop.Size();
      if (r < static_cast<int>(rows.size())) rows[r].SetActive(offered);
      // A button beyond the end of the table has its row hidden and gets no handler: with four
      // goods, row 4 disappears.
      if (!offered) continue;
      // The row pictures the first reward alone, even if the table lists more for it.
      const Json reward = shop[r]["reward"][0];
      if (r < static_cast<int>(rows.size())) {
        if (catalogue.Has(reward["id"].Int())) {
          engine::Image(rows[r].Find("art")).SetSprite(catalogue.GetInfo(reward["id"].Int()).sprite);
        }
        engine::Label(rows[r].Find("count")).SetText(fmt::format("x{}", reward["count"].Int()));
        engine::Label(rows[r].Find("eventShopNote"))
            .SetText(r == kDailyRow   ? "每日限购1次"
                     : r == kCycleRow ? "本期限购1次"
                                      : "");
      }
      eventShopBuyBtn[r].SetText(fmt::format("￥{}", shop[r]["price"].Int()));
      const int id = shop[r]["id"].Int();
      eventShopBuyBtn[r].OnClick([this, id, r] {
        // The day is noted before the order starts, so that a delivery that arrives after the day
        // has changed does not sell out the new day's row.
        if (r == kDailyRow) month_event::AskDailyRow(TimerManager::NowT());
        engine::Start(Root(), VorskInterface::GenerateOrder(id));
      });
    }
  }

  /// Marks the redeemed rows built so far; those still to come are marked as they are built.
  void MarkCollected() {
    const int redeem = month_event::Node()["redeem"].Int();
    // Marking moves a row to the end, and going through all rows in the order they were built
    // makes repeats harmless: with B and D collected among A, B, C, D, the list is A, C, B, D
    // after the first pass and after any later one.
    for (const EventItem& item : eventItems) {
      if (item.index < month_event::kBonusSlot && ((redeem >> item.index) & 1)) item.ItemCollected();
    }
  }

  float Share(int collected) const {
    // An empty table gives 0 instead of a division by zero. Three of twelve give 0.25.
    return itemCount == 0 ? 0.f : static_cast<float>(collected) / static_cast<float>(itemCount);
  }

  /// The bar grows, the gifts rise one after another, the bar fills to the decorations collected and the badges of
  /// the gifts reached pop.
  void PlayOpening() {
    // The page is kept when closed, so it may open again while the last opening still plays; its
    // tweens and the sequence on the root are stopped before everything is put back to the start.
    engine::KillTweens(Root());
    for (const engine::Button& gift : eventGiftBtn) {
      engine::KillTweens(gift);
      gift.SetScale({1, 0});
      engine::KillTweens(gift.Find("badge"));
      gift.Find("badge").SetScale(0);
    }
    // RefreshCollectCount would set the bar to its final value at once; here it has to start at 0
    // and slide there later.
    MarkCollected();
    const int collected = month_event::CollectedCount();
    engine::KillTweens(eventRedeemProgress);
    eventRedeemProgress.SetValue(0);
    const float height = eventRedeemProgress.Size().y;
    eventRedeemProgress.SetSize({0, height});
    // The bar's width and its value are animated apart: this stretches the whole bar, while the
    // sequence below fills it. kOutBack carries the width a little past 500 before it settles.
    engine::TweenValue(eventRedeemProgress, 0, kBarWidth, 0.8f, [bar = eventRedeemProgress, height](float width) {
      bar.SetSize({width, height});
    }).Eased(engine::Ease::kOutBack);
    const int gifts = static_cast<int>(eventGiftBtn.size());
    for (int i = 0; i < gifts; ++i) {
      engine::ScaleTo(eventGiftBtn[i], 1, 0.2f).Eased(engine::Ease::kOutBack).Delayed(0.2f * static_cast<float>(i));
    }
    const engine::Slider bar = eventRedeemProgress;
    const float share = Share(collected);
    std::vector<engine::Node> reached;
    // kGiftsAt has three entries, hence the second limit. With 7 collected, the badges at 3 and 6
    // are reached and the one at 12 is not.
    for (int i = 0; i < gifts && i < 3; ++i) {
      if (collected >= kGiftsAt[i]) reached.push_back(eventGiftBtn[i].Find("badge"));
    }
    // With three gifts the last starts at 0.4 s and stands at 0.6 s, which is the wait here. The
    // bar then fills until 1.0 s, and the badges pop after another 0.1 s. A change to the gifts'
    // delay or duration needs the same change in the wait.
    engine::Sequence(Root())
        .Wait(0.2f * static_cast<float>(gifts))
        .Then(engine::SlideTo(bar, share, 0.4f))
        .Call([reached] {
          for (const engine::Node& badge : reached) {
            engine::ScaleTo(badge, 1, 0.1f).Eased(engine::Ease::kOutBack).Delayed(0.1f);
          }
        });
  }

  // These initializers run after the base has its root and before the constructor's body, which
  // relies on them. The shop's buttons cannot be found here, as their template is not spawned yet.
  engine::Button eventStartBtn = Find("eventStartBtn");
  engine::Label eventStartLabel = Find("eventStartLabel");
  engine::Label eventCountDown = Find("eventCountDown");
  engine::Label eventPoint = Find("eventPoint");
  engine::Image eventPointIcon = Find("eventPointIcon");
  engine::Image eventBanner = Find("eventBanner");
  engine::Slider eventRedeemProgress = Find("eventRedeemProgress");
  engine::Node eventRedeemPanel = engine::ScrollView(Find("eventRedeemPanel")).Content();
  engine::Template eventItem = Find("eventItem");
  std::vector<EventItem> eventItems;
  int itemCount = 0;
  std::vector<engine::Button> eventGiftBtn = Root().FindAll<engine::Button>("eventGiftBtn");
  engine::Node eventMultipleIcon = Find("eventMultipleIcon");
  engine::Button eventInstructionBtn = Find("eventInstructionBtn");
  engine::Node eventInstructionPage = Find("eventInstructionPage");
  engine::Button eventShopBtn = Find("eventShopBtn");
  engine::Node eventShopPage = Find("eventShopPage");
  /// Empty until the shop is first built.
  std::vector<engine::Button> eventShopBuyBtn;
  int count = 0;
};

SHELLBAY_WINDOW_NAMED(MonthEventPageWindow, "MonthEventPage_");

}  // namespace

void MonthEventPage::RefreshRedeemList(bool checkReward) {
  const std::string name = "MonthEventPage_" + Step();
  // The cast gives null both when no window is found and when it is of another type. Either way
  // one branch alone pays, so a redemption is not rewarded twice.
  if (auto* page = dynamic_cast<MonthEventPageWindow*>(UIManager::FindWindow(name))) {
    page->RefreshRedeemList(checkReward);
  } else if (checkReward) {
    month_event::PayCollectionGift(month_event::CollectedCount());
  }
}
