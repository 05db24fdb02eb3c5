/*
 * Checks the member endpoints of the backend with real requests: mail and its rewards, gift codes,
 * and the profile, nickname and share-grant calls. Each test logs in first and sends that token
 * with its calls. State builds up from call to call, so the order of the steps within a test
 * matters. Results are judged by the code and data in the reply's envelope rather than by the HTTP
 * status.
 */
#include <gtest/gtest.h>

#include "backend_fixture.h"
#include "push_client.h"

namespace local_services::testing {
namespace {

TEST_F(BackendTest, MailComesOnceAndItsRewardIsCollectedOnce) {
  const Account account = LogIn();
  PushClient push(services->Address().socket, account.member, account.token);
  ASSERT_TRUE(push.opened);
  const std::string& token = account.token;
  EXPECT_EQ(Call("GET", "member/email/notRead/count", "", token).Data().Int(), 1) << "the file's mail for everyone";

  // The first call yields 1 and the repeat 0, so the unread count below goes from 1 to 2 and not
  // to 3.
  EXPECT_EQ(Call("POST", "member/email/createGiveGiftCompensation", "", token).Data().Int(), 1);
  EXPECT_EQ(Call("POST", "member/email/createGiveGiftCompensation", "", token).Data().Int(), 0) << "once per member";
  EXPECT_EQ(push.Types(1), std::vector<std::string>{"email"});
  EXPECT_EQ(Call("GET", "member/email/notRead/count", "", token).Data().Int(), 2);

  const engine::Json mails = Call("GET", "member/email/thirdMonths", "", token).Data();
  ASSERT_EQ(mails.Size(), 2);
  const engine::Json welcome = mails[0];
  EXPECT_EQ(welcome["title"].String(), "欢迎来到贝壳湾");
  EXPECT_FALSE(welcome["isRead"].Bool());
  EXPECT_EQ(welcome["remainingDays"].Int(), 30);
  // The reward is JSON text inside the JSON reply, so it has to be parsed a second time before its
  // type can be checked.
  EXPECT_TRUE(engine::Json::Parse(welcome["rewardInfo"].String()).IsArray());
  for (const char* key : {"id", "content", "createTime"}) EXPECT_TRUE(welcome.Has(key)) << key;

  // Passing the id through as it came keeps its JSON type, which matters: the end of this test
  // shows an id sent as text refused with 400.
  const std::string read = engine::Json::Object({{"id", welcome["id"]}}).Dump();
  EXPECT_EQ(Call("PUT", "member/email/setIsRead", read, token).Code(), 200);
  EXPECT_NE(Call("PUT", "member/email/setIsRead", read, token).Code(), 200) << "a reward is collected only once";
  EXPECT_EQ(Call("GET", "member/email/notRead/count", "", token).Data().Int(), 1);
  EXPECT_TRUE(Call("GET", "member/email/thirdMonths", "", token).Data()[0]["isRead"].Bool());

  // Mails expire, and a mail that is not there cannot be marked.
  nowSeconds += 40 * 86400;
  // The clock has moved 40 days, past the 30 that the welcome mail still had.
  EXPECT_EQ(Call("GET", "member/email/thirdMonths", "", token).Data().Size(), 0) << "both have expired";
  EXPECT_EQ(Call("PUT", "member/email/setIsRead", R"({"id": 999999})", token).Code(), 404);
  EXPECT_EQ(Call("PUT", "member/email/setIsRead", R"({"id": "1"})", token).Code(), 400);
}

TEST_F(BackendTest, GiftCodesAreCheckedAndPaidAsMail) {
  const std::string token = LogIn().token;
  struct Case {
    std::string code;
    int expected;
  };
  // The cases run in order on one member. The second "SHELLBAY" gets 1003 only because the first
  // was accepted, and " SEABREEZE " passes although it has spaces around it.
  const Case cases[] = {
      {"SHELLBAY", 200}, {"SHELLBAY", 1003}, {" SEABREEZE ", 200}, {"NOPE", 1002}, {"' OR 1=1 --", 1002}, {"", 1002},
  };
  for (const Case& c : cases) {
    const Reply reply =
        Call("POST", "member/exchangeCode/receive", engine::Json::Object({{"code", c.code}}).Dump(), token);
    EXPECT_EQ(reply.Code(), c.expected) << c.code;
    if (c.expected != 200) {
      EXPECT_FALSE(reply.envelope["msg"].String().empty()) << "the player reads why";
    }
  }
  const engine::Json mails = Call("GET", "member/email/thirdMonths", "", token).Data();
  // One mail for everyone plus one for each of the two accepted codes; the four refused entries
  // add none.
  ASSERT_EQ(mails.Size(), 3);
  EXPECT_EQ(mails[0]["title"].String(), "海风礼包");
  EXPECT_EQ(Call("POST", "member/exchangeCode/receive", R"({"code": 7})", token).Code(), 400);
}

TEST_F(BackendTest, ProfileNicknamesAndShareGrants) {
  const std::string token = LogIn().token;
  EXPECT_EQ(Call("PUT", "member/profile", R"({"appIcon": 3})", token).Code(), 200);
  EXPECT_EQ(Call("PUT", "member/profile", R"({"appIcon": "3"})", token).Code(), 400);
  EXPECT_EQ(Call("GET", "member/getProfileInfo", "", token).Data()["icon"].String(), "");

  const engine::Json names = Call("GET", "member/getRandomNick", "", token).Data();
  ASSERT_EQ(names.Size(), 4);
  for (int i = 0; i < 4; ++i) {
    for (int j = i + 1; j < 4; ++j) EXPECT_NE(names[i].String(), names[j].String());
  }
  EXPECT_EQ(Call("GET", "member/getRandomNick", "", token).Data(), names)
      << "the same moment draws the same names, so that a play run again repeats its saves";

  auto grants = [&] { return Call("POST", "member/upgrade/listGrant", "", token).Data(); };
  // With these calls unGrant goes 3, 2, 0, because the refused "3" takes nothing. alreadyGrant
  // ends at 2 although three friends were used up, so it is not the sum of the granted numbers.
  EXPECT_EQ(grants(), engine::Json::Object({{"unGrant", 3}, {"alreadyGrant", 0}}));
  EXPECT_EQ(Call("POST", "member/upgrade/grant", R"({"num": "1"})", token).Code(), 200);
  EXPECT_EQ(Call("POST", "member/upgrade/grant", R"({"num": "3"})", token).Code(), 1007) << "only two friends are left";
  EXPECT_EQ(Call("POST", "member/upgrade/grant", R"({"num": 2})", token).Code(), 400) << "num is sent as text";
  EXPECT_EQ(Call("POST", "member/upgrade/grant", R"({"num": "2"})", token).Code(), 200);
  EXPECT_EQ(grants(), engine::Json::Object({{"unGrant", 0}, {"alreadyGrant", 2}}));
}

}  // namespace
}  // namespace local_services::testing
