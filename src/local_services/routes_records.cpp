// Records that the game only sends (analytics, change log, error records) and the shared ones it reads back:
// rankings with their simulated players, card gifts and lottery draws.
#include <algorithm>
#include <string>

#include "engine/base/calendar.h"
#include "engine/codec/codec.h"
#include "local_services/backend.h"
#include "local_services/calendar.h"
#include "local_services/random_token.h"

namespace local_services {
namespace {

// 256 KiB, measured in Append on the text about to be stored.
constexpr size_t kMaxRecordBytes = 256 << 10;
/// Each kind of record keeps only its newest rows.
constexpr int64_t kKeptRecords = 5000;
// Counted for each member apart, unlike the records, whose bound is for each kind across all
// members.
constexpr int64_t kKeptDraws = 200;
// Cuts only the list that is sent; the member's own row is found at whatever rank it has.
constexpr int kTopListSize = 100;
constexpr int64_t kKeptScoreDays = 8;
// Simulated player i has the uid 800000000 + i. Ranking finds the member's own row by uid, so real
// member ids must stay out of this range.
constexpr int64_t kSimulatedUidBase = 800000000;
/// "yyyy-MM-dd HH:mm:ss" of a wire time, without its zone.
constexpr size_t kShownTimeLength = 19;

// Stores one record and then trims its kind. The size is checked first, so an oversized record
// neither enters nor pushes an old one out.
void Append(Exchange& exchange, const std::string& kind, const std::string& body) {
  if (body.size() > kMaxRecordBytes) throw Refusal(413, "记录过大");
  Database& db = exchange.backend.db;
  db.Run("INSERT INTO records (member_id, kind, body, at) VALUES (?, ?, ?, ?)",
         {exchange.Member(), kind, body, exchange.backend.Now()});
  // Goes by ids, not by a count of rows: when the kind's newest id is 5200, its rows up to 200 go.
  // Ids are shared by the kinds, so a kind may keep fewer than 5000 rows, but not more.
  db.Run("DELETE FROM records WHERE kind = ? AND id <= (SELECT MAX(id) FROM records WHERE kind = ?) - ?",
         {kind, kind, kKeptRecords});
}

/// {"data": text, "isEncrypt": 0}, as the log endpoints take it.
Handler LogBody(std::string kind) {
  // `kind` is captured by value because the handler outlives this call. The text is stored as it
  // came; "isEncrypt" is not looked at.
  return [kind](Exchange& exchange) {
    const engine::Json body = exchange.Body();
    if (!body["data"].IsString()) throw Refusal(400, "请求格式错误");
    Append(exchange, kind, body["data"].String());
    return engine::Json(nullptr);
  };
}

/// An error record with the given fields, all texts.
Handler RecordBody(std::string kind, std::vector<std::string> fields) {
  return [kind, fields](Exchange& exchange) {
    const engine::Json body = exchange.Body();
    for (const std::string& field : fields) {
      // A listed field may be missing or null, but not a number, list or object. Fields that are
      // not listed are let through and stored too, since the whole body is written.
      if (body[field].Exists() && !body[field].IsString() && !body[field].IsNull()) throw Refusal(400, "请求格式错误");
    }
    Append(exchange, kind, body.Dump());
    return engine::Json(nullptr);
  };
}

// The SplitMix64 step: neighbouring inputs give unrelated outputs, and the same input gives the
// same output. Ranking needs both, so that its players differ from one another yet stay the same
// from one request to the next.
uint64_t Mix(uint64_t x) {
  x += 0x9e3779b97f4a7c15ULL;
  x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
  x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
  return x ^ (x >> 31);
}

// One row before it has a rank. Ranking fills it by position, so the order of the fields must
// match the braces there.
struct Entry {
  int64_t uid;
  std::string nickname;
  std::string icon;
  int64_t appIcon;
  int64_t score;
};

// The rank is passed in because it is known only after the sort; 0 stands for a member without a
// score.
engine::Json ToJson(const Entry& entry, int rank) {
  return engine::Json::Object({{"rank", rank},
                               {"channelUid", entry.uid},
                               {"nickname", entry.nickname},
                               {"icon", entry.icon},
                               {"score", entry.score},
                               {"appIcon", entry.appIcon}});
}

// The last five digits of the id, without leading zeros: 1234567 becomes 玩家34567 and 100042
// becomes 玩家42. Names can therefore repeat; the uid tells members apart.
std::string MemberName(int64_t member) { return "玩家" + std::to_string(member % 100000); }

/// The ranking of one season's total ("" day) or of one day: real members with a score, and simulated players whose
/// scores grow through the day.
engine::Json Ranking(Exchange& exchange, int64_t season, const std::string& day, int players) {
  Backend& backend = exchange.backend;
  std::vector<Entry> entries;
  for (const Row& row :
       backend.db.Run("SELECT scores.member_id, scores.score, members.icon, members.app_icon FROM scores "
                      "JOIN members ON members.id = scores.member_id WHERE season = ? AND day = ?",
                      {season, day})) {
    // The columns are not in the order of the fields: the score is column 1 but the last field.
    entries.push_back({row.Int(0), MemberName(row.Int(0)), row.Text(2), row.Int(3), row.Int(1)});
  }
  const int64_t now = backend.Now();
  // The part of the local day that has passed: 0 at midnight, 0.5 at noon.
  const double dayShare = static_cast<double>(now - engine::LocalMidnight(now)) / 86400.0;
  const std::vector<std::string>& names = backend.config.nicknames;
  // Drawn from the season and day only, so every member who asks sees the same simulated players
  // with the same base scores.
  const uint64_t seed = Mix(static_cast<uint64_t>(season) * 131 + std::hash<std::string>{}(day));
  for (int i = 0; i < players; ++i) {
    const uint64_t h = Mix(seed + static_cast<uint64_t>(i));
    // At least 1, since the remainder below would otherwise divide by zero.
    const int64_t top = std::max(1, backend.config.rankingTopScore);
    int64_t score = static_cast<int64_t>(h % static_cast<uint64_t>(top));
    // With a base of 600, a season's total shows 4200. A day's list shows 120 at midnight and 360
    // at noon, and nears 600 by the day's end.
    score = day.empty() ? score * 7 : static_cast<int64_t>(static_cast<double>(score) * (0.2 + 0.8 * dayShare));
    // Each simulated player of a list has a name of their own: the list runs through the names from a place the
    // seed picks, and a second round numbers them, so that no two rows read alike.
    const size_t turn = (static_cast<size_t>(seed % names.size()) + static_cast<size_t>(i)) % names.size();
    const int round = i / static_cast<int>(names.size());
    std::string name = names[turn];
    if (round > 0) name += std::to_string(round + 1);
    entries.push_back({kSimulatedUidBase + i, name, "", static_cast<int64_t>(1 + (h >> 20) % 8), score});
  }
  // Equal scores go by the lower uid, which makes the order, and so the ranks, the same on each
  // request.
  std::sort(entries.begin(), entries.end(),
            [](const Entry& a, const Entry& b) { return a.score != b.score ? a.score > b.score : a.uid < b.uid; });
  engine::Json list = engine::Json::Array();
  engine::Json own;
  // Runs through all entries, not just the first hundred, because the member's own row may stand
  // further down.
  for (size_t i = 0; i < entries.size(); ++i) {
    if (static_cast<int>(i) < kTopListSize) list.Push(ToJson(entries[i], static_cast<int>(i) + 1));
    if (entries[i].uid == exchange.Member()) own = ToJson(entries[i], static_cast<int>(i) + 1);
  }
  // No score for this season or day: the member still gets a row of their own, with score 0 and
  // rank 0, and is not added to the list.
  if (!own.Exists()) {
    const auto row = backend.db.First("SELECT icon, app_icon FROM members WHERE id = ?", {exchange.Member()});
    own = ToJson({exchange.Member(), MemberName(exchange.Member()), row->Text(0), row->Int(1), 0}, 0);
  }
  return engine::Json::Object({{"userRankList", list}, {"userRankInfo", own}});
}

// Takes a score as Base64 over AES over JSON. A step that fails leaves the next one empty, so
// every broken layer ends in the one refusal below.
engine::Json SaveScore(Exchange& exchange) {
  const engine::Json body = exchange.Body();
  Backend& backend = exchange.backend;
  const std::optional<std::string> cipher =
      body["data"].IsString() ? engine::Base64Decode(body["data"].String()) : std::nullopt;
  const std::optional<std::string> plain = cipher ? engine::AesDecrypt(backend.config.rankKey, *cipher) : std::nullopt;
  const engine::Json record = plain ? engine::Json::TryParse(*plain) : engine::Json();
  const std::string type = record["type"].String();
  if (!record["activityId"].IsInt() || !record["score"].IsInt() || (type != "day" && type != "total")) {
    throw Refusal(400, "排行数据无效");
  }
  const int64_t now = backend.Now();
  // The day is taken from the backend's clock, not from the record. A total is stored under the
  // empty day, which is how Ranking asks for it.
  const std::string day = type == "day" ? engine::FormatLocalTime(now, "yyyyMMdd") : "";
  // One row for each season, member and day. The newest score replaces the old one even when it is
  // lower.
  backend.db.Run(
      "INSERT INTO scores (season, member_id, day, score) VALUES (?, ?, ?, ?) "
      "ON CONFLICT (season, member_id, day) DO UPDATE SET score = excluded.score",
      {record["activityId"].Long(), exchange.Member(), day, record["score"].Long()});
  // Year, month and day with leading zeros sort as text in the order of time. On the 20th, days up
  // to the 11th go and the 12th stays. Totals have an empty day, which would sort before all
  // others, so they are excluded by name.
  backend.db.Run("DELETE FROM scores WHERE day != '' AND day < ?",
                 {engine::FormatLocalTime(now - kKeptScoreDays * 86400, "yyyyMMdd")});
  return engine::Json(nullptr);
}

// "data" is a JSON list inside a text. Every draw is checked before the first is written, so one
// bad draw refuses the whole batch.
engine::Json SaveDraws(Exchange& exchange) {
  const engine::Json body = exchange.Body();
  const engine::Json draws = body["data"].IsString() ? engine::Json::TryParse(body["data"].String()) : engine::Json();
  if (!draws.IsArray() || draws.Size() > 100) throw Refusal(400, "请求格式错误");
  for (const engine::Json& draw : draws.Items()) {
    if (!draw["rewardId"].IsInt() || !draw["rewardNum"].IsInt()) throw Refusal(400, "请求格式错误");
  }
  Database& db = exchange.backend.db;
  // The draws and the trimming succeed or fail together; within a batch, the order of the list
  // becomes the order of ids that LastDraws reads backwards.
  db.Transaction([&] {
    for (const engine::Json& draw : draws.Items()) {
      // Kept as sent: the lottery shows "rewardTime" as it is.
      const engine::Json time = draw["rewardTime"];
      // A text time is stored bare and any other as its JSON, so a number becomes its digits,
      // which LastDraws can recognise.
      db.Run("INSERT INTO draws (member_id, reward_id, reward_num, reward_time, activity_code) VALUES (?, ?, ?, ?, ?)",
             {exchange.Member(), draw["rewardId"].Long(), draw["rewardNum"].Long(),
              time.IsString() ? time.String() : time.Dump(), draw["activityCode"].String()});
    }
    db.Run(
        "DELETE FROM draws WHERE member_id = ? AND id NOT IN "
        "(SELECT id FROM draws WHERE member_id = ? ORDER BY id DESC LIMIT ?)",
        {exchange.Member(), exchange.Member(), kKeptDraws});
  });
  return engine::Json(nullptr);
}

engine::Json LastDraws(Exchange& exchange) {
  engine::Json list = engine::Json::Array();
  for (const Row& row : exchange.backend.db.Run(
           "SELECT reward_id, reward_num, reward_time, activity_code FROM draws WHERE member_id = ? "
           "ORDER BY id DESC LIMIT 50",
           {exchange.Member()})) {
    // The lottery shows the time as it comes, so a draw sent with its Unix second comes back as a date and time.
    const engine::Json time = engine::Json::TryParse(row.Text(2));
    // Digits parse as a number and are turned into a date and time, cut before the zone. A time
    // already written as a date is not a JSON number and is shown unchanged.
    const std::string shown = time.IsNumber() ? WireTime(time.Long()).substr(0, kShownTimeLength) : row.Text(2);
    list.Push(engine::Json::Object(
        {{"rewardId", row.Int(0)}, {"rewardNum", row.Int(1)}, {"rewardTime", shown}, {"activityCode", row.Text(3)}}));
  }
  return list;
}

}  // namespace

// The kind given to each log route is also its share of the store: "record" and "order record" are
// trimmed apart, so a flood of one does not push out the other.
void AddRecordRoutes(httplib::Server& server, Backend& backend) {
  Route(server, backend, "POST", "member/event/saveByEncrypt", Auth::kMember, LogBody("event"));
  Route(server, backend, "POST", "member/plot/batchSaveKeyByEncrypt", Auth::kMember, LogBody("changes"));
  Route(server, backend, "POST", "log/record", Auth::kMember,
        RecordBody("record", {"type", "content", "memberId", "url"}));
  Route(server, backend, "POST", "third/vorske/log/record", Auth::kMember,
        RecordBody("order record", {"type", "content", "memberId", "orderId", "url"}));

  Route(server, backend, "POST", "member/activity/saveRankInfoByEncrypt", Auth::kMember, SaveScore);
  // Nine digits at most, so stoll cannot overflow.
  Route(server, backend, "GET", R"(member/activity/(\d{1,9})/rank/total/sort100/info)", Auth::kMember,
        [](Exchange& exchange) {
          return Ranking(exchange, std::stoll(exchange.Match(1)), "", exchange.backend.config.rankingPlayers);
        });
  // Eight digits, the form in which SaveScore writes the day; a day without scores still gets its
  // simulated players.
  Route(server, backend, "GET", R"(member/activity/(\d{1,9})/rank/day/(\d{8})/group/info)", Auth::kMember,
        [](Exchange& exchange) {
          // One place of the group is left for the member who asks: a group of 20 has 19 simulated
          // players. A size of 0 gives none instead of -1.
          return Ranking(exchange, std::stoll(exchange.Match(1)), exchange.Match(2),
                         std::max(0, exchange.backend.config.rankingDailyGroup - 1));
        });
  // Nothing in the game creates card gifts, so both lists stay empty.
  Route(server, backend, "GET", "member/card/giveRecord", Auth::kMember,
        [](Exchange&) { return engine::Json::Array(); });
  Route(server, backend, "GET", "member/card/receiveRecord", Auth::kMember,
        [](Exchange&) { return engine::Json::Array(); });
  Route(server, backend, "POST", "member/card/draw/batchSave", Auth::kMember, SaveDraws);
  Route(server, backend, "GET", "member/card/draw/last50", Auth::kMember, LastDraws);
}

}  // namespace local_services
