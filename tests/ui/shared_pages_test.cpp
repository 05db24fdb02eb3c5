// The windows that the whole game shares, and the two windows of special pieces.
#include <gtest/gtest.h>

#include <functional>

#include "collections/card_season/card_season_controller.h"
#include "core/config/game_config.h"
#include "core/databases/databases.h"
#include "core/rewards/add_reward.h"
#include "core/rewards/reward_ids.h"
#include "core/save/game_data.h"
#include "engine/scene/widgets.h"
#include "ui/base_window.h"
#include "ui/piece_pages/piece_pages.h"
#include "ui/pop_manager.h"
#include "ui/shared_pages/confirm_page.h"
#include "ui/shared_pages/received_page.h"
#include "ui/window_registry.h"
#include "ui_fixture.h"

namespace ui_test {
namespace {

// Opens the shared popup windows in a running game and checks what they show, what their buttons
// do and what one opening leaves behind for the next. The fixture starts a game before each test;
// a test then opens a window through PopManager with loosely typed arguments, lets time pass with
// harness.Wait, and reads or taps nodes by name. The reward window's close action is not among
// those arguments: it is set beforehand through a static call, so the tests must set it before
// they open the window.
class SharedPages : public UiTest {
 protected:
  void SetUp() override { StartGame(); }

  // Finds the window anew on each call, so it must be open at that moment: the result of
  // FindWindow is used without a check.
  engine::Node Part(std::string_view window, std::string_view name) {
    return UIManager::FindWindow(window)->Root().Find(name);
  }
  static const engine::Sprite& PieceSprite(int id) { return GameConfig::Database().groupDatabase.GetInfo(id).sprite; }
};

TEST_F(SharedPages, TheConfirmWindowShowsAPieceOnlyForAPieceAndForgetsAnEarlierAction) {
  struct Case {
    const char* what;
    // The type held here picks the case: a Chess shows the bubble, while a string or an empty any
    // hides it.
    std::any first;
    bool shown;
    bool drawn;
    float scale;
  };
  // The piece cases come first, so a bubble left showing by them would fail the two cases after
  // them.
  const Case cases[] = {
      {"a piece in a bubble", ui::ConfirmPage::Chess{true, 104}, true, true, 0.6f},
      {"a plain piece", ui::ConfirmPage::Chess{false, 104}, true, false, 0.85f},
      {"a title where the piece goes", std::string("提示"), false, false, 0},
      {"nothing", std::any(), false, false, 0},
  };
  // Counts runs of the action across all openings. The loop never taps the confirm button, so a
  // count of 1 after the tap at the end would mean that an action from an earlier opening was
  // kept.
  int confirmed = 0;
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    PopManager::PopWindowImmediate(
        "ConfirmPage", {each.first, std::string("确定吗？"), std::string("好"), engine::Action([&] { ++confirmed; })});
    harness.Wait(0.5);
    const engine::Image bubble = Part("ConfirmPage", "confirmBubble");
    EXPECT_EQ(bubble.Active(), each.shown);
    if (each.shown) {
      EXPECT_EQ(bubble.GetFlag("drawn"), each.drawn);
      const engine::Image icon = Part("ConfirmPage", "confirmIcon");
      EXPECT_FLOAT_EQ(icon.Scale().x, each.scale);
      EXPECT_EQ(icon.GetSprite(), PieceSprite(104));
    }
    UIManager::FindWindow("ConfirmPage")->CloseWindow();
  }
  // Opened without an action, confirming only closes.
  PopManager::PopWindowImmediate("ConfirmPage", {std::any(), std::string("再问一次"), std::string("好"), std::any()});
  harness.Wait(0.5);
  harness.Tap("confirmBtn");
  EXPECT_EQ(confirmed, 0);
  EXPECT_TRUE(Open().empty());
}

TEST_F(SharedPages, TheRewardWindowClosesOnlyAfterItsBannerAndHandsOnItsCloseAction) {
  const Json rewards =
      Json::Array({Json::Object({{"id", 101}, {"count", 2}}), Json::Object({{"id", 104}, {"count", 1}}),
                   Json::Object({{"id", 303}, {"count", 5}})});
  int second = 0;
  // The first close action sets the next one, for a reward window that follows; the next must survive.
  ui::ReceivedPage::SetCloseEvent([&] {
    // Runs while the first action is itself being run. A page that cleared its stored action after
    // the call, and not before it, would wipe this one, and `second` would stay 0.
    ui::ReceivedPage::SetCloseEvent([&] { ++second; });
    PopManager::PopWindowImmediate("ReceivedPage", {rewards, std::string("goumaichenggong")});
  });
  PopManager::PopWindowImmediate("ReceivedPage", {rewards, std::string("lingquchenggong")});
  harness.Wait(0.3);
  EXPECT_FALSE(engine::Button(Part("ReceivedPage", "closeBtn")).Interactable());
  harness.Wait(2);
  EXPECT_TRUE(engine::Button(Part("ReceivedPage", "closeBtn")).Interactable());
  const std::vector<engine::Node> slots = Part("ReceivedPage", "rewardPanel").Children();
  // At least one slot beyond the three rewards is needed, or the loop below would have no unused
  // slot to find hidden.
  ASSERT_GE(slots.size(), 4u);
  for (size_t i = 0; i < slots.size(); ++i) EXPECT_EQ(slots[i].Active(), i < 3) << "slot " << i;
  EXPECT_EQ(engine::Label(slots[2].Find("count")).GetString("text"), "x5");

  harness.Tap("closeBtn");
  // Long enough for the follow-up window's own banner, during which its close button can't be
  // tapped.
  harness.Wait(2);
  EXPECT_EQ(Open(), std::vector<std::string>{"ReceivedPage"}) << "the follow-up window";
  EXPECT_EQ(second, 0);
  harness.Tap("closeBtn");
  EXPECT_EQ(second, 1);
  // No action is set for this opening, so a leftover one would raise `second` to 2.
  PopManager::PopWindowImmediate("ReceivedPage", {rewards, std::string("lingquchenggong")});
  harness.Wait(2);
  harness.Tap("closeBtn");
  EXPECT_EQ(second, 1) << "an action runs once";
}

TEST_F(SharedPages, ARewardWindowWithNothingToShowIsNotShownAndHandsOnItsCloseAction) {
  ASSERT_FALSE(CardSeasonController::CheckLoad()) << "the packs below are given outside a card season";
  const auto entry = [](int id, int count) { return Json::Object({{"id", id}, {"count", count}}); };
  struct Case {
    const char* what;
    std::function<void()> open;
    int slotsShown;  ///< 0: no window.
  };
  const Case cases[] = {
      {"a grant of packs only, outside a season",
       [&] {
         GameData::AddReward(Json::Array({entry(7203, 1), entry(7204, 2)}), GameData::kClaimedBanner, 3);
       },
       0},
      {"a grant of packs and coins",
       [&] {
         GameData::AddReward(Json::Array({entry(7203, 1), entry(RewardId::kCoin, 50)}), GameData::kClaimedBanner, 3);
       },
       1},
      {"an empty list",
       [] {
         PopManager::PopWindowImmediate("ReceivedPage", {Json::Array(), std::string("x")});
       },
       0},
      {"no pictures",
       [] {
         PopManager::PopWindowImmediate("ReceivedPage", {std::any(), std::string(GameData::kClaimedBanner),
                                                         std::vector<engine::Sprite>(), std::vector<int>()});
       },
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    int closed = 0;
    // Set before the opening, since a list with nothing to show has no later tap on a close button
    // that could run it.
    ui::ReceivedPage::SetCloseEvent([&] { ++closed; });
    c.open();
    harness.Wait(2);
    if (c.slotsShown == 0) {
      EXPECT_TRUE(Open().empty());
      EXPECT_EQ(closed, 1) << "what waited on its close goes on";
      continue;
    }
    ASSERT_EQ(Open(), std::vector<std::string>{"ReceivedPage"});
    int active = 0;
    // For packs and coins this gives 1: the pack entry is dropped and the coins keep their slot.
    for (const engine::Node& slot : Part("ReceivedPage", "rewardPanel").Children()) active += slot.Active() ? 1 : 0;
    EXPECT_EQ(active, c.slotsShown);
    harness.Tap("closeBtn");
    EXPECT_EQ(closed, 1);
  }
  // Through the queue: the next window opens.
  PopManager::PopWindow("ReceivedPage", {Json::Array(), std::string(GameData::kClaimedBanner)});
  // Queued behind a reward window that never shows; if that one kept its place in the queue, this
  // one would not open.
  PopManager::PopWindow("UserWindow");
  harness.Wait(2);
  EXPECT_EQ(Open(), std::vector<std::string>{"UserWindow"});
  EXPECT_EQ(PopManager::CurrentWindow(), "UserWindow");
}

TEST_F(SharedPages, TheNoticeShowsTheBackendsTextAsItStandsAndIsMarkedReadOnce) {
  // The switches come from the backend at the login.
  harness.Stop();
  // Given while the game is stopped, so that the login of the next start receives it.
  harness.Server(Json::Object({{"switches", Json::Object({{"noticeTitle", "<color=#ff0000>岛民们</color>"},
                                                          {"noticeContent", "<size=90>大字</size>"}})}}));
  ASSERT_TRUE(harness.Start());
  PopManager::PopWindow("NoticePage");
  harness.Wait(0.5);
  EXPECT_TRUE(Shows("<color=#ff0000>岛民们</color>"));
  EXPECT_TRUE(Shows("<size=90>大字</size>"));
  EXPECT_TRUE(GameData::PlayerData()["Notice"].Bool());
}

TEST(PieceChances, EachProductShowsItsOwnShareOfTheRunningSums) {
  using Chances = std::vector<int>;
  // A share is a running sum less the one before it: 30, then 70 - 30 = 40, then 100 - 70 = 30.
  EXPECT_EQ(ui::ProbabilityPage::OwnChances({30, 70, 100}), (Chances{30, 40, 30}));
  // A sum equal to the one before gives 0 and keeps its place, so the shares still line up with
  // the products.
  EXPECT_EQ(ui::ProbabilityPage::OwnChances({25, 25, 100}), (Chances{25, 0, 75}));
  EXPECT_EQ(ui::ProbabilityPage::OwnChances({60}), Chances{60});
  EXPECT_TRUE(ui::ProbabilityPage::OwnChances({}).empty());
}

TEST_F(SharedPages, TheSelectionWindowOffersTheChestsPiecesAndForgetsAChoiceWhenOpenedAgain) {
  constexpr int kChest = 3100;
  // Not in ascending order, so the comparison below also shows that the chest's own order is kept.
  const std::vector<int> offered{104, 404, 202};
  ItemDatabase::BoxInfo box;
  for (const int id : offered) box.products.push_back({id, 0});
  // The chest's id leads to its record: 3100 / 100 = 31 picks the database, and the chest is its
  // first item. This must be written before Options reads it.
  GameConfig::Database().groupDatabase.itemsDatabases[kChest / 100].items[0].boxInfo = box;
  const std::vector<int> options = ui::SelectPage::Options(kChest);
  ASSERT_EQ(options, offered);
  // The second round repeats the first after a choice was made and the window closed unconfirmed;
  // a remembered choice would fail the checks that come before the tap.
  for (int round = 0; round < 2; ++round) {
    PopManager::PopWindowImmediate("SelectPage", {kChest});
    harness.Wait(0.5);
    const std::vector<engine::Node> choices = UIManager::FindWindow("SelectPage")->Root().FindAll("selectChoice");
    ASSERT_EQ(choices.size(), 3u);
    for (size_t i = 0; i < choices.size(); ++i) {
      EXPECT_EQ(engine::Image(choices[i].Find("icon")).GetSprite(), PieceSprite(options[i]));
      EXPECT_FALSE(engine::Toggle(choices[i]).IsOn());
    }
    EXPECT_FALSE(Part("SelectPage", "selectConfirmBtn").Active()) << "nothing is chosen yet";
    // The number after # counts from zero among nodes of the same name, so this taps choices[1].
    harness.Tap("selectChoice#1");
    EXPECT_TRUE(engine::Toggle(choices[1]).IsOn());
    EXPECT_TRUE(Part("SelectPage", "selectConfirmBtn").Active());
    UIManager::FindWindow("SelectPage")->CloseWindow();
  }
  // The saved offers of the other selection chests.
  GameData::ChessBoard().Ensure("SelectChest").Set("6200", Json::Array({101, 202}));
  // These offers come from the save, under the chest's id written as a string, and not from a box
  // in the config.
  EXPECT_EQ(ui::SelectPage::Options(6200), (std::vector<int>{101, 202}));
}

}  // namespace
}  // namespace ui_test
