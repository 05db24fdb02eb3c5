#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/art/recipes.h"
#include "engine/assets/assets.h"
#include "engine/base/log.h"

namespace engine::art {
namespace {

class RecipeStoreTest : public testing::Test {
 protected:
  void SetUp() override { TakeLogLines(); }
  void TearDown() override { ClearAssetOverrides(); }
};

std::vector<std::string> Errors() {
  std::vector<std::string> errors;
  for (const LogLine& line : TakeLogLines()) {
    if (line.level == LogLevel::kError) errors.push_back(line.text);
  }
  return errors;
}

// The store keeps the files' text and reads a recipe as it is asked for: every recipe must read back as the value
// that the file holds, whether it was kept from an earlier asking or read again after many others pushed it out.
TEST_F(RecipeStoreTest, EveryRecipeReadsBackAsItsFileHoldsItAfterManyOthers) {
  std::string many = "{";
  for (int k = 0; k < 600; ++k) {
    many +=
        fmt::format("{}\"S/{:03}\": {{\"size\": [{}, 8], \"layers\": [{{\"rect\": [1, 1], \"fill\": \"#0000ff\"}}]}}",
                    k ? ",\n" : "", k, k + 1);
  }
  many += "}";
  OverrideAsset("art/zz_test/many.json", many);
  OverrideAsset("art/zz_test/family.json", R"({
    "S/plain" : "⭐",
    "flags": {"rows": {"green": {"main": "#00ff00"}, "red\u0021": {"main": "#ff0000", "n": [1, 2]}},
              "keys": {"S/flag_*": {"use": "S/000"}, "S/flag_*_big": [{"rect": [2, 2], "fill": "$main"}]}},
    "half": {"rows": {"a": {}}, "keys": "not an object"}
  })");
  Catalogue catalogue;
  catalogue.Load();
  EXPECT_TRUE(Errors().empty());

  const Json file = Json::Parse(many);
  for (int round = 0; round < 2; ++round) {
    for (int k = 0; k < 600; ++k) {
      const std::string key = fmt::format("S/{:03}", k);
      const auto recipe = catalogue.Find(key);
      ASSERT_TRUE(recipe) << key;
      EXPECT_EQ(recipe->body, file[key]) << key;
      EXPECT_EQ(recipe->file, "art/zz_test/many.json");
      EXPECT_TRUE(recipe->row.empty());
    }
  }
  EXPECT_EQ(catalogue.Find("S/plain")->body, Json("⭐"));
  // Family rows: each key of the family for each row, with the row's members and its name in force.
  const auto big = catalogue.Find("S/flag_red!_big");
  ASSERT_TRUE(big);
  EXPECT_EQ(big->body, Json::Parse(R"([{"rect": [2, 2], "fill": "$main"}])"));
  EXPECT_EQ(big->row.at("main"), Json("#ff0000"));
  EXPECT_EQ(big->row.at("n"), Json::Parse("[1, 2]"));
  EXPECT_EQ(big->row.at("name"), Json("red!"));
  EXPECT_EQ(catalogue.Keys("S/flag_"),
            (std::vector<std::string>{"S/flag_green", "S/flag_green_big", "S/flag_red!", "S/flag_red!_big"}));
  // An object that is no whole family is a recipe of its own, under its own name.
  EXPECT_TRUE(catalogue.Has("half"));
  EXPECT_FALSE(catalogue.Has("S/600"));
  EXPECT_FALSE(catalogue.Find("S/600"));
  EXPECT_EQ(catalogue.FileOf("S/flag_green"), "art/zz_test/family.json");
  EXPECT_EQ(catalogue.FileOf("nothing"), "");

  // A drawing thread's catalogue reads the same text into recipes of its own.
  Catalogue other;
  other.ShareFiles(catalogue);
  EXPECT_EQ(other.Find("S/042")->body, catalogue.Find("S/042")->body);
  EXPECT_FALSE(other.Find("S/042")->body.SameNode(catalogue.Find("S/042")->body));
}

TEST_F(RecipeStoreTest, FaultyFilesAreSkippedAndTheFirstDefinitionStays) {
  OverrideAsset("art/zz_test/a.json", R"({"D/twice": "⭐", "D/a": "🌙"})");
  OverrideAsset("art/zz_test/b.json", R"({"D/twice": "🌙", "D/b": "⭐"})");
  OverrideAsset("art/zz_test/broken.json", R"({"D/broken": "⭐", )");
  OverrideAsset("art/zz_test/list.json", R"(["D/list"])");
  OverrideAsset("art/zz_test/star.json", R"({"stars": {"rows": {"x": {}}, "keys": {"D/nostar": "⭐", "D/s*": "⭐"}}})");
  Catalogue catalogue;
  catalogue.Load();
  const std::vector<std::string> errors = Errors();
  ASSERT_EQ(errors.size(), 4u);
  const auto logged = [&](const std::string& part) {
    return std::any_of(errors.begin(), errors.end(), [&](const std::string& e) { return e.find(part) != e.npos; });
  };
  EXPECT_TRUE(logged("broken.json"));
  EXPECT_TRUE(logged("list.json"));
  EXPECT_TRUE(logged("\"D/twice\" is defined in art/zz_test/a.json and again in art/zz_test/b.json"));
  EXPECT_TRUE(logged("\"D/nostar\" has no *"));
  EXPECT_EQ(catalogue.Find("D/twice")->body, Json("⭐"));
  EXPECT_TRUE(catalogue.Has("D/a") && catalogue.Has("D/b") && catalogue.Has("D/sx"));
  EXPECT_FALSE(catalogue.Has("D/broken") || catalogue.Has("D/list"));
}

}  // namespace
}  // namespace engine::art
