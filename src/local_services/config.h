// The local backend's rules, read once from its JSON file: remote switches, the calendar, gift codes, mails, the
// nickname bank and the simulated ranking players.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/json/json.h"

namespace local_services {

/// One rolling series of calendar entries: back to back windows from `epoch`, numbered from 0.
struct CalendarRule {
  /// The entry's code; "{n}" is replaced by the window's number from `numbers`, cycled ("season_{n}").
  std::string code;
  /// Codes cycled window by window instead of one code (week events need a new code each time). Here "{n}" counts
  /// the editions of each code apart: the k-th time a code comes round it takes `numbers`[k], cycled
  /// ("Bingo_{n}": Bingo_1, then Bingo_2 when bingo's turn comes again).
  std::vector<std::string> codes;
  std::vector<int> numbers;
  /// Unix seconds of the first window's start.
  int64_t epoch = 0;
  /// A new window begins every `everyDays` at the epoch's local time of day; each lasts `lengthSeconds` and is
  /// announced `noticeSeconds` early.
  int everyDays = 0;
  int64_t lengthSeconds = 0;
  int64_t noticeSeconds = 0;
  /// The newest window stays listed after it ended, until the next one begins (events that settle after their end).
  bool keepEnded = false;
  /// The calendar lists the rule only when this name is in the built list.
  std::string feature;
  /// Entry ids are `idBase` plus the window's number.
  int64_t idBase = 0;
  /// How many windows the series has, from its epoch on; 0: it runs on without end, before its epoch too. A series
  /// with a count has nothing before its first window and keeps nothing but its last after the count.
  int editions = 0;
};

struct MailTemplate {
  std::string key;
  std::string title;
  std::string content;
  /// [{"id", "count"}], or empty.
  engine::Json reward;
  int days = 30;
  /// "welcome": created by the gift-compensation request, once per member; "all": given to every member once.
  std::string to;
};

struct GiftCode {
  std::string code;
  MailTemplate mail;
  /// Redemptions over all members; 0 is no limit.
  int limit = 0;
  /// Unix seconds; 0 is open-ended.
  int64_t startsAt = 0;
  int64_t endsAt = 0;
};

struct Config {
  /// [{"englishFieldName", "defaultValue"}] in the file's order.
  engine::Json switches;
  std::string stopServiceStart;
  std::string stopServiceEnd;
  /// A login with an older client version ("iv") is asked to update.
  std::string minVersion;
  std::vector<std::string> built;
  std::vector<CalendarRule> calendar;
  std::vector<MailTemplate> mails;
  std::vector<GiftCode> giftCodes;
  std::vector<std::string> nicknames;
  int rankingPlayers = 0;
  int rankingDailyGroup = 0;
  int rankingTopScore = 0;
  int invitedFriends = 0;
  /// The rank score's key, agreed with the client.
  std::string rankKey;
  /// The goods on sale: goods id to price in whole yuan. An order is priced from here, never from the client.
  std::map<int64_t, int64_t> goods;
  /// "accept", "cancel" or "ask".
  std::string pay = "ask";
  std::string ad = "ask";
};

/// Throws std::runtime_error naming what is wrong.
Config ReadConfig(const std::string& path);
Config ParseConfig(const engine::Json& document);
/// The highest price of one goods, in whole yuan.
inline constexpr int64_t kMaxGoodsPrice = 100000;
/// `{"id": price}`; empty for a missing node. Throws std::runtime_error naming `where`.
std::map<int64_t, int64_t> ReadGoods(const engine::Json& node, std::string_view where);
/// Unix seconds of a local date-time text such as "2027-01-04 00:00"; throws on anything else.
int64_t ConfigTime(const std::string& text);

}  // namespace local_services
