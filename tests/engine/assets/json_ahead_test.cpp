#include "engine/assets/json_ahead.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/assets/assets.h"

namespace {

/// Waits up to a few seconds for the parsing thread to have done all that it was asked.
bool AwaitIdle() {
  for (int i = 0; i < 500 && !engine::JsonAheadIdle(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  return engine::JsonAheadIdle();
}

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
  ASSERT_TRUE(AwaitIdle());
  Json first = *engine::TakeJsonAhead("ahead/a.json");
  EXPECT_EQ(first.Dump(), R"({"n":1,"list":[1,2]})");
  first.Set("n", 2);
  EXPECT_FALSE(engine::TakeJsonAhead("ahead/a.json"));
  EXPECT_EQ(engine::ReadJsonAsset("ahead/a.json")["n"].Int(), 1);
  // A file that nobody asked for is parsed by its reader, as ever.
  engine::OverrideAsset("ahead/b.json", "[3]");
  EXPECT_FALSE(engine::TakeJsonAhead("ahead/b.json"));
  EXPECT_EQ(engine::ReadJsonAsset("ahead/b.json").Dump(), "[3]");
}

// A reader that comes before the thread has begun its file parses it itself, and the thread then leaves it: whoever
// parses it, the reader gets the file's text once and no copy is left over.
TEST_F(JsonAhead, AReaderAheadOfTheThreadParsesItself) {
  std::vector<std::string> paths;
  for (int i = 0; i < 60; ++i) {
    paths.push_back("ahead/many" + std::to_string(i) + ".json");
    engine::OverrideAsset(paths.back(), "[" + std::to_string(i) + "]");
  }
  engine::ParseJsonAhead(paths);
  EXPECT_EQ(engine::ReadJsonAsset(paths.back()).Dump(), "[59]");
  ASSERT_TRUE(AwaitIdle());
  EXPECT_FALSE(engine::TakeJsonAhead(paths.back()));
  EXPECT_EQ(engine::TakeJsonAhead(paths.front())->Dump(), "[0]");
}

// A file that is missing or no JSON leaves its reader to fail with its own message.
TEST_F(JsonAhead, AFaultyFileFailsAtItsReader) {
  engine::OverrideAsset("ahead/broken.json", R"({"a":)");
  engine::OverrideAsset("ahead/gone.json", std::nullopt);
  engine::ParseJsonAhead({"ahead/broken.json", "ahead/gone.json"});
  ASSERT_TRUE(AwaitIdle());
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
  ASSERT_TRUE(AwaitIdle());
  EXPECT_EQ(engine::TakeJsonAhead("ahead/one.json")->Dump(), "[1]");
  Json two = *engine::TakeJsonAhead("ahead/two.json");
  two.Push(3);
  EXPECT_EQ(engine::TakeJsonAhead("ahead/two.json")->Dump(), "[2]");
  EXPECT_FALSE(engine::TakeJsonAhead("ahead/two.json"));

  engine::ParseNotedJson("not a list");
  engine::ParseNotedJson(R"(["../CMakeLists.txt", 7])");
  ASSERT_TRUE(AwaitIdle());
  EXPECT_FALSE(engine::TakeJsonAhead("../CMakeLists.txt"));
}

// What nobody took is dropped.
TEST_F(JsonAhead, ForgottenDocumentsAreGone) {
  engine::OverrideAsset("ahead/a.json", "[1]");
  engine::OverrideAsset("ahead/b.json", "[2]");
  engine::ParseJsonAhead({"ahead/a.json", "ahead/b.json"});
  ASSERT_TRUE(AwaitIdle());
  ASSERT_TRUE(engine::TakeJsonAhead("ahead/b.json"));
  engine::ForgetJsonAhead();
  EXPECT_FALSE(engine::TakeJsonAhead("ahead/a.json"));
}

}  // namespace
