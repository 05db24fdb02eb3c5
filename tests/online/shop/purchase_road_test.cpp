// A paid order reaches the save exactly once, whatever the payment, the acknowledgement and the game do meanwhile.
#include <gtest/gtest.h>

#include <string>

#include "core/clock/timer_manager.h"
#include "core/goods/goods_catalogue.h"
#include "core/save/game_data.h"
#include "engine/json/json.h"
#include "engine/motion/clock.h"
#include "engine/motion/routine.h"
#include "online/shop/paid_orders.h"
#include "online/shop/pay_compensation.h"
#include "online/shop/vorsk_interface.h"
#include "support/harness.h"
#include "ui/window_registry.h"

namespace {

using engine::Json;

/// Goods of the test's own, which count their deliveries in the save.
constexpr int kTestGoods = 9901;
constexpr int kTestPrice = 12;

class PurchaseRoad : public ::testing::Test {
 protected:
  void SetUp() override {
    // The backend prices orders from its own catalogue, so it sells the test's goods too.
    harness.Server(Json::Object({{"goods", Json::Object({{std::to_string(kTestGoods), kTestPrice}})}}));
    harness.NewSave();
    Enter();
  }

  /// Starts the game and puts the test's goods on sale, which every run needs again.
  void Enter() {
    ASSERT_TRUE(harness.Start());
    harness.Frames(4 * 60);
    harness.TakeErrors();
    if (GameConfig::FindGoods(kTestGoods)) return;
    GameConfig::AddGoods(kTestGoods, {kTestPrice, [] {
                                        GameData::PlayerData().Add("TestGrants", 1);
                                        GameData::SavePlayer();
                                      }});
  }

  void Restart() {
    harness.Stop();
    Enter();
  }

  /// The pass that a start runs came before the test's goods were on sale (and skipped them); this is the pass of
  /// a later calendar.
  void Compensate() {
    engine::Start(TimerManager::Scope(), QVInterface::CreatePayCompensation());
    harness.Wait(3);
  }

  void Buy() { engine::Start(TimerManager::Scope(), VorskInterface::GenerateOrder(kTestGoods)); }

  int Grants() { return harness.Get("player")["TestGrants"].Int(); }
  bool NothingNoted() { return harness.Get("player")[PaidOrders::kSaveKey].Empty(); }

  /// How many requests since the last call had a path that holds `part`.
  int Sent(const std::string& part) {
    int count = 0;
    for (const Json& request : harness.Requests().Items()) {
      count += request["path"].String().find(part) != std::string::npos;
    }
    return count;
  }

  test::Harness harness;
};

TEST_F(PurchaseRoad, AnAcceptedPaymentIsDeliveredOnceAndAcknowledged) {
  harness.Server(Json::Object({{"pay", "accept"}}));
  harness.Requests();
  Buy();
  harness.Wait(5);
  EXPECT_EQ(Grants(), 1);
  const Json requests = harness.Requests();
  int orders = 0, acks = 0, uploads = 0;
  for (const Json& request : requests.Items()) {
    const std::string path = request["path"].String();
    orders += path.ends_with("/order");
    acks += path.find("savePayNotfiyPush") != std::string::npos;
    uploads += path.find("uploadFile") != std::string::npos || path.find("cloud") != std::string::npos;
    // The backend answers only the order's own member, so every step of the road carries the login.
    if (path.find("third/vorske/") != std::string::npos && path.find("log/record") == std::string::npos) {
      EXPECT_TRUE(request["authorised"].Bool()) << path;
    }
  }
  EXPECT_EQ(orders, 1);
  EXPECT_EQ(acks, 1);
  EXPECT_FALSE(LoadingPage::IsLoadingShown());
  harness.Wait(30);
  EXPECT_EQ(Grants(), 1) << "no later poll delivers it again";

  Restart();
  Compensate();
  EXPECT_EQ(Grants(), 1);
  EXPECT_TRUE(NothingNoted()) << "an acknowledged order is forgotten";
}

// Each row breaks the road at one step; whatever breaks, the order ends up in the save once.
struct Break {
  const char* name;
  Json faults;      ///< Steered while the purchase runs.
  bool killDuring;  ///< The game is stopped a second after the tap.
  int afterFirstRun;
};

TEST_F(PurchaseRoad, EachBrokenStepStillDeliversTheOrderExactlyOnce) {
  const Break breaks[] = {
      {"the acknowledgement is lost", Json::Array({Json::Object({{"path", "savePayNotfiyPush"}, {"drop", true}})}),
       false, 1},
      {"the acknowledgement is refused", Json::Array({Json::Object({{"path", "savePayNotfiyPush"}, {"status", 500}})}),
       false, 1},
      {"paid after the last poll", Json::Array({Json::Object({{"path", "payNotify"}, {"code", 500}})}), false, 0},
      {"the game is killed while it polls", Json::Array({Json::Object({{"path", "payNotify"}, {"code", 500}})}), true,
       0},
  };
  for (const Break& broken : breaks) {
    SCOPED_TRACE(broken.name);
    harness.Stop();
    harness.NewSave();
    Enter();
    harness.Server(Json::Object({{"pay", "accept"}, {"faults", broken.faults}}));
    Buy();
    if (broken.killDuring) {
      harness.Wait(3);
      harness.Stop();
      Enter();
    } else {
      harness.Wait(40);
    }
    EXPECT_EQ(Grants(), broken.afterFirstRun);
    harness.Server(Json::Object({{"faults", Json::Array()}}));
    // Two more starts: the first delivers or acknowledges what is left, the second must find nothing to do.
    Restart();
    Compensate();
    EXPECT_EQ(Grants(), 1);
    Restart();
    Compensate();
    EXPECT_EQ(Grants(), 1);
    EXPECT_TRUE(NothingNoted());
  }
}

TEST_F(PurchaseRoad, APassOverUndeliveredOrdersThatMeetsThePollGrantsNothingMore) {
  // The acknowledgements are lost, so every pass finds the order still listed.
  harness.Server(Json::Object(
      {{"pay", "accept"}, {"faults", Json::Array({Json::Object({{"path", "savePayNotfiyPush"}, {"drop", true}})})}}));
  Buy();
  harness.Wait(4);
  ASSERT_EQ(Grants(), 1);
  engine::Start(TimerManager::Scope(), QVInterface::CreatePayCompensation());
  engine::Start(TimerManager::Scope(), QVInterface::CreatePayCompensation());
  harness.Wait(8);
  EXPECT_EQ(Grants(), 1);
}

TEST_F(PurchaseRoad, UnreadableOrdersAreSkippedAndTheOthersDelivered) {
  // 99999 is no goods of the game: it stays undelivered and unacknowledged, and does not stop the next one.
  harness.Server(Json::Object({{"unpushed", Json::Array({99999, kTestGoods})}}));
  harness.Requests();
  engine::Start(TimerManager::Scope(), QVInterface::CreatePayCompensation());
  harness.Wait(3);
  EXPECT_EQ(Grants(), 1);
  const Json requests = harness.Requests();
  int acks = 0, mail = 0;
  for (const Json& request : requests.Items()) {
    const std::string path = request["path"].String();
    acks += path.find("savePayNotfiyPush") != std::string::npos;
    mail += path.find("mail") != std::string::npos;
  }
  EXPECT_EQ(acks, 1);
  EXPECT_GE(mail, 1) << "the mail count follows every pass";
}

TEST_F(PurchaseRoad, ACancelledPaymentGrantsNothingAndLeavesTheGamePlayable) {
  harness.Server(Json::Object({{"pay", "cancel"}}));
  Buy();
  harness.Wait(40);
  EXPECT_EQ(Grants(), 0);
  EXPECT_FALSE(LoadingPage::IsLoadingShown());
  EXPECT_FALSE(harness.Screen()["blocked"].Bool());
  Restart();
  Compensate();
  EXPECT_EQ(Grants(), 0) << "nor later";
}

TEST_F(PurchaseRoad, TheStepsAfterTheOrderCarryTheLoginButARefusalOfItRestartsNothing) {
  // These are unauthorised calls: the token goes along for the backend, and a refusal of it is
  // still only an answer that delivers nothing (no restart, no error record).
  harness.Server(Json::Object({{"pay", "accept"},
                               {"faults", Json::Array({Json::Object({{"path", "payNotify"}, {"code", 401}}),
                                                       Json::Object({{"path", "order/unpushed"}, {"code", 401}})})}}));
  harness.Requests();
  Buy();
  harness.Wait(3);
  Compensate();
  EXPECT_EQ(Grants(), 0);
  EXPECT_EQ(engine::TimeScale(), 1) << "the game runs on";
  const Json requests = harness.Requests();
  int polls = 0;
  for (const Json& request : requests.Items()) {
    const std::string path = request["path"].String();
    if (path.find("payNotify") != std::string::npos || path.find("order/unpushed") != std::string::npos) {
      ++polls;
      EXPECT_TRUE(request["authorised"].Bool()) << path;
    }
    if (path.ends_with("/log/record")) {
      EXPECT_NE(request["body"]["type"].String(), "上传接口报错") << path;
    }
  }
  EXPECT_GE(polls, 3);
  harness.Server(Json::Object({{"faults", Json::Array()}}));
  harness.Wait(25);
  EXPECT_EQ(Grants(), 1) << "the order was paid all along";
}

TEST_F(PurchaseRoad, AnOrderThatFailsTakesTheOverlayDown) {
  const Json faults[] = {
      Json::Object({{"path", "/order"}, {"status", 502}}), Json::Object({{"path", "/order"}, {"drop", true}}),
      Json::Object({{"path", "/order"}, {"body", "not json"}}), Json::Object({{"path", "/order"}, {"code", 1001}})};
  for (const Json& fault : faults) {
    SCOPED_TRACE(fault.Dump());
    harness.Server(Json::Object({{"faults", Json::Array({fault})}}));
    Buy();
    harness.Wait(2);
    EXPECT_FALSE(LoadingPage::IsLoadingShown());
    EXPECT_EQ(Grants(), 0);
    harness.TakeErrors();
  }
}

}  // namespace
