// The town's tables against what the map, the community and the decoration events read: every piece, slot, person
// and plot that they name exists, and no spot stands on another.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "engine/art/picture.h"
#include "engine/assets/assets.h"
#include "engine/json/json.h"

namespace {

Json Read(const std::string& path) { return engine::ReadJsonAsset(path); }

std::set<std::string> People() {
  std::set<std::string> people;
  for (const Json& person : Read("config/story_characters.json").Items()) people.insert(person["id"].String());
  return people;
}

TEST(TownTables, EverySavedLookAndEveryChoiceOfEveryTaskIsDrawn) {
  const Json tasks = Read("tables/Task.json");
  const Json town = Read("tables/Town.json");
  const Json renovate = Read("tables/PlayerData.json")["Renovate"];
  ASSERT_EQ(renovate.Size(), tasks.Size()) << "one list of spots a story day";
  std::set<std::string> spots;
  for (const Json& spot : town["spots"].Items()) spots.insert(spot["id"].String());
  for (int d = 1; d <= renovate.Size(); ++d) {
    for (const Json& name : renovate[d - 1].Items()) {
      EXPECT_TRUE(engine::HasPicture("Build/Day" + std::to_string(d) + "/" + name.String())) << name.String();
    }
    // Every playable task has a spot with its look after; the last task of the last day is the story's end.
    const int playable = d == tasks.Size() ? tasks[d - 1].Size() - 1 : tasks[d - 1].Size();
    for (int t = 1; t <= playable; ++t) {
      const std::string id = std::to_string(d) + "_" + std::to_string(t);
      EXPECT_TRUE(spots.count(id)) << id << " has no spot";
      EXPECT_TRUE(engine::HasPicture("Build/Day" + std::to_string(d) + "/" + id + "_1")) << id;
    }
  }
  for (const Json& spot : town["spots"].Items()) {
    if (!spot["choice"].Bool()) continue;
    for (int v = 1; v <= 3; ++v) {
      const std::string id = spot["id"].String();
      EXPECT_TRUE(engine::HasPicture("Build/Day" + id.substr(0, id.find('_')) + "/" + id + "_" + std::to_string(v)));
    }
  }
}

TEST(TownTables, NoTwoSpotsStandOnEachOther) {
  const Json spots = Read("tables/Town.json")["spots"];
  constexpr float kApart = 40;
  for (int i = 0; i < spots.Size(); ++i) {
    for (int j = i + 1; j < spots.Size(); ++j) {
      const float dx = spots[i]["at"][0].Float() - spots[j]["at"][0].Float();
      const float dz = spots[i]["at"][2].Float() - spots[j]["at"][2].Float();
      EXPECT_GT(std::hypot(dx, dz), kApart) << spots[i]["id"].String() << " and " << spots[j]["id"].String();
    }
  }
}

TEST(TownTables, CustomersAndResidentsAreTheStorysPeople) {
  const std::set<std::string> people = People();
  for (const Json& arrangement : Read("tables/Scene.json").Items()) {
    EXPECT_GE(arrangement.Size(), 5) << "the most customers that sit";
    for (const Json& seat : arrangement.Items()) EXPECT_TRUE(people.count(seat["character"].String()));
  }
  const Json community = Read("tables/Community.json");
  const Json progress = Read("tables/PlayerData.json")["Community"]["progress"];
  EXPECT_EQ(community.Size(), progress.Size());
  EXPECT_EQ(community[0]["character"].String(), "SuQing");
  for (int r = 0; r < community.Size(); ++r) {
    const Json row = community[r];
    EXPECT_TRUE(people.count(row["character"].String()));
    EXPECT_EQ(row["expression"].Size(), 3);
    EXPECT_LE(row["level"].Size(), 32);
    for (int l = 0; l < row["level"].Size(); ++l) {
      for (const Json& op : row["level"][l]["reward"]["plot"].Items()) {
        if (op["type"].String() != "build") continue;
        const std::string piece = "Build/Community/Community_" + std::to_string(r + 1) + "_" + std::to_string(l + 1);
        EXPECT_TRUE(engine::HasPicture(piece)) << piece;
      }
    }
  }
}

TEST(TownTables, EveryDecorationEventHasItsDecorationsAndScenes) {
  const int slots = Read("tables/PlayerData.json")["Event"]["renovate"].Size();
  EXPECT_EQ(slots, 13);
  for (int n = 1; n <= 4; ++n) {
    const std::string key = "tables/MonthEVent/" + std::to_string(n) + "/MonthEVent_" + std::to_string(n) + ".json";
    ASSERT_TRUE(engine::HasAsset(key)) << key;
    const Json table = Read(key);
    const bool monthly = n <= 2;
    if (monthly) {
      EXPECT_EQ(table["Redeem"].Size(), 12);
      EXPECT_EQ(table["Plot"].Size(), 12);
      EXPECT_GE(table["Shop"].Size(), 5);
    } else {
      EXPECT_LE(table["Step"].Size(), 4);
      int entries = 0;
      for (const Json& group : table["Step"].Items()) entries += group["exchange"].Size();
      EXPECT_EQ(entries, table["Plot"].Size());
      EXPECT_FALSE(table["FinalReward"].Empty());
    }
    for (int s = 0; s < table["Plot"].Size(); ++s) {
      EXPECT_TRUE(engine::HasPicture("Build/MonthEvent/" + std::to_string(n) + "/" + std::to_string(s) + "_" +
                                     std::to_string(n)))
          << n << "/" << s;
      // The preview takes its camera from the second step of the animation before the build.
      const Json plot = table["Plot"][s];
      for (int k = 0; k < plot.Size(); ++k) {
        if (plot[k]["type"].String() != "build") continue;
        ASSERT_GT(k, 0);
        EXPECT_EQ(plot[k - 1]["type"].String(), "animation");
        EXPECT_GE(plot[k - 1]["operation"]["camera"].Size(), 2);
        break;
      }
    }
  }
}

}  // namespace
