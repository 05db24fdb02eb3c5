// The piggy bank's purchases, breaks and periods, as gems in the save.
#include "online/shop/piggy_bank.h"

#include <gtest/gtest.h>

#include "core/clock/timer_manager.h"
#include "core/save/game_data.h"
#include "engine/json/json.h"
#include "online/shop/pack_goods.h"
#include "online/shop/piggy_bank_extension.h"
#include "support/harness.h"
#include "ui/pop_manager.h"
#include "ui/window_registry.h"

namespace {

using engine::Json;

// The tests write a bank straight into the save, drive it through purchases, drops, breaks and new
// periods, and compare gems before and after. That makes each expected number a difference,
// independent of what a new save holds.
class PiggyBank : public ::testing::Test {
 protected:
  void SetUp() override {
    harness.NewSave();
    ASSERT_TRUE(harness.Start());
    harness.Frames(60);
    harness.TakeErrors();
  }

  /// A bank of tier 0 (milestones 300 and 600) in a running period.
  Json Bank(int coin, int receive = 0) {
    // The flags follow from the receive count: 0 is an unbought bank, 1 has had its first
    // milestone paid and 2 both. The end lies an hour ahead, so the period does not run out during
    // a test.
    Json bank = Json::Object({{"step", 0},
                              {"coin", coin},
                              {"endT", TimerManager::NowT() + 3600},
                              {"receive", receive},
                              {"unlock", receive > 0},
                              {"buy", receive > 0},
                              {"popUp", 1},
                              {"tip", true}});
    GameData::PlayerData().Set("PiggyBank", bank);
    // The entry is read back from the save because the tests go on reading and changing it there.
    return GameData::PlayerData()["PiggyBank"];
  }

  int Gems() { return GameData::PlayerData()["Gem"].Int(); }

  void ClearPage() {
    // The queue is cleared before the window is closed; a page still waiting could otherwise come
    // up again once the shown one goes.
    PopManager::RemovePopWindow("PiggyBankPage");
    harness.Wait(1);
    UIManager::CloseIfOpen("PiggyBankPage");
    harness.Wait(1);
  }

  /// How often the page waits in the queue or is on show from it.
  int PageQueued() {
    // The comparison yields 0 or 1, so a page on show counts the same as one that waits.
    int count = PopManager::CurrentWindow() == "PiggyBankPage";
    for (const std::string& name : PopManager::PendingWindows()) count += name == "PiggyBankPage";
    return count;
  }

  test::Harness harness;
};

TEST_F(PiggyBank, EachPurchasePaysWhatTheBankOffered) {
  struct Case {
    const char* name;
    int coin;
    int receive;
    int tierBought;
    int gems;
  };
  // In a running bank 450 coins lie between 300 and 600 and pay the lower milestone, while 600 pay
  // the upper. In the late cases the coins no longer count: tier 2 pays 1000 and tier 1 pays 600,
  // although the bank in the save is of tier 0.
  const Case cases[] = {
      {"bought between the milestones", 450, 0, 0, 300},
      {"bought full", 600, 0, 0, 600},
      // Late deliveries: the period rolled over, or the bank broke; the first milestone of the tier bought.
      {"delivered after the period rolled over", 0, 0, 2, 1000},
      {"delivered after the bank broke", 600, 2, 1, 600},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case writes its own bank before the gems are read, so nothing carries over from the
    // purchase before it.
    Bank(c.coin, c.receive);
    const int before = Gems();
    GameData::BuyBankPack(c.tierBought);
    EXPECT_EQ(Gems() - before, c.gems);
  }
}

TEST_F(PiggyBank, TheBreakPaysTheRestOnce) {
  const Json bank = Bank(450);
  const int before = Gems();
  GameData::BuyBankPack(0);
  // 450 + 500 would be 950 but stops at 600. The purchase has paid 300, the first break pays the
  // other 300, and the second break must add nothing to the total of 600.
  GameData::ChangeBankProgress(500);
  EXPECT_EQ(bank["coin"].Int(), 600) << "clamped at the second milestone";
  GameData::UpdatePiggyStep();
  GameData::UpdatePiggyStep();
  EXPECT_EQ(Gems() - before, 600);
  EXPECT_FALSE(PiggyBankExtension::CheckAddPigBankCollect());
}

TEST_F(PiggyBank, DropsShowThePageWhenTheyReachAMilestoneAndEveryTenthWhileFull) {
  PiggyBankExtension::CheckRefreshData();
  const Json bank = Bank(290);
  // 290 + 5 = 295 stays below the milestone of 300; the next drop of 10 crosses it at 305.
  GameData::ChangeBankProgress(5);
  EXPECT_EQ(PageQueued(), 0);
  GameData::ChangeBankProgress(10);
  EXPECT_EQ(PageQueued(), 1) << "the first milestone is reached";
  GameData::ChangeBankProgress(10);
  EXPECT_EQ(PageQueued(), 1) << "but only once";
  // The queue holds a window once; each phase below starts from an empty one.
  ClearPage();
  GameData::ChangeBankProgress(1000);
  EXPECT_EQ(bank["coin"].Int(), 600);
  EXPECT_EQ(PageQueued(), 1) << "and again when it is full";
  ClearPage();
  // The drop that filled the bank is not one of the ten: counting starts with the first drop into
  // a bank already full.
  for (int drop = 1; drop <= 9; ++drop) GameData::ChangeBankProgress(1);
  EXPECT_EQ(PageQueued(), 0);
  GameData::ChangeBankProgress(1);
  EXPECT_EQ(PageQueued(), 1) << "the tenth drop into a full bank shows it once more";
  EXPECT_EQ(bank["coin"].Int(), 600);
}

TEST_F(PiggyBank, ABoughtFullBankBreaksOnThePageAndPaysWhenThePigHasBurst) {
  // A receive count of 1 means the first 300 are paid, so the break owes 600 - 300 = 300.
  Bank(600, 1);
  UIManager::OpenWindow("PiggyBankPage");
  harness.Wait(2);
  const int before = Gems();
  harness.Tap("PiggyBankPage/breakBtn");
  EXPECT_EQ(Gems(), before) << "the pig bursts first";
  harness.Wait(2);
  EXPECT_EQ(Gems() - before, 300) << "the rest above the first milestone";
  EXPECT_FALSE(UIManager::IsWindowOpen("PiggyBankPage"));
  EXPECT_EQ(GameData::PlayerData()["PiggyBank"]["receive"].Int(), 2);
}

TEST_F(PiggyBank, ANewPeriodPaysOutABoughtFullBankAndRaisesTheTierUpToTheLast) {
  Json bank = Bank(450);
  GameData::BuyBankPack(0);
  bank.Set("coin", 600);
  // An end one second in the past makes the next refresh roll the period over. The gems are read
  // only after the purchase has paid its 300, so the difference holds just the rest.
  bank.Set("endT", TimerManager::NowT() - 1);
  const int before = Gems();
  EXPECT_TRUE(PiggyBankExtension::CheckRefreshData());
  EXPECT_EQ(Gems() - before, 300) << "the rest of the full bank";
  // Fetched again so that the checks read the entry of the new period.
  bank = GameData::PlayerData()["PiggyBank"];
  EXPECT_EQ(bank["step"].Int(), 1);
  EXPECT_EQ(bank["coin"].Int(), 0);
  // Starting from tier 1, four bought periods would lead to 5, but the tier goes 2, 3 and then
  // stays at 3. No coins are added, so a bought bank moves up without being full.
  for (int period = 0; period < 4; ++period) {
    bank.Set("buy", true);
    bank.Set("endT", TimerManager::NowT() - 1);
    PiggyBankExtension::CheckRefreshData();
  }
  EXPECT_EQ(bank["step"].Int(), 3);
}

}  // namespace
