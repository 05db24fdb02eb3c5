/*
 * Turns a JSON document into a checked Config, or stops at the first fault with a
 * std::runtime_error that names the place. ReadConfig loads the file and hands the parsed document
 * to ParseConfig, which walks it section by section and passes each nested object to a reader
 * together with a path such as "giftCodes[2].mail" for the messages. Times go through ConfigTime
 * and prices through ReadGoods, both of which can also be called from outside. Nothing is kept
 * between calls, so a failed parse leaves no half-filled settings behind.
 */
#include "local_services/config.h"

#include <fmt/core.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/base/calendar.h"
#include "engine/base/text.h"

namespace local_services {
namespace {

constexpr int64_t kDay = 86400;
constexpr int64_t kHour = 3600;

// Because this never returns, callers may use a value straight after the check that guards it, as
// ConfigTime does when it dereferences its optional.
[[noreturn]] void Bad(std::string_view what) {
  throw std::runtime_error(fmt::format("local backend settings: {}", what));
}

// A missing list reads as an empty one, while a node of another kind throws. A caller that needs
// entries has to check the size itself, as ParseConfig does for the nicknames.
std::vector<std::string> Texts(const engine::Json& list, std::string_view what) {
  if (list.Exists() && !list.IsArray()) Bad(fmt::format("{} must be a list", what));
  std::vector<std::string> texts;
  for (const engine::Json& item : list.Items()) {
    if (!item.IsString()) Bad(fmt::format("{} holds something that is no text", what));
    texts.push_back(item.String());
  }
  return texts;
}

// A missing key comes back as empty text and only a value of the wrong type throws, so each
// required field needs its own check for emptiness afterwards.
std::string Text(const engine::Json& node, std::string_view key, std::string_view where) {
  const engine::Json value = node[key];
  if (value.Exists() && !value.IsString()) Bad(fmt::format("{}.{} must be a text", where, key));
  return value.String();
}

// Reads the mails of the list and those inside gift codes alike. An empty `key` or `to` passes
// here, because only the list needs them; ParseConfig checks them there.
MailTemplate ReadMail(const engine::Json& node, std::string_view where) {
  if (!node.IsObject()) Bad(fmt::format("{} must be an object", where));
  MailTemplate mail{.key = Text(node, "key", where),
                    .title = Text(node, "title", where),
                    .content = Text(node, "content", where),
                    .reward = node["reward"].Exists() ? node["reward"].Clone() : engine::Json::Array(),
                    .days = node["days"].Int(30),
                    .to = Text(node, "to", where)};
  if (mail.title.empty()) Bad(fmt::format("{} needs a title", where));
  if (!mail.reward.IsArray()) Bad(fmt::format("{}.reward must be a list", where));
  // A missing reward has become an empty list by now, so this loop passes over it; each entry that
  // is present must carry both numbers.
  for (const engine::Json& item : mail.reward.Items()) {
    if (!item["id"].IsInt() || !item["count"].IsInt()) Bad(fmt::format("{}.reward needs whole ids and counts", where));
  }
  if (mail.days < 1) Bad(fmt::format("{}.days must be 1 or more", where));
  return mail;
}

// Builds the whole rule first and checks it afterwards, so the checks below can compare fields
// with each other. The epoch has no default: ConfigTime throws on a text that is no date while the
// rule is being built.
CalendarRule ReadRule(const engine::Json& node, std::string_view where) {
  if (!node.IsObject()) Bad(fmt::format("{} must be an object", where));
  // Days and hours add up to one length: lengthDays 6 and lengthHours 12 give 518400 + 43200 =
  // 561600 seconds.
  CalendarRule rule{.code = Text(node, "code", where),
                    .codes = Texts(node["codes"], fmt::format("{}.codes", where)),
                    .numbers = node["numbers"].Ints(),
                    .epoch = ConfigTime(Text(node, "epoch", where)),
                    .everyDays = node["everyDays"].Int(),
                    .lengthSeconds = node["lengthDays"].Long() * kDay + node["lengthHours"].Long() * kHour,
                    .noticeSeconds = node["noticeHours"].Long() * kHour,
                    .keepEnded = node["keepEnded"].Bool(),
                    .feature = Text(node, "feature", where),
                    .idBase = node["idBase"].Long(),
                    .editions = node["editions"].Int()};
  if (rule.feature.empty()) Bad(fmt::format("{} needs the feature that it belongs to", where));
  // The two sides are equal when both are missing or both are given, so this one comparison
  // refuses either case and leaves exactly one source of codes.
  if (rule.code.empty() == rule.codes.empty()) Bad(fmt::format("{} needs either a code or a list of codes", where));
  // One code with the placeholder is enough to make `numbers` necessary, even if the other codes
  // of the list are fixed, since its turn comes in the cycle too.
  const bool numbered = rule.code.find("{n}") != std::string::npos ||
                        std::any_of(rule.codes.begin(), rule.codes.end(),
                                    [](const std::string& code) { return code.find("{n}") != std::string::npos; });
  if (numbered && rule.numbers.empty()) Bad(fmt::format("{} needs numbers", where));
  if (rule.editions < 0) Bad(fmt::format("{}: editions cannot be negative", where));
  // Windows of one rule must not overlap, but may touch: with everyDays 7 the limit is 604800
  // seconds, and a length of exactly that makes each window end as the next begins. The length is
  // made of whole hours, so anything above zero is at least one hour.
  if (rule.everyDays <= 0 || rule.lengthSeconds <= 0 || rule.lengthSeconds > rule.everyDays * kDay) {
    Bad(fmt::format("{}: a window must last from an hour up to everyDays", where));
  }
  // The notice must be shorter than the period, so that a window is announced only after the one
  // before it has begun. With everyDays 7, noticeHours 167 passes and 168 is refused.
  if (rule.noticeSeconds < 0 || rule.noticeSeconds >= rule.everyDays * kDay) {
    Bad(fmt::format("{}: bad noticeHours", where));
  }
  return rule;
}

}  // namespace

// Goods ids are member names in JSON and therefore texts, which have to be parsed into numbers.
// Should two names parse to the same number, the later one replaces the earlier price.
std::map<int64_t, int64_t> ReadGoods(const engine::Json& node, std::string_view where) {
  std::map<int64_t, int64_t> goods;
  if (!node.Exists()) return goods;
  if (!node.IsObject()) Bad(fmt::format("{} must be an object of goods ids and prices", where));
  for (const auto& [id, price] : node.Members()) {
    const std::optional<int64_t> number = engine::ParseInt(id);
    // The order of the tests matters: the optional is looked into only once it is known to hold a
    // number, and the price is compared only once it is known to be whole. Both 0 and
    // kMaxGoodsPrice itself are accepted.
    if (!number || *number <= 0 || !price.IsInt() || price.Long() < 0 || price.Long() > kMaxGoodsPrice) {
      Bad(fmt::format("{}: '{}' needs a whole id above 0 and a price from 0 to {}", where, id, kMaxGoodsPrice));
    }
    goods[*number] = price.Long();
  }
  return goods;
}

int64_t ConfigTime(const std::string& text) {
  const std::optional<int64_t> time = engine::ParseDateTime(text);
  if (!time) Bad(fmt::format("'{}' is no date and time (yyyy-MM-dd HH:mm)", text));
  return *time;
}

// Sections differ in what their absence means: switches, nicknames and rankKey must be there,
// whereas the calendar, mails, gift codes and goods may be left out and then stay empty.
Config ParseConfig(const engine::Json& document) {
  if (!document.IsObject()) Bad("the file must hold one object");
  Config config;

  config.switches = engine::Json::Array();
  const engine::Json switches = document["switches"];
  if (!switches.IsObject()) Bad("switches must be an object of names and values");
  for (const auto& [name, value] : switches.Members()) {
    if (!value.IsNumber() && !value.IsString()) Bad(fmt::format("switch {} must be a number or a text", name));
    // Each name and value pair of the file becomes an object of its own: "x": 1 turns into
    // {"englishFieldName": "x", "defaultValue": 1}.
    config.switches.Push(engine::Json::Object({{"englishFieldName", name}, {"defaultValue", value.Clone()}}));
  }
  config.stopServiceStart = Text(document["stopService"], "start", "stopService");
  config.stopServiceEnd = Text(document["stopService"], "end", "stopService");
  // The settings keep these times as text, so ConfigTime is called only for its throw and its
  // result is dropped. An empty text means that the time is not set and skips the check.
  if (!config.stopServiceStart.empty()) ConfigTime(config.stopServiceStart);
  if (!config.stopServiceEnd.empty()) ConfigTime(config.stopServiceEnd);
  config.minVersion = Text(document, "minVersion", "the file");

  const engine::Json calendar = document["calendar"];
  config.built = Texts(calendar["built"], "calendar.built");
  const engine::Json rules = calendar["rules"];
  if (rules.Exists() && !rules.IsArray()) Bad("calendar.rules must be a list");
  for (int i = 0; i < rules.Size(); ++i)
    config.calendar.push_back(ReadRule(rules[i], fmt::format("calendar.rules[{}]", i)));

  const engine::Json mails = document["mails"];
  for (int i = 0; i < mails.Size(); ++i) {
    MailTemplate mail = ReadMail(mails[i], fmt::format("mails[{}]", i));
    // These two fields are required here and not in ReadMail, which also serves gift codes.
    if (mail.key.empty() || (mail.to != "welcome" && mail.to != "all")) {
      Bad(fmt::format("mails[{}] needs a key and \"to\": \"welcome\" or \"all\"", i));
    }
    config.mails.push_back(std::move(mail));
  }
  const engine::Json codes = document["giftCodes"];
  for (int i = 0; i < codes.Size(); ++i) {
    const std::string where = fmt::format("giftCodes[{}]", i);
    const engine::Json node = codes[i];
    // A start or end that is absent becomes 0, which stands for open-ended. One that is present
    // must be a valid time, so an empty text there throws instead of counting as absent.
    GiftCode code{.code = Text(node, "code", where),
                  .mail = ReadMail(node["mail"], where + ".mail"),
                  .limit = node["limit"].Int(),
                  .startsAt = node.Has("starts") ? ConfigTime(Text(node, "starts", where)) : 0,
                  .endsAt = node.Has("ends") ? ConfigTime(Text(node, "ends", where)) : 0};
    if (code.code.empty() || code.code.size() > 64) Bad(where + " needs a code of 1 to 64 characters");
    config.giftCodes.push_back(std::move(code));
  }
  config.nicknames = Texts(document["nicknames"], "nicknames");
  if (config.nicknames.size() < 4) Bad("nicknames needs at least four names");

  const engine::Json rankings = document["rankings"];
  // The defaults for missing numbers are given here and differ from the zeros in the struct: a
  // file without rankings yields 0 players, a daily group of 30 and a top score of 1000.
  config.rankingPlayers = rankings["players"].Int();
  config.rankingDailyGroup = rankings["dailyGroup"].Int(30);
  config.rankingTopScore = rankings["topScore"].Int(1000);
  config.invitedFriends = document["share"]["invitedFriends"].Int();
  config.rankKey = Text(document, "rankKey", "the file");
  if (config.rankKey.size() != 16) Bad("rankKey must have 16 characters");
  config.goods = ReadGoods(document["goods"], "goods");
  config.pay = document["answers"]["pay"].String("ask");
  config.ad = document["answers"]["ad"].String("ask");
  // Both answers share one set of allowed words; the pointers let the loop check the fields in
  // place without copying the texts.
  for (const std::string* answer : {&config.pay, &config.ad}) {
    if (*answer != "accept" && *answer != "cancel" && *answer != "ask") Bad("answers must be accept, cancel or ask");
  }
  return config;
}

// Only JsonError is caught, to put the path in front of the parser's message. Errors that Bad
// raises inside ParseConfig are plain runtime errors and pass through as they are.
Config ReadConfig(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) Bad(fmt::format("cannot read {}", path));
  std::stringstream text;
  text << file.rdbuf();
  try {
    return ParseConfig(engine::Json::Parse(text.str()));
  } catch (const engine::JsonError& error) {
    Bad(fmt::format("{}: {}", path, error.what()));
  }
}

}  // namespace local_services
