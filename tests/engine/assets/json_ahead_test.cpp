#include "engine/assets/json_ahead.h"

#include <gtest/gtest.h>

#include "engine/assets/assets.h"

namespace {

class JsonAhead : public testing::Test {
 protected:
  void TearDown() override {
    engine::ForgetJsonAhead();
    engine::EndNotingJsonReads();
    engine::ClearAssetOverrides();
  }
};

// A document parsed ahead is the file's, is handed out once, and a reader that changes it changes no later read.
TEST_F(JsonAhead, EachFileIsHandedOutOnceAndReadAfreshAfter) {
  engine::OverrideAsset("ahead/a.json", R"({"n": 1, "list": [1, 2]})");
  engine::ParseJsonAhead({"ahead/a.json"});
  Json first = engine::ReadJsonAsset("ahead/a.json");
  EXPECT_EQ(first.Dump(), R"({"n":1,"list":[1,2]})");
  first.Set("n", 2);
  EXPECT_FALSE(engine::TakeJsonAhead("ahead/a.json"));
  EXPECT_EQ(engine::ReadJsonAsset("ahead/a.json")["n"].Int(), 1);
  // A file that nobody asked for is parsed by its reader, as ever.
  engine::OverrideAsset("ahead/b.json", "[3]");
  EXPECT_FALSE(engine::TakeJsonAhead("ahead/b.json"));
  EXPECT_EQ(engine::ReadJsonAsset("ahead/b.json").Dump(), "[3]");
}

// A file that is missing or no JSON leaves its reader to fail with its own message.
TEST_F(JsonAhead, AFaultyFileFailsAtItsReader) {
  engine::OverrideAsset("ahead/broken.json", R"({"a":)");
  engine::OverrideAsset("ahead/gone.json", std::nullopt);
  engine::ParseJsonAhead({"ahead/broken.json", "ahead/gone.json"});
  EXPECT_FALSE(engine::TakeJsonAhead("ahead/broken.json"));
  EXPECT_FALSE(engine::TakeJsonAhead("ahead/gone.json"));
  EXPECT_THROW(engine::ReadJsonAsset("ahead/broken.json"), engine::AssetError);
  EXPECT_THROW(engine::ReadJsonAsset("ahead/gone.json"), engine::AssetError);
}

// The files a start read are noted in order, and the note has the next start parse them ahead; a note
// that is no list asks for nothing, and one with a path out of the assets reads nothing from there.
TEST_F(JsonAhead, TheNotedReadsAreParsedAheadNextTime) {
  engine::OverrideAsset("ahead/one.json", "[1]");
  engine::OverrideAsset("ahead/two.json", "[2]");
  engine::BeginNotingJsonReads();
  engine::ReadJsonAsset("ahead/two.json");
  engine::ReadJsonAsset("ahead/one.json");
  engine::ReadJsonAsset("ahead/two.json");
  const std::string noted = engine::EndNotingJsonReads();
  EXPECT_EQ(noted, R"(["ahead/two.json","ahead/one.json","ahead/two.json"])");
  EXPECT_EQ(engine::EndNotingJsonReads(), "");

  // A file read twice is parsed twice, into documents of their own.
  engine::ParseNotedJson(noted);
  EXPECT_EQ(engine::TakeJsonAhead("ahead/one.json")->Dump(), "[1]");
  Json two = *engine::TakeJsonAhead("ahead/two.json");
  two.Push(3);
  EXPECT_EQ(engine::TakeJsonAhead("ahead/two.json")->Dump(), "[2]");
  EXPECT_FALSE(engine::TakeJsonAhead("ahead/two.json"));

  engine::ParseNotedJson("not a list");
  engine::ParseNotedJson(R"(["../CMakeLists.txt", 7])");
  EXPECT_FALSE(engine::TakeJsonAhead("../CMakeLists.txt"));
}

// What nobody took is dropped.
TEST_F(JsonAhead, ForgottenDocumentsAreGone) {
  engine::OverrideAsset("ahead/a.json", "[1]");
  engine::OverrideAsset("ahead/b.json", "[2]");
  engine::ParseJsonAhead({"ahead/a.json", "ahead/b.json"});
  // The files are parsed in their order: once the second is there, so is the first.
  ASSERT_TRUE(engine::TakeJsonAhead("ahead/b.json"));
  engine::ForgetJsonAhead();
  EXPECT_FALSE(engine::TakeJsonAhead("ahead/a.json"));
}

}  // namespace
