// What the mailbox reads of a mail's rewards, however the backend wrote them.
#include <gtest/gtest.h>

#include "engine/json/json.h"
#include "online/shop/mail_page.h"
#include "support/harness.h"

namespace {

using engine::Json;

TEST(MailRewards, ValidEntriesAreKeptAndAnUnreadableListIsNoList) {
  test::Harness harness;
  harness.NewSave();
  ASSERT_TRUE(harness.Start());
  struct Case {
    Json info;
    const char* expected;  ///< Null for "cannot be read".
  };
  const Case cases[] = {
      {Json(""), "[]"},
      {Json(nullptr), "[]"},
      {Json("not json"), nullptr},
      {Json(R"({"id": 3601})"), nullptr},
      {Json(R"([{"id": 3601, "count": 50}, {"id": 99999, "count": 1}, {"id": 3602, "count": 0}])"),
       R"([{"id":3601,"count":50}])"},
      // More rewards than the detail has slots: all of them are granted.
      {Json(R"([{"id": 3601, "count": 1}, {"id": 3602, "count": 2}, {"id": 3601, "count": 3}, {"id": 3602, "count": 4},
               {"id": 3601, "count": 5}])"),
       R"([{"id":3601,"count":1},{"id":3602,"count":2},{"id":3601,"count":3},{"id":3602,"count":4},{"id":3601,"count":5}])"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.info.Dump());
    const std::optional<Json> rewards = MailRewards::Parse(c.info);
    if (!c.expected) {
      EXPECT_FALSE(rewards.has_value());
    } else {
      ASSERT_TRUE(rewards.has_value());
      EXPECT_EQ(rewards->Dump(), c.expected);
    }
  }
}

}  // namespace
