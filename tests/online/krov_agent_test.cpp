// The channel SDK's answers come on a thread of the SDK's own and reach the game on its thread at the next frame,
// one slot deep; payments and role reports carry what the SDK expects.
#include "online/sdk/krov_agent.h"

#include <gtest/gtest.h>

#include <thread>

#include "engine/base/run_state.h"
#include "engine/motion/clock.h"
#include "engine/platform/channel_sdk.h"
#include "engine/platform/host.h"

namespace online_test {
namespace {

/// Answers each call from a thread of its own, as the real SDK does, and keeps what it was given.
class ThreadedSdk final : public engine::ChannelSdk {
 public:
  // Pairs of code and text, all delivered in order within a single Login call.
  std::vector<std::pair<int, std::string>> loginAnswers;
  int payCode = 0;
  engine::SdkOrder lastOrder;
  engine::SdkRole lastRole;
  std::vector<std::string> reportedKeys;

  // The join makes the test repeatable: the listener has run on the other thread for every answer
  // before Login returns, so what is still unheard then is waiting for a frame.
  void Login(TextListener listener) override {
    std::thread([this, listener] {
      for (const auto& [code, text] : loginAnswers) listener(code, text);
    }).join();
  }
  // Order and role are copied before the thread starts, as the references are only sure to last
  // for the call.
  void Pay(const engine::SdkOrder& order, const engine::SdkRole& role, CodeListener listener) override {
    lastOrder = order;
    lastRole = role;
    std::thread([this, listener] { listener(payCode); }).join();
  }
  void SetLogoutListener(TextListener) override {}
  // Pay writes lastRole too, so a check on it sees whichever of the two calls came last.
  void SetGameRoleInfo(const engine::SdkRole& role, const std::string& key) override {
    lastRole = role;
    reportedKeys.push_back(key);
  }
  void AgreePrivacy(CodeListener listener) override { listener(0); }
  bool GetRealNameResult() override { return true; }
  void PlayVideo() override {}
  std::string GetPackageName() override { return "shellbay"; }
};

class KrovAgent : public testing::Test {
 protected:
  void SetUp() override {
    engine::InitGraphics(engine::Display::kHeadless);
    engine::SetChannelSdk(sdk);
  }
  void TearDown() override {
    engine::SetChannelSdk(nullptr);
    engine::ResetRunState();
  }
  // The fixture keeps its own share of the SDK, so a test can set answers and read records while
  // the engine uses the same object.
  std::shared_ptr<ThreadedSdk> sdk = std::make_shared<ThreadedSdk>();
};

TEST_F(KrovAgent, ALoginAnswerReachesTheGameOnItsOwnThreadAtTheNextFrame) {
  struct Case {
    int code;
    bool success;
  };
  for (const Case c : {Case{0, true}, Case{3, false}}) {
    sdk->loginAnswers = {{c.code, R"({"token":"t","userId":"u"})"}};
    std::vector<std::pair<bool, std::string>> heard;
    std::thread::id thread;
    // The callback writes to locals of this loop pass by reference, so the frame that runs it has
    // to come before the pass ends.
    KROVAgent::Login([&](bool success, const std::string& text) {
      heard.emplace_back(success, text);
      thread = std::this_thread::get_id();
    });
    // The SDK's thread has already finished here, so an empty list means the answer was stored and
    // not passed straight on.
    EXPECT_TRUE(heard.empty()) << "nothing runs on the SDK's thread";
    engine::AdvanceFrame();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].first, c.success);
    EXPECT_EQ(heard[0].second, R"({"token":"t","userId":"u"})");
    EXPECT_EQ(thread, std::this_thread::get_id());
  }
}

TEST_F(KrovAgent, TwoAnswersBeforeAFrameLeaveOnlyTheLater) {
  sdk->loginAnswers = {{0, "first"}, {0, "second"}};
  std::vector<std::string> heard;
  KROVAgent::Login([&](bool, const std::string& text) { heard.push_back(text); });
  engine::AdvanceFrame();
  // The second frame would bring out "first" if answers were queued, or "second" again if the slot
  // were not emptied once read.
  engine::AdvanceFrame();
  EXPECT_EQ(heard, std::vector<std::string>{"second"});
}

TEST_F(KrovAgent, APaymentCarriesTheOrderAndTheLastRoleAndAnswersWithTheCode) {
  KROVAgent::SetRoleInfo({{"id", "10001"}, {"name", "player"}, {"server", "0"}, {"level", "7"}, {"vip", "0"}},
                         "levelup");
  EXPECT_EQ(sdk->reportedKeys, std::vector<std::string>{"levelup"});
  EXPECT_EQ(sdk->lastRole.roleLevel, "7");
  // The key decides what happens to the role: "levelup" is passed to the SDK at once, while "pay"
  // only replaces the role that the next payment takes along.
  KROVAgent::SetRoleInfo({{"id", "10001"}, {"name", "player"}, {"server", "0"}, {"level", "8"}, {"vip", "0"}}, "pay");
  EXPECT_EQ(sdk->reportedKeys.size(), 1u) << "a role kept for payments is not reported";

  // Any code but 0 would do for a failed payment; this one also shows that the sign survives in
  // the text handed to the callback.
  sdk->payCode = -1;
  std::vector<std::pair<bool, std::string>> heard;
  KROVAgent::Pay(
      Json::Object(
          {{"product_id", "117"}, {"product_name", "117"}, {"count", 1}, {"price", 6}, {"prefixed_order_id", "a1b2"}}),
      [&](bool success, const std::string& text) { heard.emplace_back(success, text); });
  engine::AdvanceFrame();
  EXPECT_EQ(sdk->lastOrder.goodsId, "117");
  // The price goes in as the integer 6 and reaches the SDK as a floating-point amount, with a
  // count of 1.
  EXPECT_EQ(sdk->lastOrder.amount, 6.0);
  EXPECT_EQ(sdk->lastOrder.cpOrderId, "a1b2");
  // The SDK was last told level 7 by the report, so level 8 can only have come with the payment
  // itself.
  EXPECT_EQ(sdk->lastRole.roleLevel, "8");
  EXPECT_EQ(sdk->lastRole.serverName, "0");
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0], std::make_pair(false, std::string("-1")));
}

}  // namespace
}  // namespace online_test
