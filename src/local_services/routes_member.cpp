// The member's own services: the cloud copy, mail, gift codes, profile, nicknames and share grants.
#include <algorithm>
#include <random>

#include "engine/base/calendar.h"
#include "engine/base/text.h"
#include "engine/codec/codec.h"
#include "local_services/backend.h"
#include "local_services/calendar.h"
#include "local_services/random_token.h"

namespace local_services {
namespace {

/// An unpacked cloud copy larger than this is refused.
constexpr size_t kMaxCloudBytes = 32 << 20;
// Ninety days in seconds. MailList leaves out mails created earlier than this, even when they have
// not expired.
constexpr int64_t kMailListSeconds = 90 * 86400;
constexpr int kNicknamesPerAnswer = 4;

// Checks the gzipped JSON in full before it touches the database, so a refused upload leaves the
// stored copy as it was. An accepted one replaces the member's row whatever the old copy's save
// time.
engine::Json UploadCloud(Exchange& exchange) {
  const httplib::Request& request = exchange.request;
  if (!request.has_file("file")) throw Refusal(400, "缺少存档文件");
  const std::string packed = request.get_file_value("file").content;
  const std::optional<std::string> text = engine::Gunzip(packed, kMaxCloudBytes);
  const engine::Json document = text ? engine::Json::TryParse(*text) : engine::Json();
  // A file that does not unpack and one that unpacks to something other than a JSON object both
  // end here: the first leaves the document empty, which is no object either.
  if (!document.IsObject()) throw Refusal(400, "存档格式错误");
  // The login reports the time that the copy itself carries, not the time it arrived.
  const int64_t saveTime = document["readConfigLastTime"].Long();
  // A copy from the future would win every later login on every device.
  if (saveTime > exchange.backend.Now() + kMaxSaveTimeAhead) throw Refusal(1011, "存档时间无效");
  // The packed bytes are stored, not the unpacked text, so DownloadCloud hands back exactly what
  // was sent. The conflict clause keeps one row for each member.
  exchange.backend.db.Run(
      "INSERT INTO cloud (member_id, data, save_time, received) VALUES (?, ?, ?, ?) "
      "ON CONFLICT (member_id) DO UPDATE SET data = excluded.data, save_time = excluded.save_time, "
      "received = excluded.received",
      {exchange.Member(), Blob{packed}, saveTime, exchange.backend.Now()});
  return engine::Json(nullptr);
}

// The upload comes as raw bytes in a form, but the answer is JSON, so the bytes go back as Base64.
// A member without a copy gets an empty text, not a refusal.
engine::Json DownloadCloud(Exchange& exchange) {
  const auto row = exchange.backend.db.First("SELECT data FROM cloud WHERE member_id = ?", {exchange.Member()});
  return row ? engine::Base64Encode(row->Text(0)) : std::string();
}

int64_t UnreadMails(Exchange& exchange) {
  // Broadcast mails become the member's own rows here; without this call first, a new broadcast
  // would be missing from the count.
  exchange.backend.GiveBroadcastMails(exchange.Member());
  return exchange.backend.db
      .First("SELECT COUNT(*) FROM mails WHERE member_id = ? AND is_read = 0 AND expires > ?",
             {exchange.Member(), exchange.backend.Now()})
      ->Int(0);
}

engine::Json MailList(Exchange& exchange) {
  Backend& backend = exchange.backend;
  backend.GiveBroadcastMails(exchange.Member());
  // One reading of the clock serves the query and the days left, so a mail that passes the expiry
  // test cannot show zero or fewer days.
  const int64_t now = backend.Now();
  engine::Json list = engine::Json::Array();
  for (const Row& row : backend.db.Run("SELECT id, title, content, created, is_read, expires, reward FROM mails "
                                       "WHERE member_id = ? AND created > ? AND expires > ? ORDER BY id DESC LIMIT 200",
                                       {exchange.Member(), now - kMailListSeconds, now})) {
    // The days left are rounded up: with 1 second left (1 + 86399) / 86400 gives 1, and with 86401
    // seconds left it gives 2.
    list.Push(engine::Json::Object({
        {"id", row.Int(0)},
        {"title", row.Text(1)},
        {"content", row.Text(2)},
        // Shown as it stands under the mail's signature, so in the player's own minutes.
        {"createTime", engine::FormatLocalTime(row.Int(3), "yyyy-MM-dd HH:mm")},
        {"isRead", row.Int(4) != 0},
        {"remainingDays", (row.Int(5) - now + 86399) / 86400},
        {"rewardInfo", row.Text(6)},
    }));
  }
  return list;
}

// Marks one mail as read. A mail without a reward may be marked again without complaint; one with
// a reward is refused the second time.
engine::Json MarkMailRead(Exchange& exchange) {
  const engine::Json body = exchange.Body();
  if (!body["id"].IsInt()) throw Refusal(400, "请求格式错误");
  Backend& backend = exchange.backend;
  // The check and the update share one transaction because requests are served on several threads,
  // and two for the same mail must not both find it unread.
  backend.db.Transaction([&] {
    // The member is part of the condition, so another member's mail is answered like one that does
    // not exist. The update below can then go by the id alone.
    const auto mail = backend.db.First("SELECT is_read, reward FROM mails WHERE id = ? AND member_id = ?",
                                       {body["id"].Long(), exchange.Member()});
    if (!mail) throw Refusal(404, "邮件不存在");
    // The client grants a mail's rewards on this answer, so it is given only once.
    if (mail->Int(0) != 0 && !mail->Text(1).empty()) throw Refusal(1006, "奖励已领取");
    backend.db.Run("UPDATE mails SET is_read = 1 WHERE id = ?", {body["id"].Long()});
  });
  return engine::Json(nullptr);
}

// Gives the "welcome" mails once in a member's life and answers how many were given: the number of
// such templates on the first call, 0 on later ones.
engine::Json WelcomeMails(Exchange& exchange) {
  Backend& backend = exchange.backend;
  bool first = false;
  backend.db.Transaction([&] {
    // Read and set in one transaction, so that only one of two calls at once sees the member as
    // new. The mails are given after it, on the strength of `first`.
    first = backend.db.First("SELECT welcomed FROM members WHERE id = ?", {exchange.Member()})->Int(0) == 0;
    if (first) backend.db.Run("UPDATE members SET welcomed = 1 WHERE id = ?", {exchange.Member()});
  });
  int given = 0;
  for (const MailTemplate& mail : backend.config.mails) {
    if (!first || mail.to != "welcome") continue;
    backend.GiveMail(exchange.Member(), mail);
    ++given;
  }
  return given;
}

// Refusals come in a fixed order: unknown code, outside its period, already used by this member,
// used up. The reward is not in the answer; it arrives as a mail.
engine::Json RedeemCode(Exchange& exchange) {
  const engine::Json body = exchange.Body();
  if (!body["code"].IsString()) throw Refusal(400, "请求格式错误");
  // Only the ends are trimmed; the comparison below is exact, so upper and lower case differ.
  const std::string entered(engine::Trim(body["code"].String()));
  Backend& backend = exchange.backend;
  const auto found = std::find_if(backend.config.giftCodes.begin(), backend.config.giftCodes.end(),
                                  [&](const GiftCode& code) { return code.code == entered; });
  if (found == backend.config.giftCodes.end()) throw Refusal(1002, "兑换码不存在");
  const int64_t now = backend.Now();
  // The start is inside the period and the end outside it: with 100 and 200, a code works from 100
  // to 199. A bound of zero or unset is not applied.
  if ((found->startsAt && now < found->startsAt) || (found->endsAt && now >= found->endsAt)) {
    throw Refusal(1004, "兑换码不在有效期内");
  }
  backend.db.Transaction([&] {
    // Asked before the limit, so a member who already has the reward hears that, even when the
    // code has since run out.
    if (backend.db.First("SELECT 1 FROM codes_used WHERE code = ? AND member_id = ?", {entered, exchange.Member()})) {
      throw Refusal(1003, "兑换码已使用");
    }
    // A limit of 0 or less means no limit. With a limit of 3, the third member finds a count of 2
    // and passes; the fourth finds 3 and is refused.
    if (found->limit > 0 &&
        backend.db.First("SELECT COUNT(*) FROM codes_used WHERE code = ?", {entered})->Int(0) >= found->limit) {
      throw Refusal(1005, "兑换码已被领完");
    }
    backend.db.Run("INSERT INTO codes_used (code, member_id, at) VALUES (?, ?, ?)", {entered, exchange.Member(), now});
  });
  // Reached only when the use has been recorded, since each refusal above leaves by an exception.
  backend.GiveMail(exchange.Member(), found->mail);
  return engine::Json(nullptr);
}

engine::Json RandomNicknames(Exchange& exchange) {
  // A copy, because the shuffle must not reorder the shared configuration, whose order Ranking
  // also relies on.
  std::vector<std::string> names = exchange.backend.config.nicknames;
  // Drawn afresh each day but the same all day, so that a race's rivals keep their names between sittings and a play
  // that is run again meets the same rivals (the tools that kill and replay the game compare its saves frame by frame,
  // on members of their own).
  const auto dayNumber = static_cast<uint64_t>(engine::LocalMidnight(exchange.backend.Now()));
  // seed_seq keeps only 32 bits of each value, so the 64-bit time of midnight goes in as two
  // halves. The member is not part of the seed: everyone gets the same names that day.
  std::seed_seq seed{dayNumber & 0xffffffffu, dayNumber >> 32};
  std::shuffle(names.begin(), names.end(), std::mt19937_64(seed));
  // Needs at least four configured names; resize would fill a shorter list up with empty ones.
  names.resize(kNicknamesPerAnswer);
  return engine::Json::ArrayOf(names);
}

// Trades invited friends for one grant. With 5 friends and "3", 2 friends remain and grants rises
// by 1; it rises by 1 for "1" and "2" as well.
engine::Json Grant(Exchange& exchange) {
  const engine::Json body = exchange.Body();
  // The client sends the number as text, so a JSON number is refused like a missing one.
  const std::optional<int64_t> num = body["num"].IsString() ? engine::ParseInt(body["num"].String()) : std::nullopt;
  if (!num || *num < 1 || *num > 3) throw Refusal(400, "请求格式错误");
  Backend& backend = exchange.backend;
  backend.db.Transaction([&] {
    const auto row = backend.db.First("SELECT friends FROM members WHERE id = ?", {exchange.Member()});
    // Tested in the same transaction as the subtraction, so the friends count cannot fall below
    // zero.
    if (row->Int(0) < *num) throw Refusal(1007, "邀请的好友不足");
    backend.db.Run("UPDATE members SET friends = friends - ?, grants = grants + 1 WHERE id = ?",
                   {*num, exchange.Member()});
  });
  return engine::Json(nullptr);
}

}  // namespace

// The handlers read exchange.Member() without a check of their own, so each route here must stay
// Auth::kMember.
void AddMemberRoutes(httplib::Server& server, Backend& backend) {
  Route(server, backend, "GET", "member/getReadConfig", Auth::kMember, DownloadCloud);
  Route(server, backend, "POST", "member/setReadConfigV5", Auth::kMember, UploadCloud);
  Route(server, backend, "GET", "member/email/notRead/count", Auth::kMember,
        [](Exchange& exchange) { return engine::Json(UnreadMails(exchange)); });
  Route(server, backend, "GET", "member/email/thirdMonths", Auth::kMember, MailList);
  Route(server, backend, "PUT", "member/email/setIsRead", Auth::kMember, MarkMailRead);
  Route(server, backend, "POST", "member/email/createGiveGiftCompensation", Auth::kMember, WelcomeMails);
  Route(server, backend, "POST", "member/exchangeCode/receive", Auth::kMember, RedeemCode);
  // Sets app_icon, the number that rankings show; getProfileInfo below reads the separate text
  // column icon, which this does not change.
  Route(server, backend, "PUT", "member/profile", Auth::kMember, [](Exchange& exchange) {
    const engine::Json body = exchange.Body();
    if (!body["appIcon"].IsInt() || body["appIcon"].Long() < 0 || body["appIcon"].Long() > 9999) {
      throw Refusal(400, "请求格式错误");
    }
    exchange.backend.db.Run("UPDATE members SET app_icon = ? WHERE id = ?",
                            {body["appIcon"].Long(), exchange.Member()});
    return engine::Json(nullptr);
  });
  Route(server, backend, "GET", "member/getProfileInfo", Auth::kMember, [](Exchange& exchange) {
    const auto row = exchange.backend.db.First("SELECT icon FROM members WHERE id = ?", {exchange.Member()});
    return engine::Json::Object({{"icon", row->Text(0)}});
  });
  Route(server, backend, "GET", "member/getRandomNick", Auth::kMember, RandomNicknames);
  // Reads the two columns that Grant changes: friends not yet spent, and grants made so far.
  Route(server, backend, "POST", "member/upgrade/listGrant", Auth::kMember, [](Exchange& exchange) {
    const auto row = exchange.backend.db.First("SELECT friends, grants FROM members WHERE id = ?", {exchange.Member()});
    return engine::Json::Object({{"unGrant", row->Int(0)}, {"alreadyGrant", row->Int(1)}});
  });
  Route(server, backend, "POST", "member/upgrade/grant", Auth::kMember, Grant);
}

}  // namespace local_services
