/*
 * Checks a JSON type whose values are handles to shared nodes: copying a handle keeps the node,
 * Clone makes a separate tree, and a write through one handle shows through the others. The tests
 * cover strict parsing, lenient reading, changes in place and writing. Reading something absent
 * yields a missing value, while writing to one throws. Written text is compared with RapidJSON's
 * own writer and, for the writing that keeps finished pieces of text, with a fresh Dump. Key order
 * is kept in text but ignored in comparison.
 */
#include "engine/json/json.h"

#include <gtest/gtest.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/base/text.h"

namespace {

/// The text that the library's own writer gives for a document.
void LibraryWrite(rapidjson::Writer<rapidjson::StringBuffer>& writer, const Json& json) {
  // RapidJSON's writer copies bytes as they come by default, so invalid UTF-8 is repaired here
  // first, as Dump is expected to do.
  const auto text = [&](const std::string& value, bool key) {
    const std::string valid = engine::ToValidUtf8(value);
    key ? writer.Key(valid.data(), static_cast<rapidjson::SizeType>(valid.size()))
        : writer.String(valid.data(), static_cast<rapidjson::SizeType>(valid.size()));
  };
  switch (json.Kind()) {
    case Json::Type::kBool:
      writer.Bool(json.Bool());
      break;
    case Json::Type::kInt:
      writer.Int64(json.Long());
      break;
    case Json::Type::kDouble:
      // By default RapidJSON's writer refuses NaN and infinity and writes nothing, which would
      // leave a gap in the text; null stands in.
      std::isfinite(json.Double()) ? writer.Double(json.Double()) : writer.Null();
      break;
    case Json::Type::kString:
      text(json.String(), false);
      break;
    case Json::Type::kArray:
      writer.StartArray();
      for (const Json& item : json.Items()) LibraryWrite(writer, item);
      writer.EndArray();
      break;
    case Json::Type::kObject:
      writer.StartObject();
      for (const auto& [key, value] : json.Members()) {
        text(key, true);
        LibraryWrite(writer, value);
      }
      writer.EndObject();
      break;
    default:
      writer.Null();
  }
}

TEST(Json, TextRoundTripKeepsKeyOrderAndExactIntegers) {
  const std::string text =
      R"({"zeta":1,"alpha":[9007199254740993,-9223372036854775808,9223372036854775807],"mid":{"b":true,"a":null},)"
      R"("name":"贝壳湾","pi":3.25})";
  const Json json = Json::Parse(text);
  EXPECT_EQ(json.Dump(), text);
  // 2^53 + 1, the first whole number a double cannot hold: read through a double it would come
  // back one less.
  EXPECT_EQ(json["alpha"][0].Long(), 9007199254740993);
  EXPECT_EQ(json["alpha"][1].Long(), std::numeric_limits<int64_t>::min());
  EXPECT_EQ(json["alpha"][2].Long(), std::numeric_limits<int64_t>::max());

  std::vector<std::string> keys;
  for (const auto& [key, value] : json.Members()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"zeta", "alpha", "mid", "name", "pi"}));

  // A key written twice keeps its first place and its last value.
  EXPECT_EQ(Json::Parse(R"({"a":1,"b":2,"a":3})").Dump(), R"({"a":3,"b":2})");
  EXPECT_EQ(Json::Parse(R"({"a":[1,{}]})").DumpIndented(), "{\n  \"a\": [\n    1,\n    {}\n  ]\n}");
  // Widened to double, 0.1f is about 0.1000000015; the short form has to be brought back.
  EXPECT_EQ(Json(0.1f).Dump(), "0.1");
}

TEST(Json, BadTextIsAClearError) {
  struct Case {
    std::string text;
    std::string message;
  };
  // Depth must be noticed while reading, so that a million open brackets are refused without
  // running out of stack. The row with the embedded zero gives its length, 7, since the literal
  // would otherwise end at the zero.
  const Case cases[] = {
      {"", "malformed"},
      {"{\"a\":1", "malformed"},
      {"[1,]", "malformed"},
      {"{\"a\":1} x", "malformed"},
      {"nul", "malformed"},
      {"1e999", "malformed"},
      {std::string("[1]\0[2]", 7), "zero byte"},
      {"\"\xff\"", "UTF-8"},
      {"{\"\xc3\x28\":1}", "UTF-8"},
      {"[\"\xed\xa0\x80\"]", "UTF-8"},
      {R"(["\udc00"])", "UTF-8"},
      {std::string(201, '[') + std::string(201, ']'), "deeper"},
      {std::string(1'000'000, '['), "deeper"},
      {std::string(100'000, '{'), "malformed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 20));
    try {
      Json::Parse(c.text);
      ADD_FAILURE() << "no error";
    } catch (const engine::JsonError& error) {
      EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
    }
    // TryParse turns the same errors into a missing value.
    EXPECT_FALSE(Json::TryParse(c.text).Exists());
    // Reading the members' texts checks the whole text just as strictly.
    try {
      Json::MemberTexts(c.text);
      ADD_FAILURE() << "no error from the members' texts";
    } catch (const engine::JsonError& error) {
      EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
    }
  }
  // The limit is generous for real documents.
  EXPECT_NO_THROW(Json::Parse(std::string(200, '[') + std::string(200, ']')));
  // An escaped surrogate pair is one character; the lone half in the rows above is an error.
  EXPECT_EQ(Json::Parse(R"(["\ud83d\ude00"])")[0].String(), "😀");
}

TEST(Json, MembersTextsReadBackAsTheParsedMembers) {
  // The third text writes a key twice: both readings keep its first place and last value. The
  // fourth holds 2^64 - 1, beyond a signed 64-bit integer.
  const std::string texts[] = {
      R"({})",
      R"( { "a" : 1 , "b":"x\"}" ,"c" :[1,{"d":[]}],"e":{"f":{"g":null}}, "h":true,"i":-2.5e3 } )",
      R"({"twice":1,"other":[2],"twice":{"last":3}})",
      "{\n\t\"s\":\t\"\u00e9 Ã©\",\r\n\"n\":18446744073709551615}",
  };
  for (const std::string& text : texts) {
    SCOPED_TRACE(text);
    const Json parsed = Json::Parse(text);
    const auto members = Json::MemberTexts(text);
    ASSERT_TRUE(members.has_value());
    ASSERT_EQ(static_cast<int>(members->size()), parsed.Size());
    for (size_t k = 0; k < members->size(); ++k) {
      const auto& [key, value] = (*members)[k];
      EXPECT_EQ(key, parsed.Members()[k].first);
      // A member's text is a document in itself: parsed alone, it must equal the member.
      EXPECT_EQ(Json::Parse(value), parsed[key]) << value;
    }
  }
  // Valid JSON that is not an object has no members to give and yields no value, not an error.
  for (const char* other : {"[1, {\"a\": 2}]", "\"text\"", "3", "null"})
    EXPECT_FALSE(Json::MemberTexts(other)) << other;
}

TEST(Json, TextThatIsNotUtf8IsRepairedWhenWritten) {
  // Text put in by code is not refused on the way in; Dump replaces the bad bytes with U+FFFD, so
  // its output can be parsed again.
  const Json json = Json::Object({{"nick\xff", "ab\xc3"}});
  const std::string text = json.Dump();
  EXPECT_EQ(text, "{\"nick\xEF\xBF\xBD\":\"ab\xEF\xBF\xBD\"}");
  EXPECT_NO_THROW(Json::Parse(text));
}

TEST(Json, CompactTextIsTheLibraryWritersText) {
  Json numbers = Json::Array();
  // Both zeros, the ends of the double range and fractions of many digits have to match digit for
  // digit; NaN and infinity become null.
  for (const double value : {0.0, -0.0, 0.1, 1.0 / 3, 1e21, 1e-7, 123456789.125, -2.5e-300, 5e-324,
                             1.7976931348623157e308, std::nan(""), std::numeric_limits<double>::infinity()}) {
    numbers.Push(Json(value));
  }
  for (const int64_t value :
       {int64_t{0}, int64_t{-1}, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max()}) {
    numbers.Push(Json(value));
  }
  std::string controls;
  for (int c = 0; c < 0x20; ++c) controls += static_cast<char>(c);
  const Json document = Json::Object(
      {{"numbers", numbers},
       {"texts",
        Json::Array({"", "plain", "贝壳湾 😀", controls + "\"/\x7f", std::string("nul\0inside", 10), "bad\xff\xc3"})},
       {"flags", Json::Array({true, false, nullptr, Json::Object(), Json::Array()})},
       {"key \"quoted\"\n\xfe", Json::Object({{"deep", Json::Array({Json::Array({1})})}})}});
  rapidjson::StringBuffer buffer;
  rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
  LibraryWrite(writer, document);
  EXPECT_EQ(document.Dump(), std::string(buffer.GetString(), buffer.GetSize()));
  // A second pass changes nothing: what became null or U+FFFD stays so.
  EXPECT_EQ(Json::Parse(document.Dump()).Dump(), document.Dump());
}

// The save is written with its containers' kept texts: after any change, however deep and by whatever road, the text
// must be what a fresh writing gives.
TEST(Json, KeptTextFollowsEveryChange) {
  // Builds a new tree on each call, so a change starts from the same document and the untouched
  // state can be had again for comparison.
  const auto save = [] {
    Json cells = Json::Array();
    for (int i = 0; i < 20; ++i) cells.Push(Json::Object({{"id", 1000 + i}, {"stack", Json::Array({i, i + 1})}}));
    return Json::Object(
        {{"Level", 30},
         {"Slot", cells},
         {"Events", Json::Object({{"fish", Json::Object({{"points", 5}, {"claimed", Json::Array()}})},
                                  {"bake", Json::Object({{"round", 2}, {"name", "第二轮 of the bake"}})}})}});
  };
  // The changes take a const handle: const binds the handle, not the node, so Set through it still
  // alters the document.
  const std::vector<std::pair<const char*, std::function<void(const Json&)>>> changes = {
      {"a top member", [](const Json& d) { d.Set("Level", 31); }},
      {"a deep member", [](const Json& d) { d["Events"]["fish"].Set("points", 6); }},
      {"an item of an item", [](const Json& d) { d["Slot"][7]["stack"].Set(1, 99); }},
      {"a push", [](const Json& d) { d["Events"]["fish"]["claimed"].Push(3); }},
      {"an insert",
       [](const Json& d) {
         d["Slot"].Insert(0, Json::Object({{"id", 1}}));
       }},
      {"a removal", [](const Json& d) { d["Events"]["bake"].Remove("round"); }},
      {"an item's removal", [](const Json& d) { d["Slot"][3]["stack"].RemoveAt(0); }},
      {"a clearing", [](const Json& d) { d["Slot"][5].Clear(); }},
      {"an addition", [](const Json& d) { d["Events"]["fish"].Add("points", 4); }},
      {"an ensured member", [](const Json& d) { d["Events"].Ensure("dig").Set("level", 1); }},
      {"a held handle", [](const Json& d) { d["Slot"][9].Set("id", 7); }},
      {"a node moved in from elsewhere", [](const Json& d) { d["Events"].Set("moved", d["Slot"][2]); }},
      {"a node taken out, changed and put back",
       [](const Json& d) {
         // The handle keeps the node alive while it is out of the tree. It is changed there, so a
         // text kept from before is stale when the node returns, now at the top level.
         const Json fish = d["Events"]["fish"];
         d["Events"].Remove("fish");
         fish.Set("points", 70);
         d.Set("fish", fish);
       }},
  };
  for (const auto& [what, change] : changes) {
    SCOPED_TRACE(what);
    const Json document = save();
    // Taken before the change, to write later through a handle whose place in the list may have
    // moved: after the insert at 0 it is item 10.
    const Json held = document["Slot"][9];
    const Json copy = document.Clone();
    // This first writing fills the kept texts; without it the later one would have nothing stale
    // to get wrong.
    document.DumpKeepingText();
    copy.DumpKeepingText();
    change(document);
    EXPECT_EQ(document.DumpKeepingText(), document.Dump());
    // A second change, after the texts were kept again: it has to reach the containers above the
    // held item, though the call names none of them.
    held.Set("stack", Json::Array({4}));
    EXPECT_EQ(document.DumpKeepingText(), document.Dump());
    // The clone must not follow the document's changes, so it still reads like a new save.
    EXPECT_EQ(copy.DumpKeepingText(), save().Dump());
    EXPECT_EQ(Json::Parse(document.DumpKeepingText()), document);
  }
}

// A large object is looked up through an index that reads build; writes made before and after it must find the same
// members, never adding a second one under a key that is there.
TEST(Json, ALargeObjectKeepsOneMemberAKeyWhetherWrittenBeforeOrAfterItIsRead) {
  const Json object = Json::Object();
  for (int i = 0; i < 20; ++i) object.Set("key" + std::to_string(i), i);
  object.Set("key3", 30);
  EXPECT_EQ(object["key19"].Int(), 19);
  object.Set("key15", 150);
  object.Set("key20", 20);
  object.Set("key3", 300);
  // Twenty keys from the loop and key20; the rewritten ones added none.
  EXPECT_EQ(object.Size(), 21);
  EXPECT_EQ(object["key3"].Int(), 300);
  EXPECT_EQ(object["key15"].Int(), 150);
  EXPECT_EQ(object["key20"].Int(), 20);
  EXPECT_TRUE(object.Remove("key4"));
  object.Set("key4", 4);
  // A removed key set again goes to the end, while key3 kept its place through two rewrites.
  EXPECT_EQ(object.Members().back().first, "key4");
  EXPECT_EQ(object.Members()[3].second.Int(), 300);
  EXPECT_EQ(Json::Parse(object.Dump()), object);
}

TEST(Json, HeldNodeStaysValidWhileItsParentGrows) {
  Json save = Json::Object();
  Json slots = save.Set("Slot", Json::Array());
  Json first = slots.Push(Json::Object({{"id", 1}}));
  // A thousand pushes and new members make both containers grow, which a handle tied to a position
  // in memory would not survive.
  for (int i = 0; i < 1000; ++i) {
    slots.Push(Json::Object({{"id", i}}));
    save.Set("key" + std::to_string(i), i);
  }
  first.Set("id", 42);
  EXPECT_EQ(save["Slot"][0]["id"].Int(), 42);
  EXPECT_TRUE(save["Slot"].SameNode(slots));
  EXPECT_EQ(save["key999"].Int(), 999);
  // Item 0 is the node held as first, so the item pushed with id 999 stands at 1000.
  EXPECT_EQ(save.At("/Slot/1000/id").Int(), 999);

  // Removed from its parent, the node lives on as a value of its own.
  ASSERT_TRUE(slots.RemoveAt(0));
  first.Set("id", 7);
  EXPECT_EQ(first["id"].Int(), 7);
  // The new item 0 is the loop's first push, with id 0; the 7 went only to the detached node.
  EXPECT_EQ(save["Slot"][0]["id"].Int(), 0);
}

TEST(Json, ReadingAMissingMemberCreatesNothing) {
  const Json save = Json::Parse(R"({"Coin":5,"list":[1]})");
  const std::string before = save.Dump();
  // A missing value can be indexed further; the chain ends in missing, and Int gives 0 or the
  // fallback passed to it.
  EXPECT_EQ(save["Gem"]["deep"][3].Int(), 0);
  EXPECT_EQ(save["Gem"].Int(7), 7);
  EXPECT_FALSE(save["Gem"].Exists());
  EXPECT_FALSE(save["list"][5].Exists());
  EXPECT_FALSE(save["Coin"]["x"].Exists());
  EXPECT_FALSE(save.At("/list/01").Exists());
  EXPECT_FALSE(save.Has("Gem"));
  EXPECT_EQ(save.Dump(), before);
  // A missing value has no place in the document, so a write would be lost; it throws instead. So
  // does a push to a number.
  EXPECT_THROW(save["Gem"].Set("a", 1), engine::JsonError);
  EXPECT_THROW(save["Coin"].Push(1), engine::JsonError);
}

TEST(Json, PuttingAParentedNodeSomewhereElseCopiesIt) {
  Json save = Json::Object();
  Json reward = save.Set("reward", Json::Object({{"id", 1}}));
  // The reward already has a parent, so Set stores a copy and returns the handle of that copy.
  Json copy = save.Set("again", reward);
  EXPECT_FALSE(copy.SameNode(reward));
  copy.Set("id", 2);
  EXPECT_EQ(save["reward"]["id"].Int(), 1);
  EXPECT_EQ(save["again"]["id"].Int(), 2);

  // A node put inside itself would make a cycle: it is copied too.
  Json loop = save.Set("loop", Json::Object({{"a", 1}}));
  loop.Set("self", loop);
  // The save contains loop, so this would close a cycle as well; root gets a copy of the whole
  // save instead.
  loop.Set("root", save);
  EXPECT_EQ(save["loop"]["self"]["a"].Int(), 1);
  EXPECT_FALSE(save["loop"]["self"]["self"].Exists());
  EXPECT_EQ(save["loop"]["root"]["reward"]["id"].Int(), 1);

  // A node without a parent is taken as it is, so later writes through the variable show in the document.
  Json fresh = Json::Array();
  Json stored = save.Set("fresh", fresh);
  EXPECT_TRUE(stored.SameNode(fresh));
  fresh.Push(3);
  EXPECT_EQ(save["fresh"][0].Int(), 3);
}

TEST(Json, LenientReadsForSaves) {
  struct Case {
    const char* text;
    int asInt;
    double asDouble;
    bool asBool;
    const char* asString;
  };
  // Int cuts toward zero (-2.9 gives -2) and clamps to the int range. Text is read as a number
  // with its spaces ignored, yet String returns it unchanged. Truth does not turn into a number:
  // both true and the text "true" are 0 by Int but true by Bool.
  const Case cases[] = {
      {R"(5)", 5, 5, true, "5"},
      {R"(0)", 0, 0, false, "0"},
      {R"(-2.9)", -2, -2.9, true, "-2.9"},
      {R"("1")", 1, 1, true, "1"},
      {R"(" 12 ")", 12, 12, true, " 12 "},
      {R"("3.7")", 3, 3.7, true, "3.7"},
      {R"("true")", 0, 0, true, "true"},
      {R"("abc")", 0, 0, false, "abc"},
      {R"(true)", 0, 0, true, ""},
      {R"(null)", 0, 0, false, ""},
      {R"([1])", 0, 0, false, ""},
      {R"({})", 0, 0, false, ""},
      {R"(1e300)", std::numeric_limits<int>::max(), 1e300, true, "1e+300"},
      {R"(9223372036854775807)", std::numeric_limits<int>::max(), 9223372036854775807.0, true, "9223372036854775807"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const Json value = Json::Parse(c.text);
    EXPECT_EQ(value.Int(), c.asInt);
    EXPECT_DOUBLE_EQ(value.Double(), c.asDouble);
    EXPECT_EQ(value.Bool(), c.asBool);
    EXPECT_EQ(value.String(), c.asString);
  }
  // Items that are no number become 0 and keep their place, so the list has the same length.
  EXPECT_EQ(Json::Parse(R"([1,"2",3.5,"x",null])").Ints(), (std::vector<int>{1, 2, 3, 0, 0}));
  EXPECT_EQ(Json::Parse(R"("-9223372036854775808")").Long(), std::numeric_limits<int64_t>::min());
  EXPECT_EQ(Json::Parse(R"(1e300)").Long(), std::numeric_limits<int64_t>::max());
}

TEST(Json, StrictTypeTestsForTables) {
  using Type = Json::Type;
  const Json row = Json::Parse(R"({"i":1,"d":1.0,"s":"1","b":true,"n":null,"a":[],"o":{}})");
  const std::pair<const char*, Type> cases[] = {{"i", Type::kInt},    {"d", Type::kDouble},    {"s", Type::kString},
                                                {"b", Type::kBool},   {"n", Type::kNull},      {"a", Type::kArray},
                                                {"o", Type::kObject}, {"none", Type::kMissing}};
  for (const auto& [key, type] : cases) {
    SCOPED_TRACE(key);
    const Json value = row[key];
    EXPECT_EQ(value.Kind(), type);
    EXPECT_EQ(value.IsInt(), type == Type::kInt);
    EXPECT_EQ(value.IsNumber(), type == Type::kInt || type == Type::kDouble);
    EXPECT_EQ(value.IsString(), type == Type::kString);
    EXPECT_EQ(value.IsBool(), type == Type::kBool);
    // IsNull covers missing too; Kind or Exists tells the two apart.
    EXPECT_EQ(value.IsNull(), type == Type::kNull || type == Type::kMissing);
  }
}

TEST(Json, NullIsAStoredValue) {
  Json save = Json::Object();
  save.Set("gone", nullptr);
  // Setting a missing value stores a null: the member then exists and is written.
  save.Set("missing", Json());
  EXPECT_TRUE(save.Has("gone"));
  EXPECT_TRUE(save["missing"].Exists());
  EXPECT_TRUE(save["gone"].IsNull());
  EXPECT_EQ(save.Dump(), R"({"gone":null,"missing":null})");
  EXPECT_EQ(Json::Parse(save.Dump()), save);
}

TEST(Json, Changes) {
  Json save = Json::Parse(R"({"Coin":"5","list":[1,2],"word":"x"})");
  // Text that reads as a number counts: "5" + 3 = 8, and the member becomes a number. An absent
  // member starts at 0, and the sum stops at the 64-bit limit instead of wrapping.
  EXPECT_EQ(save.Add("Coin", 3), 8);
  EXPECT_EQ(save.Add("Gem", 2), 2);
  EXPECT_EQ(save.Add("Gem", std::numeric_limits<int64_t>::max()), std::numeric_limits<int64_t>::max());
  EXPECT_THROW(save.Add("word", 1), engine::JsonError);
  EXPECT_THROW(save.Add("list", 1), engine::JsonError);

  Json list = save["list"];
  list.Insert(0, 0);
  // The list has three items here, and index 3, equal to its length, appends; index 9 would leave
  // a gap and throws.
  list.Set(3, 3);
  EXPECT_THROW(list.Set(9, 1), engine::JsonError);
  EXPECT_THROW(list.Insert(-1, 1), engine::JsonError);
  EXPECT_EQ(list.Dump(), "[0,1,2,3]");

  // Ensure keeps a member of the wanted kind and replaces one of another kind.
  EXPECT_TRUE(save.Ensure("list", Json::Array()).SameNode(list));
  EXPECT_TRUE(save.Ensure("word", Json::Object()).IsObject());
  // The 0 is a default only: Coin is already a number and keeps its 8.
  EXPECT_EQ(save.Ensure("Coin", 0).Int(), 8);

  EXPECT_TRUE(save.Remove("word"));
  EXPECT_FALSE(save.Remove("word"));
  EXPECT_FALSE(list.RemoveAt(4));
  list.Clear();
  EXPECT_TRUE(list.Empty());
  EXPECT_EQ(save.Dump(), R"({"Coin":8,"list":[],"Gem":9223372036854775807})");
}

TEST(Json, ManyMembersAreFoundAfterEveryKindOfChange) {
  // Large objects are searched through an index, which every change has to keep right.
  Json big = Json::Object();
  for (int i = 0; i < 40; ++i) big.Set("k" + std::to_string(i), i);
  EXPECT_TRUE(big.Remove("k3"));
  big.Set("k3", 300);
  big.Set("k10", 1000);
  Json copy = big.Clone();
  copy.Set("extra", 1);
  for (int i = 0; i < 40; ++i) {
    const int expected = i == 3 ? 300 : i == 10 ? 1000 : i;
    // The fallback -1 tells a lost member from k0, whose value is 0.
    EXPECT_EQ(big["k" + std::to_string(i)].Int(-1), expected) << i;
    EXPECT_EQ(copy["k" + std::to_string(i)].Int(-1), expected) << i;
  }
  EXPECT_EQ(big.Members().back().first, "k3");
  EXPECT_FALSE(big.Has("extra"));
  // Clear has to empty the index too, or k1 could still be found.
  big.Clear();
  EXPECT_FALSE(big.Has("k1"));
  big.Set("k1", 1);
  EXPECT_EQ(big["k1"].Int(), 1);
}

TEST(Json, EqualityComparesValuesNotKeyOrder) {
  // Numbers compare by value, so 1 equals 1.0 although their kinds differ; the text "1" does not
  // equal the number.
  EXPECT_EQ(Json::Parse(R"({"a":1,"b":[1,2.0]})"), Json::Parse(R"({"b":[1.0,2],"a":1})"));
  EXPECT_NE(Json::Parse(R"({"a":1})"), Json::Parse(R"({"a":"1"})"));
  EXPECT_NE(Json::Parse(R"({"a":1})"), Json::Parse(R"({"a":1,"b":1})"));
  EXPECT_NE(Json::Parse(R"([1,2])"), Json::Parse(R"([2,1])"));
  // A stored null and a missing value differ, although IsNull holds for both.
  EXPECT_NE(Json(nullptr), Json());
}

}  // namespace
