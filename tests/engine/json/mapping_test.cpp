/*
 * Writes a pond of nested structs to JSON and reads it back, through one Members function per
 * struct that serves both directions. Names, types and order come from that list alone, so the
 * expected text follows the order of the map calls.
 */
#include "engine/json/mapping.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

enum class Mood { kCalm = 1, kHappy = 2 };

struct Fish {
  int size = 3;
  std::string name = "carp";
  void Members(engine::JsonMembers& map) { map("size", size)("name", name); }
};

struct Pond {
  bool open = true;
  int64_t mailId = 0;
  float depth = 1.5f;
  Mood mood = Mood::kCalm;
  std::vector<int> caught{7};
  std::vector<Fish> fish;
  std::map<int, std::string> notes;
  std::optional<int> record;
  Fish best;
  Json extra;
  void Members(engine::JsonMembers& map) {
    map("open", open)("mailId", mailId)("depth", depth)("mood", mood)("caught", caught)("fish", fish)("notes", notes)(
        "record", record)("best", best)("extra", extra);
  }
};

TEST(JsonMapping, OneListServesBothDirections) {
  Pond pond;
  pond.open = false;
  // Above 2^53, so a trip through a double would change its last digits.
  pond.mailId = 1234567890123456789;
  // Widened to double this is 0.10000000149011612; the expected text holds the float's short form,
  // 0.1.
  pond.depth = 0.1f;
  pond.mood = Mood::kHappy;
  pond.caught = {1, 2};
  pond.fish = {{5, "koi"}, {}};
  // Integer keys become strings, and std::map sorts them, so "1" is written before "2".
  pond.notes = {{2, "b"}, {1, "a"}};
  pond.record = 9;
  pond.best.size = 11;
  pond.extra = Json::Object({{"x", 1}});

  const Json json = engine::ToJson(pond);
  EXPECT_EQ(json.Dump(),
            R"({"open":false,"mailId":1234567890123456789,"depth":0.1,"mood":2,"caught":[1,2],)"
            R"("fish":[{"size":5,"name":"koi"},{"size":3,"name":"carp"}],"notes":{"1":"a","2":"b"},"record":9,)"
            R"("best":{"size":11,"name":"carp"},"extra":{"x":1}})");

  const Pond back = engine::FromJson<Pond>(Json::Parse(json.Dump()));
  EXPECT_EQ(engine::ToJson(back), json);
  EXPECT_EQ(back.mailId, 1234567890123456789);
  EXPECT_EQ(back.fish[0].name, "koi");
  EXPECT_EQ(back.notes.at(2), "b");
  EXPECT_FALSE(back.extra.SameNode(pond.extra));
}

TEST(JsonMapping, MissingOrMisshapenMembersKeepTheConstructorsValues) {
  // "open" starts as true, so false proves that the text "0" was read. The last fish is the number
  // 5, which still counts as an element but keeps Fish's own size of 3.
  const Pond pond = engine::FromJson<Pond>(
      Json::Parse(R"({"open":"0","mailId":"77","caught":"none","best":[1],"fish":[{"size":"8"},5],"record":null})"));
  EXPECT_FALSE(pond.open);
  EXPECT_EQ(pond.mailId, 77);
  EXPECT_FLOAT_EQ(pond.depth, 1.5f);
  EXPECT_EQ(pond.mood, Mood::kCalm);
  EXPECT_EQ(pond.caught, std::vector<int>{7});
  EXPECT_EQ(pond.best.size, 3);
  ASSERT_EQ(pond.fish.size(), 2u);
  EXPECT_EQ(pond.fish[0].size, 8);
  EXPECT_EQ(pond.fish[0].name, "carp");
  EXPECT_EQ(pond.fish[1].size, 3);
  EXPECT_FALSE(pond.record);

  // Reading into an existing value changes only what the node holds, and adds nothing to the node.
  Fish fish{20, "eel"};
  // Without "size" here, the fish must keep its 20, and the lookup must not insert the member into
  // the node.
  const Json node = Json::Parse(R"({"name":"pike"})");
  engine::FromJson(node, fish);
  EXPECT_EQ(fish.size, 20);
  EXPECT_EQ(fish.name, "pike");
  EXPECT_EQ(node.Dump(), R"({"name":"pike"})");
}

}  // namespace
