// The story's tables and scripts against what the story player, the task page, the album and the tutorial read:
// every person, picture, piece and plot that they name exists, and the story is long enough for every unlock.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/experience/level_up.h"
#include "engine/art/picture.h"
#include "engine/assets/assets.h"
#include "engine/json/json.h"

namespace {

/// Each task gives one level at most, and the last unlock comes at level 50.
constexpr int kLeastPlayableTasks = 72;
constexpr int kLeastDays = 18;
constexpr int kLastUnlockLevel = 50;
constexpr int kTaskExperience = 15;
const std::set<std::string> kBuilds = {"hammer", "fall", "show", "clean"};

struct Story {
  Json tasks = engine::ReadJsonAsset("tables/Task.json");
  Json memoir = engine::ReadJsonAsset("tables/Memoir.json");
  Json guide = engine::ReadJsonAsset("tables/Guide.json");
  Json player = engine::ReadJsonAsset("tables/PlayerData.json");
  std::set<std::string> people;

  Story() {
    for (const Json& person : engine::ReadJsonAsset("config/story_characters.json").Items()) {
      people.insert(person["id"].String());
    }
  }
  Json Plot(int day) const { return engine::ReadJsonAsset("plots/Plot_" + std::to_string(day) + ".json"); }
  bool Playable(int day, int task) const { return day < tasks.Size() || task < tasks[day - 1].Size(); }
};

TEST(StoryTables, ThePeopleOfTheStoryAreEachOneOfAKind) {
  std::set<std::string> ids;
  for (const Json& person : engine::ReadJsonAsset("config/story_characters.json").Items()) {
    const std::string id = person["id"].String();
    EXPECT_TRUE(ids.insert(id).second) << id << " twice";
    EXPECT_FALSE(person["name"].String().empty()) << id;
    const std::string color = person["color"].String();
    EXPECT_TRUE(color.size() == 7 && color[0] == '#') << id << " " << color;
    EXPECT_TRUE(engine::HasPicture("Portrait/" + id)) << id;
  }
  // The heroine is the speaker whose bubble faces the other way.
  EXPECT_TRUE(ids.count("Mira"));
}

bool PieceExists(int id) { return engine::HasPicture("Piece/" + std::to_string(id)) || (id >= 3600 && id < 3700); }

TEST(StoryTables, TasksNameTheirPeoplePiecesAndPlace) {
  const Story story;
  ASSERT_GE(story.tasks.Size(), kLeastDays);
  int playable = 0;
  for (int d = 1; d <= story.tasks.Size(); ++d) {
    const Json day = story.tasks[d - 1];
    ASSERT_GE(day.Size(), d == 1 ? 5 : 1) << "day " << d;
    for (int t = 1; t <= day.Size(); ++t) {
      const Json row = day[t - 1];
      const std::string where = std::to_string(d) + "_" + std::to_string(t);
      for (const char* key : {"title", "coin", "reward", "character", "camera", "ani", "show"}) {
        EXPECT_TRUE(row.Has(key)) << where << " lacks " << key;
      }
      EXPECT_TRUE(story.people.count(row["character"].String())) << where;
      EXPECT_TRUE(engine::HasPicture("Portrait/" + row["character"].String())) << where;
      EXPECT_EQ(row["camera"].Size(), 3) << where;
      EXPECT_LE(row["reward"].Size(), 3) << where << ": more rewards than the page's slots";
      for (const Json& reward : row["reward"].Items()) EXPECT_TRUE(PieceExists(reward["id"].Int())) << where;
      if (row["show"].Int() != -1) {
        EXPECT_TRUE(PieceExists(row["show"].Int())) << where;
      }
      int icons = 0;
      for (const Json& person : row["ani"].Items()) {
        EXPECT_TRUE(story.people.count(person["character"].String())) << where;
        icons += person["icon"].Bool() ? 1 : 0;
      }
      EXPECT_EQ(icons, 1) << where << ": the task button floats over exactly one person";
      if (story.Playable(d, t)) ++playable;
    }
  }
  EXPECT_GE(playable, kLeastPlayableTasks);
  // Experience comes only from tasks, a task's worth at a time and one level at most: every level up to the last
  // unlock needs as many tasks as its threshold holds task experiences.
  const Json levels = engine::ReadJsonAsset("tables/Level.json");
  ASSERT_GE(levels.Size(), kLastUnlockLevel);
  int tasksToLastUnlock = 0;
  for (int level = 1; level < kLastUnlockLevel; ++level) {
    const int threshold = levels[level - 1]["exp"].Int();
    ASSERT_GT(threshold, 0) << "level " << level;
    tasksToLastUnlock += (threshold + kTaskExperience - 1) / kTaskExperience;
  }
  EXPECT_LE(tasksToLastUnlock, playable) << "level " << kLastUnlockLevel << " is out of the story's reach";
  // The tutorial's second part begins at level 2, on the second task.
  EXPECT_GT(levels[0]["exp"].Int(), kTaskExperience);
  EXPECT_LE(levels[0]["exp"].Int(), 2 * kTaskExperience);
  // Before level 2 the tutorial's reward queue must hold only the level's pieces.
  for (int t = 0; t < 2; ++t) {
    for (const Json& reward : story.tasks[0][t]["reward"].Items()) EXPECT_GE(reward["id"].Int(), 3600);
  }
  EXPECT_LT(story.player["Coin"].Int(), story.tasks[0][0]["coin"].Int());
}

TEST(StoryTables, WhatALevelsTasksCostRisesSmoothlyAlsoWhereTheBackendsMultiplierBegins) {
  // What the player pays: the table's coins, and from level 20 those times the shipped backend's multiplier. A level
  // that asks much more than the one before takes the player far more energy than it.
  constexpr double kMostRise = 1.6;
  const Story story;
  const Json levels = engine::ReadJsonAsset("tables/Level.json");
  const float multiplier = engine::ReadJsonAsset("config/local_backend.json")["switches"]["taskMultiplier"].Float();
  ASSERT_GT(multiplier, 0.0f);
  int level = 1;
  int experience = 0;
  std::map<int, int> asked;
  for (int d = 1; d <= story.tasks.Size() && level < kLastUnlockLevel; ++d) {
    for (int t = 1; t <= story.tasks[d - 1].Size() && story.Playable(d, t) && level < kLastUnlockLevel; ++t) {
      const int coin = story.tasks[d - 1][t - 1]["coin"].Int();
      asked[level] += level < GameData::kTaskMultiplierLevel ? coin : static_cast<int>(multiplier * coin);
      experience += kTaskExperience;
      if (experience >= levels[level - 1]["exp"].Int()) {
        experience = 0;
        ++level;
      }
    }
  }
  ASSERT_EQ(level, kLastUnlockLevel);
  for (int l = 2; l < kLastUnlockLevel; ++l) {
    EXPECT_LE(asked[l], kMostRise * asked[l - 1])
        << "level " << l << " asks " << asked[l] << " coins after " << asked[l - 1];
  }
}

TEST(StoryTables, EveryDayHasItsScriptWithKnownPeopleAndOneChoiceOfLooks) {
  const Story story;
  std::set<std::string> spoken;
  // A build offers its choice of looks on the spot that the town draws three looks of; anywhere else the two looks
  // that are not drawn would leave the building out of the town.
  std::map<std::string, bool> spotChoice;
  for (const Json& spot : engine::ReadJsonAsset("tables/Town.json")["spots"].Items()) {
    spotChoice[spot["id"].String()] = spot["choice"].Bool();
  }
  for (int d = 1; d <= story.tasks.Size(); ++d) {
    const Json plot = story.Plot(d);
    ASSERT_TRUE(plot.IsArray()) << "Plot_" << d;
    ASSERT_EQ(plot.Size(), story.tasks[d - 1].Size() + 1) << "Plot_" << d;
    int choices = 0;
    for (int k = 0; k < plot.Size(); ++k) {
      const std::string where = "Plot_" + std::to_string(d) + "[" + std::to_string(k) + "]";
      const bool playable = k > 0 && story.Playable(d, k);
      if (k > 0 && !playable) continue;
      int builds = 0;
      int lines = 0;
      for (int i = 0; i < plot[k].Size(); ++i) {
        const Json op = plot[k][i];
        const std::string type = op["type"].String();
        const Json body = op["operation"];
        if (type == "dialog") {
          EXPECT_GT(body["dialog"].Size(), 0) << where;
          for (const Json& line : body["dialog"].Items()) {
            const std::string who = line["character"].String();
            if (who == "Picture") {
              EXPECT_TRUE(engine::HasPicture(line["url"].String())) << where;
            } else {
              EXPECT_TRUE(story.people.count(who)) << where << " " << who;
              EXPECT_FALSE(line["dialogue"].String().empty()) << where;
              ++lines;
              // A scene's words are its own: no line is said in two places of the story.
              EXPECT_TRUE(spoken.insert(line["dialogue"].String()).second)
                  << where << ": " << line["dialogue"].String();
            }
          }
        } else if (type == "animation") {
          EXPECT_TRUE(i > 0 || body["camera"].Size() > 0) << where;
          for (const Json& person : body["ani"].Items()) {
            EXPECT_TRUE(story.people.count(person["character"].String())) << where;
            EXPECT_TRUE(person.Has("loop")) << where;
          }
        } else if (type == "build") {
          ++builds;
          const bool choice = body["choice"].Bool();
          const std::string ani = body["ani"].String();
          EXPECT_TRUE(kBuilds.count(ani)) << where;
          EXPECT_FALSE(choice && ani == "clean") << where;
          EXPECT_EQ(choice, spotChoice[std::to_string(d) + "_" + std::to_string(k)]) << where;
          choices += choice ? 1 : 0;
        } else {
          ADD_FAILURE() << where << ": unknown operation " << type;
        }
      }
      // The new day's scene builds nothing (it would count as the first task's); a task builds once.
      EXPECT_EQ(builds, k == 0 ? 0 : 1) << where;
      EXPECT_GT(lines, 0) << where << " has nothing to say";
    }
    EXPECT_GE(choices, 1) << "day " << d << " offers no choice of looks";
  }
}

TEST(StoryTables, AlbumAndSaveMatchTheStory) {
  const Story story;
  const Json saved = story.player["Memoir"];
  ASSERT_EQ(saved.Size(), story.memoir.Size());
  for (int c = 0; c < story.memoir.Size(); ++c) {
    const Json pages = story.memoir[c]["page"];
    ASSERT_EQ(saved[c].Size(), pages.Size());
    for (int p = 0; p < pages.Size(); ++p) {
      EXPECT_TRUE(saved[c][p]["all"].Bool());
      EXPECT_EQ(saved[c][p]["reward"].Int(), 0);
      EXPECT_LE(pages[p]["plot"].Size(), 6) << "more scenes than the page's slots";
      for (const Json& scene : pages[p]["plot"].Items()) {
        const std::string id = scene["id"].String();
        const int d = std::stoi(id.substr(0, id.find('_')));
        const int t = std::stoi(id.substr(id.find('_') + 1));
        ASSERT_TRUE(d >= 1 && d <= story.tasks.Size() && t >= 1 && t <= story.tasks[d - 1].Size()) << id;
        EXPECT_TRUE(story.Playable(d, t)) << id;
        EXPECT_TRUE(engine::HasPicture("story_" + id)) << id;
      }
    }
  }
  // Every playable spot starts shabby; the save lists it under its day.
  const Json renovate = story.player["Renovate"];
  ASSERT_GE(renovate.Size(), 3);
  for (int d = 1; d <= renovate.Size(); ++d) {
    for (const Json& piece : renovate[d - 1].Items()) {
      const std::string name = piece.String();
      EXPECT_EQ(name.rfind(std::to_string(d) + "_", 0), 0u) << name;
      EXPECT_EQ(name.substr(name.size() - 2), "_0") << name;
      EXPECT_NE(name, "3_6_0");
    }
  }
}

constexpr double kBubbleLetters = 17;

std::vector<std::string> BubbleLines(const std::string& text) {
  std::vector<std::string> lines(1);
  for (const char c : text) {
    if (c == '\n') {
      lines.emplace_back();
    } else {
      lines.back() += c;
    }
  }
  return lines;
}

/// In wide letters: a letter of ASCII takes about half of one.
double LineWidth(const std::string& line) {
  double width = 0;
  for (const char c : line) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      width += 0.55;
    } else if ((byte & 0xC0) != 0x80) {
      width += 1;
    }
  }
  return width;
}

TEST(StoryTables, EveryTutorialGroupHasItsSteps) {
  const Story story;
  const std::map<std::string, int> steps = {{"normal", 18},         {"event", 5},         {"mainDecorActivity", 5},
                                            {"community", 8},       {"illustrat", 2},     {"memoir", 1},
                                            {"season", 4},          {"chestActivity", 3}, {"waterChallenge", 3},
                                            {"houseboat", 2},       {"bingo", 2},         {"hamburger", 2},
                                            {"monopoly", 4},        {"treasureHunt", 4},  {"card", 2},
                                            {"lotteryActivity", 2}, {"cash", 2},          {"shop", 2},
                                            {"energy", 2},          {"inventory", 1},     {"tool", 2},
                                            {"bubble", 2},          {"coffee", 2},        {"gewl", 2},
                                            {"puggsy", 2},          {"fish", 2},          {"bake", 4},
                                            {"saltFish", 2},        {"cardSeason", 2}};
  const std::set<std::string> talking = {"normal", "event", "mainDecorActivity", "community"};
  for (const auto& [group, count] : steps) {
    const Json records = story.guide[group];
    ASSERT_GE(records.Size(), count) << group;
    for (int i = 0; i < records.Size(); ++i) {
      const Json record = records[i];
      EXPECT_TRUE(record.Has("dialog") && record.Has("type")) << group << " " << i;
      if (!record["dialog"].String().empty()) {
        EXPECT_EQ(record["position"].Size(), 2) << group << " " << i;
      }
      if (record["type"].String() == "talk") {
        EXPECT_TRUE(talking.count(group)) << group << " " << i;
      }
      if (record["type"].String() == "click") {
        EXPECT_TRUE(record.Has("product") && record.Has("count")) << group;
      }
      // The bubble holds 17 letters of its size to a line; a longer line would be wrapped wherever it overflows,
      // breaking a word, so the table breaks it between phrases itself.
      for (const std::string& line : BubbleLines(record["dialog"].String())) {
        EXPECT_LE(LineWidth(line), kBubbleLetters) << group << " " << i << ": " << line;
      }
    }
  }
  EXPECT_GE(story.guide["coffee"][0]["count"].Int(), 1);
}

}  // namespace
