// What the mailbox reads of a mail's rewards, however the backend wrote them, and a mail read and collected by taps.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/json/json.h"
#include "online/shop/mail_page.h"
#include "support/harness.h"
#include "ui/base_window.h"
#include "ui/window_registry.h"

namespace {

using engine::Json;

// Parse has two ways to yield nothing: an empty list for a mail without rewards, and no value at
// all for input it cannot read. Results are compared as dumped text, so order and repeated ids
// count too.
TEST(MailRewards, ValidEntriesAreKeptAndAnUnreadableListIsNoList) {
  test::Harness harness;
  harness.NewSave();
  ASSERT_TRUE(harness.Start());
  struct Case {
    Json info;
    const char* expected;  ///< Null for "cannot be read".
  };
  // Null gives an empty list, while an object in place of a list gives no value. A bad entry costs
  // only itself: of the three in the mixed list, the one with id 99999 and the one with count 0
  // are dropped, and 50 of 3601 remain.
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
      // The assertion must come before the dereference, since reading an empty optional is
      // undefined behaviour.
      ASSERT_TRUE(rewards.has_value());
      EXPECT_EQ(rewards->Dump(), c.expected);
    }
  }
}

}  // namespace

namespace {

/// The rows' titles and states, in list order.
std::vector<std::pair<std::string, std::string>> Rows(const ui::BaseWindow& page) {
  // Hidden rows are left out, so a position in the result counts shown rows only. The mail test
  // uses that position as the number of the detail button to tap.
  std::vector<std::pair<std::string, std::string>> rows;
  for (const engine::Node& row : page.Root().Find("mailItemPanel/content").Children()) {
    if (!row.Active()) continue;
    rows.emplace_back(row.Find("title").GetString("text"), row.Find("state").GetString("text"));
  }
  return rows;
}

TEST(MailPage, AMailIsReadOrCollectedOnceAndTheListShowsIt) {
  test::Harness harness;
  harness.NewSave();
  ASSERT_TRUE(harness.Start());
  harness.Wait(4);
  harness.Server(Json::Parse(R"({"mail": [
      {"title": "潮汐节的礼物来啦请查收", "content": "送你五十颗钻石。", "reward": [{"id": 3601, "count": 50}], "days": 7},
      {"title": "维护通知", "content": "今晚维护。", "reward": [], "days": 3}]})"));
  UIManager::OpenWindow("MailPage");
  harness.Wait(2);
  // The reference serves the whole test, so the page itself must stay open throughout; the close
  // button tapped below belongs to the detail.
  const ui::BaseWindow& page = *UIManager::FindWindow("MailPage");
  // Reads the rows afresh on each call and so sees states that have changed since. It matches by
  // the start of the title because the shown text is shortened and carries the days left on a
  // second line. Without a match it returns two empty strings, which makes the comparison fail
  // instead of crashing.
  const auto find = [&](std::string_view start) {
    for (const auto& row : Rows(page)) {
      if (row.first.starts_with(start)) return row;
    }
    return std::pair<std::string, std::string>();
  };
  EXPECT_EQ(find("潮汐").first, "潮汐节的礼物来啦...\n(离过期还有7日)") << "a long title keeps its first eight letters";
  EXPECT_EQ(find("维护").first, "维护通知\n(离过期还有3日)");
  EXPECT_EQ(find("维护").second, "查看");

  // The plain mail is read as soon as its detail opens.
  int plain = 0, gift = 0, index = 0;
  // The positions are looked up, so the test does not depend on the order in which the page lists
  // the mails. A row that is not found would leave its index at 0, but the checks above have
  // already reported it.
  for (const auto& row : Rows(page)) {
    if (row.first.starts_with("维护")) plain = index;
    if (row.first.starts_with("潮汐")) gift = index;
    ++index;
  }
  harness.Tap(fmt::format("MailPage/detailBtn#{}", plain));
  harness.Wait(2);
  EXPECT_FALSE(page.Root().Find("mailDetailReceiveBtn").Active());
  harness.Tap("MailPage/mailDetailCloseBtn");
  harness.Wait(2);
  EXPECT_EQ(find("维护").second, "已阅读");

  // Taken before the detail opens, so the later difference covers both opening and collecting, and
  // must be exactly the 50 of the mail.
  const int gems = harness.Get("player", "/Gem").Int();
  harness.Tap(fmt::format("MailPage/detailBtn#{}", gift));
  harness.Wait(2);
  int slots = 0;
  // Active() adds 0 or 1, so unused slots that are merely hidden do not count; one reward must
  // show one slot.
  for (const engine::Node& slot : page.Root().Find("mailDetailRewardPanel").Children()) slots += slot.Active();
  EXPECT_EQ(slots, 1);
  harness.Tap("MailPage/mailDetailReceiveBtn");
  harness.Wait(2);
  EXPECT_EQ(harness.Get("player", "/Gem").Int() - gems, 50);
  // The reward window goes first, so that the next tap reaches the mail page beneath it.
  UIManager::CloseIfOpen("ReceivedPage");
  harness.Wait(1);
  EXPECT_TRUE(page.Root().Find("mailDetailDisableBtn").Active());
  EXPECT_FALSE(page.Root().Find("mailDetailReceiveBtn").Active()) << "it cannot be collected twice";
  harness.Tap("MailPage/mailDetailCloseBtn");
  harness.Wait(2);
  EXPECT_EQ(find("潮汐").second, "已领取");
}

}  // namespace
