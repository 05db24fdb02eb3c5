/*
 * Drives the backend through orders and payment, activity ranks, card draws, logged records and
 * story scripts. An order is created by the member, paid on the simulated platform, announced over
 * the push channel, and leaves the unpushed list once it is acknowledged. The tests mostly write
 * through one endpoint and read the result back through another, moving the fixture's clock where
 * a day has to pass. Errors can show in the envelope's code, in the HTTP status or in both, so the
 * two are checked separately.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

#include "backend_fixture.h"
#include "engine/base/calendar.h"
#include "engine/codec/codec.h"
#include "push_client.h"

namespace local_services::testing {
namespace {

TEST_F(BackendTest, AnOrderIsPaidOnceNotifiedAndLeavesTheUnpushedListWhenAcknowledged) {
  const Account account = LogIn();
  // Connected before the payment, so that the game is already listening when the order's message
  // is sent.
  PushClient push(services->Address().socket, account.member, account.token);
  const std::string order = R"({"channelCode": "vorske", "goodCode": 117, "payType": 0, "totalPrice": 12})";
  const std::string id = Call("POST", "order", order, account.token).Data()["orderId"].String();
  ASSERT_FALSE(id.empty());
  const std::string notify = "third/vorske/payNotify/" + id;
  EXPECT_EQ(Call("GET", notify, "", account.token).Data(), engine::Json::Object()) << "not paid yet";

  // The platform answers the stand-in's payment as steered.
  const engine::Json guest = Guest();
  // The platform knows the payer by the guest's userId and token, sent in the body; the member's
  // own token plays no part here. The order id is what ties the payment to the backend's order.
  auto pay = [&](const std::string& orderId) {
    return Call(
        "POST", "/platform/pay",
        engine::Json::Object({{"userId", guest["userId"]}, {"token", guest["token"]}, {"orderId", orderId}}).Dump());
  };
  services->Steer(engine::Json::Object({{"pay", "cancel"}}));
  EXPECT_EQ(pay(id).Data()["answer"].String(), "cancel");
  // A cancelled payment leaves the order as it was: still unpaid, and still open to the accepted
  // payment that follows.
  EXPECT_EQ(Call("GET", notify, "", account.token).Data(), engine::Json::Object());
  services->Steer(engine::Json::Object({{"pay", "accept"}}));
  EXPECT_EQ(pay(id).Data()["answer"].String(), "accept");
  // Paying a paid order again is answered with "accept" as well. That it has no second effect
  // shows below, where totalRecharge is 12 and not 24.
  EXPECT_EQ(pay(id).Data()["answer"].String(), "accept");
  EXPECT_EQ(pay("ffff").Code(), 404);

  const engine::Json notified = Call("GET", notify, "", account.token).Data();
  EXPECT_EQ(notified["isPush"].Int(), 0);
  EXPECT_EQ(engine::Json::Parse(notified["content"].String())["product_id"].Int(), 117);
  // The total is read from a new login's reply. The calls after it go on with the first token, so
  // they also rely on an earlier token outliving a later login.
  EXPECT_EQ(LogIn().login["data"]["totalRecharge"].Int(), 12) << "paid once, counted once";

  // Only the first message is compared, because the second login above may add a message of its
  // own behind "order_push".
  ASSERT_EQ(push.Types(1).front(), "order_push");
  EXPECT_EQ(engine::Json::Parse(push.received[0]["data"].String())["order_id"].String(), id);

  const std::string unpushed = "third/vorske/order/unpushed/" + std::to_string(account.member);
  const engine::Json waiting = Call("GET", unpushed, "", account.token).Data();
  ASSERT_EQ(waiting.Size(), 1);
  EXPECT_EQ(engine::Json::Parse(waiting[0]["content"].String()),
            engine::Json::Object({{"product_id", 117}, {"trans_id", id}}));
  // The trans_id is the order's id. Acknowledging takes the order off the list but keeps its
  // notification, which then reads isPush 1 instead of 0.
  EXPECT_EQ(Call("GET", "third/vorske/savePayNotfiyPush?trans_id=" + id, "", account.token).Code(), 200);
  EXPECT_EQ(Call("GET", unpushed, "", account.token).Data().Size(), 0);
  EXPECT_EQ(Call("GET", notify, "", account.token).Data()["isPush"].Int(), 1);

  struct Bad {
    const char* what;
    std::string body;
  };
  const Bad refused[] = {
      {"another channel", R"({"channelCode": "x", "goodCode": 101, "payType": 0, "totalPrice": 12})"},
      {"price as text", R"({"channelCode": "vorske", "goodCode": 101, "payType": 0, "totalPrice": "12"})"},
      {"negative price", R"({"channelCode": "vorske", "goodCode": 101, "payType": 0, "totalPrice": -12})"},
      {"no object", "[]"},
  };
  for (const Bad& bad : refused) EXPECT_EQ(Call("POST", "order", bad.body, account.token).Code(), 400) << bad.what;
  // The body is the one accepted at the start, so the missing token alone causes the 401.
  EXPECT_EQ(Call("POST", "order", order).Code(), 401);
}

TEST_F(BackendTest, ScoresAreSetNotAddedAndRankedAmongSimulatedPlayers) {
  const Account account = LogIn();
  const std::string key = "ShellBayRank2027";
  // Sends a score as the endpoint expects it: the record's JSON text is encrypted, then Base64
  // encoded so that the cipher's bytes fit in a JSON string, then wrapped in "data". Returns the
  // envelope's code.
  auto save = [&](const std::string& type, int score) {
    const std::string record = engine::Json::Object({{"type", type}, {"activityId", 3}, {"score", score}}).Dump();
    return Call("POST", "member/activity/saveRankInfoByEncrypt",
                engine::Json::Object({{"data", engine::Base64Encode(engine::AesEncrypt(key, record))}}).Dump(),
                account.token)
        .Code();
  };
  EXPECT_EQ(save("total", 500), 200);
  // Replaces the 500 saved just before; if scores were added, the total below would read 90500.
  EXPECT_EQ(save("total", 90000), 200);
  EXPECT_EQ(save("day", 120), 200);
  EXPECT_EQ(
      Call("POST", "member/activity/saveRankInfoByEncrypt", R"({"data": "bm90IGEgY2lwaGVy"})", account.token).Code(),
      400);

  const engine::Json total = Call("GET", "member/activity/3/rank/total/sort100/info", "", account.token).Data();
  const engine::Json list = total["userRankList"];
  EXPECT_EQ(list.Size(), 61) << "sixty simulated players and the member";
  EXPECT_EQ(total["userRankInfo"]["rank"].Int(), 1);
  EXPECT_EQ(total["userRankInfo"]["score"].Int(), 90000);
  EXPECT_EQ(total["userRankInfo"]["channelUid"].Long(), account.member);
  // Two rows of one list never read the same name: with fewer names than players they came out alike.
  std::set<std::string> names;
  // A set keeps one of each name, so its size equals the list's only when no two rows share a
  // name.
  for (int i = 0; i < list.Size(); ++i) names.insert(list[i]["nickname"].String());
  EXPECT_EQ(static_cast<int>(names.size()), list.Size());
  // Starts at the second row, since each is compared with the one above it. Equal scores are
  // allowed, but ranks still rise by one: row 1 has rank 2, row 60 has rank 61.
  for (int i = 1; i < list.Size(); ++i) {
    EXPECT_GE(list[i - 1]["score"].Long(), list[i]["score"].Long());
    EXPECT_EQ(list[i]["rank"].Int(), i + 1);
    for (const char* field : {"channelUid", "nickname", "icon", "appIcon"}) EXPECT_TRUE(list[i].Has(field)) << field;
  }

  // The day is part of the path, so the same request reads "today" now and "yesterday" once the
  // clock has moved on by 86400 seconds.
  const std::string today = "member/activity/3/rank/day/20270301/group/info";
  EXPECT_EQ(Call("GET", today, "", account.token).Data()["userRankInfo"]["score"].Int(), 120);
  nowSeconds += 86400;
  const engine::Json yesterday = Call("GET", today, "", account.token).Data();
  EXPECT_EQ(yesterday["userRankInfo"]["score"].Int(), 120) << "yesterday is kept";
  EXPECT_EQ(yesterday["userRankList"].Size(), 30);
  // Rank 0 stands for a member without a score on that day; real ranks start at 1.
  EXPECT_EQ(Call("GET", "member/activity/3/rank/day/20270302/group/info", "", account.token)
                .Data()["userRankInfo"]["rank"]
                .Int(),
            0)
      << "no score today yet";
}

TEST_F(BackendTest, DrawsComeBackNewestFirstAsSentAndCardGiftsAreEmpty) {
  const std::string token = LogIn().token;
  engine::Json draws = engine::Json::Array();
  for (int i = 0; i < 60; ++i) {
    // The reward number doubles as the draw's position, 0 to 59, which lets the checks below tell
    // which draws came back. All share one time, so only their place in the batch can order them.
    draws.Push(engine::Json::Object({{"rewardId", 3600 + i % 3},
                                     {"rewardNum", i},
                                     {"rewardTime", "2027-03-01 10:00"},
                                     {"activityCode", "MusicFestival"}}));
  }
  // The list travels as JSON text in "data", hence one Dump for the draws and another for the body
  // around them.
  EXPECT_EQ(
      Call("POST", "member/card/draw/batchSave", engine::Json::Object({{"data", draws.Dump()}}).Dump(), token).Code(),
      200);
  EXPECT_EQ(Call("POST", "member/card/draw/batchSave", R"({"data": "[{\"rewardId\": \"x\"}]"})", token).Code(), 400);
  const engine::Json last = Call("GET", "member/card/draw/last50", "", token).Data();
  // Of the 60 draws the latest 50 return, newest first; the refused batch above has put nothing in
  // front of number 59.
  ASSERT_EQ(last.Size(), 50);
  EXPECT_EQ(last[0]["rewardNum"].Int(), 59);
  EXPECT_EQ(last[0]["rewardTime"].String(), "2027-03-01 10:00");
  // The lottery sends the draw's second and shows what comes back.
  const int64_t second = *engine::ParseDateTime("2027-03-01 10:20:30");
  const engine::Json timed = engine::Json::Array({engine::Json::Object(
      {{"rewardId", 3600}, {"rewardNum", 1}, {"rewardTime", second}, {"activityCode", "MusicFestival"}})});
  ASSERT_EQ(
      Call("POST", "member/card/draw/batchSave", engine::Json::Object({{"data", timed.Dump()}}).Dump(), token).Code(),
      200);
  EXPECT_EQ(Call("GET", "member/card/draw/last50", "", token).Data()[0]["rewardTime"].String(), "2027-03-01 10:20:30");
  EXPECT_EQ(Call("GET", "member/card/giveRecord", "", token).Data(), engine::Json::Array());
  EXPECT_EQ(Call("GET", "member/card/receiveRecord", "", token).Data(), engine::Json::Array());
}

TEST_F(BackendTest, RecordsAreKeptAndBadRequestsGetAnErrorReply) {
  const std::string token = LogIn().token;
  const std::string logged = R"({"data": "{\"eventKey\":\"OnlineTime\"}", "isEncrypt": 0})";
  EXPECT_EQ(Call("POST", "member/event/saveByEncrypt", logged, token).Code(), 200);
  EXPECT_EQ(Call("POST", "member/plot/batchSaveKeyByEncrypt", logged, token).Code(), 200);
  EXPECT_EQ(
      Call("POST", "log/record", R"({"type": "读取云存档", "content": "x", "memberId": "1", "url": ""})", token).Code(),
      200);
  EXPECT_EQ(Call("POST", "third/vorske/log/record",
                 R"({"type": "订单发货", "content": "正常发货", "memberId": "1", "orderId": "a", "url": ""})", token)
                .Code(),
            200);

  struct Case {
    const char* what;
    std::string method;
    std::string path;
    std::string body;
    // The HTTP status and the envelope's code are separate: a bad body is answered with status 200
    // and code 400, an unknown path with 404 in both.
    int status;
    int code;
  };
  const Case cases[] = {
      {"data that is no text", "POST", "member/event/saveByEncrypt", R"({"data": 5})", 200, 400},
      {"a body that is no JSON", "POST", "log/record", "{", 200, 400},
      {"a record too large", "POST", "member/plot/batchSaveKeyByEncrypt",
       engine::Json::Object({{"data", std::string(300 << 10, 'x')}}).Dump(), 200, 413},
      {"an unknown endpoint", "GET", "member/nothing", "", 404, 404},
      {"a season that is no number", "GET", "member/activity/x/rank/total/sort100/info", "", 404, 404},
  };
  for (const Case& c : cases) {
    const Reply reply = Call(c.method, c.path, c.body, token);
    EXPECT_EQ(reply.status, c.status) << c.what;
    EXPECT_EQ(reply.Code(), c.code) << c.what;
  }
  // This 9 MiB body gets 413 as its HTTP status, unlike the 300 KiB record above, whose 413 stands
  // in the envelope of a 200 reply. The raw client needs the full path, where Call takes the part
  // after "client/".
  const auto huge = client->Post("/mini-game/api/client/log/record", {{"Authorization", token}},
                                 std::string(9 << 20, ' '), "application/json");
  ASSERT_TRUE(huge);
  EXPECT_EQ(huge->status, 413) << "bodies are bounded";
}

TEST_F(BackendTest, StoryScriptsAreServedFromTheirFolderOnly) {
  {
    // Each stream is a temporary that closes at the end of its statement, so both files are
    // written out before the first request. The second lies one level above the folder that is
    // served.
    std::ofstream(dir + "/plots/Plot_1.json") << R"([{"a": 1}])";
    std::ofstream(dir + "/secret.json") << "secret";
  }
  const auto good = client->Get("/Resources/plot/Plot_1.json");
  ASSERT_TRUE(good);
  EXPECT_EQ(good->status, 200);
  EXPECT_EQ(good->body, R"([{"a": 1}])");
  // One script that does not exist, then ways out of the folder: plain dots, dots written as %2e,
  // a slash written as %2f, and an absolute path behind a double slash.
  for (const char* path :
       {"/Resources/plot/Plot_2.json", "/Resources/plot/../secret.json", "/Resources/plot/%2e%2e/secret.json",
        "/Resources/plot/Plot_..%2fsecret.json", "/Resources/plot//etc/passwd"}) {
    const auto reply = client->Get(path);
    ASSERT_TRUE(reply) << path;
    EXPECT_EQ(reply->status, 404) << path;
    // The body is searched as well, so a 404 that carried the file's text would fail, and so would
    // one that repeated a path with that word in it.
    EXPECT_EQ(reply->body.find("secret"), std::string::npos) << path;
  }
}

}  // namespace
}  // namespace local_services::testing
