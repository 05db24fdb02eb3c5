/*
 * Checks how asset keys are turned into files, listings and JSON, and how overrides change what
 * those calls see. Overrides are state shared by the whole process, so the fixture clears them
 * after each test. Tests on real files take their key from a listing of "tables" instead of fixing
 * a name.
 */
#include "engine/assets/assets.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace {

class Assets : public testing::Test {
 protected:
  void TearDown() override { engine::ClearAssetOverrides(); }
};

TEST_F(Assets, KeysThatLeaveTheAssetsAreRefused) {
  // "a/../b" would stay inside the assets and is still refused, so a ".." part is enough for
  // refusal wherever the path ends up.
  for (const char* key :
       {"../CMakeLists.txt", "tables/../../x", "..", "tables/..", "/etc/passwd", "tables\\Task.json", "a/../b"}) {
    SCOPED_TRACE(key);
    EXPECT_THROW(engine::AssetPath(key), engine::AssetError);
    EXPECT_THROW(engine::HasAsset(key), engine::AssetError);
    EXPECT_THROW(engine::ReadAsset(key), engine::AssetError);
    EXPECT_THROW(engine::ListAssets(key, ""), engine::AssetError);
    EXPECT_THROW(engine::OverrideAsset(key, "x"), engine::AssetError);
  }
  // The explicit length keeps the zero byte in the key; built from the literal alone, the string
  // would end after "a".
  EXPECT_THROW(engine::ReadAsset(std::string("a\0b", 3)), engine::AssetError);
  // Dots inside a name are no way up.
  EXPECT_NO_THROW(engine::AssetPath("art/a..b.json"));
}

TEST_F(Assets, FoundFromTheProgramNotTheWorkingFolder) {
  const std::filesystem::path before = std::filesystem::current_path();
  // With the root as working folder, a lookup relative to that folder would miss the tables.
  ASSERT_EQ(chdir("/"), 0);
  EXPECT_TRUE(std::filesystem::path(engine::DataFolder()).is_absolute());
  const std::vector<std::string> tables = engine::ListAssets("tables", ".json");
  ASSERT_FALSE(tables.empty());
  EXPECT_TRUE(std::is_sorted(tables.begin(), tables.end()));
  // rfind from position 0 can only match at the start, so this tests the prefix: listed keys
  // include the folder and can be passed straight back in.
  EXPECT_EQ(tables[0].rfind("tables/", 0), 0u) << tables[0];
  EXPECT_TRUE(engine::HasAsset(tables[0]));
  EXPECT_TRUE(engine::HasAsset("tables"));
  EXPECT_NO_THROW(engine::ReadJsonAsset(tables[0]));
  EXPECT_TRUE(std::filesystem::is_regular_file(engine::AssetPath(tables[0])));
  ASSERT_EQ(chdir(before.c_str()), 0);
}

TEST_F(Assets, MissingAndMalformedAssetsNameThemselves) {
  try {
    engine::ReadAsset("tables/NoSuchTable.json");
    // Reached only if the read did not throw.
    ADD_FAILURE();
  } catch (const engine::AssetError& error) {
    EXPECT_NE(std::string(error.what()).find("tables/NoSuchTable.json"), std::string::npos);
  }
  engine::OverrideAsset("tables/Broken.json", "{\"a\":");
  try {
    engine::ReadJsonAsset("tables/Broken.json");
    ADD_FAILURE();
  } catch (const engine::AssetError& error) {
    EXPECT_NE(std::string(error.what()).find("tables/Broken.json"), std::string::npos);
    EXPECT_NE(std::string(error.what()).find("malformed"), std::string::npos);
  }
}

TEST_F(Assets, OverridesStandInForFiles) {
  const std::string real = engine::ListAssets("tables", ".json").at(0);
  engine::OverrideAsset("tables/zz_test/Extra.json", R"({"x":1})");
  // nullopt hides a file that does exist, from lookups, reads and listings alike.
  engine::OverrideAsset(real, std::nullopt);
  EXPECT_EQ(engine::ReadJsonAsset("tables/zz_test/Extra.json")["x"].Int(), 1);
  EXPECT_FALSE(engine::HasAsset(real));
  EXPECT_THROW(engine::ReadAsset(real), engine::AssetError);
  const std::vector<std::string> listed = engine::ListAssets("tables", ".json");
  EXPECT_NE(std::find(listed.begin(), listed.end(), "tables/zz_test/Extra.json"), listed.end());
  EXPECT_EQ(std::find(listed.begin(), listed.end(), real), listed.end());
  EXPECT_EQ(engine::ListAssets("tables/zz_test", ".json"), std::vector<std::string>{"tables/zz_test/Extra.json"});
  EXPECT_TRUE(engine::ListAssets("tables/zz_test", ".svg").empty());

  // Cleared here, ahead of TearDown, to see both effects undone: the hidden file is back and the
  // added one is gone.
  engine::ClearAssetOverrides();
  EXPECT_TRUE(engine::HasAsset(real));
  EXPECT_FALSE(engine::HasAsset("tables/zz_test/Extra.json"));
}

}  // namespace
