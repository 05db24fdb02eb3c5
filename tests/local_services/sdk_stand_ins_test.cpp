#include "local_services/sdk_stand_ins.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>

#include "backend_fixture.h"
#include "engine/motion/clock.h"

namespace local_services::testing {
namespace {

/// One answer of the channel SDK, and the thread it came on.
struct Answer {
  std::mutex mutex;
  std::atomic<bool> came = false;
  // Starts at a value that no case expects, so an answer that never came cannot pass for 0, the
  // code of success.
  int code = -99;
  std::string text;
  std::thread::id thread;

  void Take(int given, const std::string& said = {}) {
    {
      const std::lock_guard lock(mutex);
      code = given;
      text = said;
      thread = std::this_thread::get_id();
    }
    // Set last, after the other fields are written: whoever sees it true may read code, text and
    // thread without the lock. Setting it earlier would let the test read a half-written answer.
    came = true;
  }
  // False when no answer came in time, so callers assert on it before they read the fields.
  bool Wait() {
    return PumpUntil([this] { return came.load(); }, 5000);
  }
};

class StandInTest : public BackendTest {
 protected:
  /// A fresh order at the backend for the logged-in guest.
  std::string Order(const std::string& token) {
    return Call("POST", "order", R"({"channelCode": "vorske", "goodCode": 117, "payType": 0, "totalPrice": 12})", token)
        .Data()["orderId"]
        .String();
  }
  // An unpaid order's notification is an empty object, so having "content" is the sign of payment.
  bool Paid(const std::string& id, const std::string& token) {
    return Call("GET", "third/vorske/payNotify/" + id, "", token).Data().Has("content");
  }
};

TEST_F(StandInTest, TheChannelSdkAnswersFromItsOwnThreadAndPaysAsThePlatformSays) {
  std::function<void(bool)> sheetAnswer;
  engine::SdkOrder shown;
  // Keeps the order and the answer function and returns at once, which leaves the payment open
  // until the test calls sheetAnswer.
  Sheets sheets{.pay = [&](const engine::SdkOrder& order, std::function<void(bool)> done) {
    shown = order;
    sheetAnswer = std::move(done);
  }};
  const auto sdk = MakeChannelSdkStandIn(services->Address().http, services->Address().guestSecret, sheets);

  Answer login;
  sdk->Login([&](int code, const std::string& json) { login.Take(code, json); });
  ASSERT_TRUE(login.Wait());
  EXPECT_EQ(login.code, 0);
  EXPECT_NE(login.thread, std::this_thread::get_id()) << "never on the game's thread";
  const engine::Json account = engine::Json::Parse(login.text);
  EXPECT_EQ(account["userId"], Guest()["userId"]) << "the stable guest";
  const std::string token = LogIn().token;

  struct Case {
    const char* answer;
    bool confirmOnSheet;
    int code;
    bool paid;
  };
  // "accept" and "cancel" are settled without the sheet, so confirmOnSheet counts only for "ask".
  // Declining on the sheet gives the same code as a cancel by the platform.
  const Case cases[] = {
      {"accept", false, 0, true},
      {"cancel", false, kSdkCancelled, false},
      {"ask", true, 0, true},
      {"ask", false, kSdkCancelled, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.answer) + (c.confirmOnSheet ? " confirmed" : ""));
    services->Steer(engine::Json::Object({{"pay", c.answer}}));
    const std::string id = Order(token);
    // Cleared for each case, or the wait below would end at once on the previous order's sheet.
    sheetAnswer = nullptr;
    Answer paid;
    sdk->Pay({.goodsId = "117", .goodsName = "117", .amount = 12, .cpOrderId = id}, {},
             [&](int code) { paid.Take(code); });
    if (std::string(c.answer) == "ask") {
      // The condition advances a frame each time it is tried, because the sheet appears only when
      // a frame runs; waiting alone would never show it.
      ASSERT_TRUE(PumpUntil([&] {
        engine::AdvanceFrame();
        return sheetAnswer != nullptr;
      })) << "the sheet shows on the game's thread, at a frame";
      EXPECT_EQ(shown.cpOrderId, id);
      EXPECT_FALSE(paid.came) << "nothing is decided before the player";
      sheetAnswer(c.confirmOnSheet);
    }
    ASSERT_TRUE(paid.Wait());
    EXPECT_EQ(paid.code, c.code);
    // Asks the backend too, so that the SDK's code and the order's real state have to agree.
    EXPECT_EQ(Paid(id, token), c.paid);
  }
}

TEST_F(StandInTest, TheVideoEndsOnTheGameClockAndRewardsOnlyWhenWatched) {
  std::function<void(bool)> closeEarly;
  bool pageShown = false;
  Sheets sheets{.ad =
                    [&](float, std::function<void(bool)> done) {
                      pageShown = true;
                      closeEarly = std::move(done);
                    },
                .endAd = [&] { pageShown = false; }};
  const auto sdk = MakeAdSdkStandIn(services->Address().http, sheets);
  std::vector<std::string> seen;
  sdk->SetEvents({.loadFailed = {},
                  .videoFailed = [&](int, const std::string&) { seen.push_back("failed"); },
                  .started = [&] { seen.push_back("started"); },
                  .closed = [&](bool rewarded) { seen.push_back(rewarded ? "rewarded" : "closed"); }});
  EXPECT_FALSE(sdk->IsReady("video1"));
  sdk->AddAutoLoadPlacement("video1");
  EXPECT_TRUE(sdk->IsReady("video1"));

  struct Case {
    const char* answer;
    int closeAtFrame;  ///< In "ask": the player closes the page; -1 lets it play.
    int lastsFrames;
    std::vector<std::string> expected;
  };
  const int video = static_cast<int>(kSimulatedVideoSeconds * engine::kFramesPerSecond);
  // Lengths are in frames: a watched video runs its full time, a cancelled one ends after one
  // second, and one that the player closes ends at the frame of closing.
  const Case cases[] = {
      {"accept", -1, video, {"started", "rewarded"}},
      {"cancel", -1, engine::kFramesPerSecond, {"started", "closed"}},
      {"ask", 30, 30, {"started", "closed"}},
      {"ask", -1, video, {"started", "rewarded"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    services->Steer(engine::Json::Object({{"ad", c.answer}}));
    seen.clear();
    sdk->Show("video1");
    EXPECT_FALSE(sdk->IsReady("video1")) << "one video at a time";
    int frames = 0;
    // A case is over after two events, "started" and its ending. The limit of twice the video's
    // length keeps a missing event from looping for ever.
    while (seen.size() < 2 && frames < 2 * video) {
      engine::AdvanceFrame();
      ++frames;
      // The frame count is at least 1 here, so a closeAtFrame of -1 asks for frame 0 and never
      // matches. With 30 the page closes after frame 31, inside the 29 to 33 allowed below.
      if (frames == c.closeAtFrame + 1 && closeEarly) closeEarly(false);
    }
    EXPECT_EQ(seen, c.expected);
    EXPECT_NEAR(frames, c.lastsFrames + 1, 2);
    EXPECT_FALSE(pageShown) << "the page is gone";
    // Dropped so that a later case cannot close a video that has already ended.
    closeEarly = nullptr;
  }
  seen.clear();
  // This placement was never added, so "failed" comes alone, without "started" before it.
  sdk->Show("other");
  engine::AdvanceFrame();
  EXPECT_EQ(seen, std::vector<std::string>{"failed"});
}

}  // namespace
}  // namespace local_services::testing
