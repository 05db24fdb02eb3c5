#include <gtest/gtest.h>

#include <functional>

#include "core/clock/time_helpers.h"
#include "core/clock/timer_manager.h"
#include "core/config/deployment.h"
#include "core/config/game_config.h"
#include "core/save/game_data.h"
#include "core_fixture.h"
#include "engine/assets/assets.h"
#include "engine/base/run_state.h"
#include "engine/storage/stored_settings.h"

namespace core_test {
namespace {

namespace Store = engine::StoredSettings;

class SaveDocuments : public CoreTest {
 protected:
  /// Stores raw texts under the account's keys; an absent text leaves its key out.
  static void StoreSave(std::optional<std::string> player, std::optional<std::string> board, std::string saveT) {
    const std::string suffix = GameData::SaveKeySuffix();
    if (player) Store::Set("PlayerData" + suffix, *player);
    if (board) Store::Set("ChessBoard" + suffix, *board);
    Store::Set("SaveT" + suffix, saveT);
  }

  /// A save as the game writes it: the new-player documents with the progress of a player on day 2, each changed by
  /// `change` before it is written out.
  static std::string Player(const std::function<void(const Json&)>& change = {}) {
    const Json player = GameConfig::ReadTable("PlayerData");
    for (const auto& [key, value] : std::initializer_list<std::pair<const char*, int>>{
             {"Level", 7}, {"Exp", 3}, {"Coin", 5}, {"Gem", 2}, {"Day", 2}, {"Task", 4}}) {
      player.Set(key, value);
    }
    player.Set("Renovate", Json::TryParse(R"([["1_1_0"]])"));
    if (change) change(player);
    return player.Dump();
  }
  static std::string Board(const std::function<void(const Json&)>& change = {}) {
    const Json board = GameConfig::ReadTable("ChessBoard");
    board.Set("Slot", Json::ArrayOf(std::vector<int>(63, 0)));
    if (change) change(board);
    return board.Dump();
  }
};

TEST_F(SaveDocuments, KeysCarryTheAccountOrTheDevelopmentServersMark) {
  GameData::Run().uId = "42";
  EXPECT_EQ(GameData::SaveKeySuffix(), "_42");

  engine::OverrideAsset("config/deployment.json",
                        R"({"host": "//dev.shellbay.example/", "developmentPrefix": "https://dev."})");
  engine::ResetRunState();
  GameData::Run().uId = "42";
  EXPECT_EQ(GameData::SaveKeySuffix(), "2_");
}

TEST_F(SaveDocuments, AWriteStoresTheWholeDocumentAndTheSecond) {
  GameData::PlayerData().Set("Coin", 75);
  TimerManager::SetNow(kNow + 9);
  GameData::SavePlayer();
  EXPECT_EQ(Stored("PlayerData"), GameData::PlayerData().Dump());
  EXPECT_EQ(Stored("SaveT"), std::to_string(kNow + 9));
  EXPECT_EQ(Stored("PlayerData").find('\n'), std::string::npos);
  EXPECT_EQ(StoredDocument("PlayerData")["Coin"].Int(), 75);
}

TEST_F(SaveDocuments, ALoadTakesAUsableSaveAndReplacesAnyOther) {
  struct Case {
    const char* what;
    std::optional<std::string> player;
    std::optional<std::string> board;
    bool loaded;
    bool keptAside;  // damaged: reported, and its texts kept under keys of their own
  };
  const std::string player = Player();
  const std::string board = Board();
  const Case cases[] = {
      {"nothing stored", std::nullopt, std::nullopt, false, false},
      {"no board", player, std::nullopt, false, false},
      {"an empty player text", "", board, false, true},
      {"an empty board text", player, "", false, true},
      {"a player text that is no JSON", R"({"Coin": 5)", board, false, true},
      {"a player text that is no object", "[1, 2]", board, false, true},
      {"both documents", player, board, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    StoreSave(c.player, c.board, "1700000000");
    EXPECT_EQ(GameData::GetSaveT(), c.loaded ? 1700000000 : 0);
    GameData::ClearDocuments();
    GameData::GetSaveData();
    ASSERT_TRUE(GameData::HasSave());
    EXPECT_EQ(GameData::PlayerData()["Coin"].Int(), c.loaded ? 5 : 0);
    if (!c.loaded) {
      EXPECT_EQ(GameData::PlayerData()["Version"].String(), "2.7.2");
    }
    EXPECT_EQ(Store::Has("BrokenPlayerData" + GameData::SaveKeySuffix()), c.keptAside);
    if (c.keptAside) {
      EXPECT_EQ(Stored("BrokenPlayerData"), c.player.value_or(""));
      EXPECT_EQ(Stored("BrokenChessBoard"), c.board.value_or(""));
      EXPECT_FALSE(TakeLog().empty());
    }
  }
}

// The login asks for the stored save's time and then loads it; the load plays what is stored at that moment, under
// the account's keys at that moment, and never documents that the game has changed since.
TEST_F(SaveDocuments, ALoadAfterTheTimePlaysTheTextsStoredThenUnderTheKeysOfThen) {
  const auto coins = [](int coin) { return Player([coin](const Json& player) { player.Set("Coin", coin); }); };
  const auto login = [] {
    GameData::ClearDocuments();
    return GameData::GetSaveT();
  };

  StoreSave(coins(5), Board(), "1700000000");
  EXPECT_EQ(login(), 1700000000);
  GameData::GetSaveData();
  EXPECT_EQ(GameData::PlayerData()["Coin"].Int(), 5);

  // The game changes its documents without storing them: the next login plays the stored texts.
  GameData::PlayerData().Set("Coin", 99);
  EXPECT_EQ(login(), 1700000000);
  GameData::GetSaveData();
  EXPECT_EQ(GameData::PlayerData()["Coin"].Int(), 5);

  // A text stored between the time and the load.
  EXPECT_EQ(login(), 1700000000);
  StoreSave(coins(6), std::nullopt, "1700000001");
  GameData::GetSaveData();
  EXPECT_EQ(GameData::PlayerData()["Coin"].Int(), 6);

  // A text broken between the time and the load is reported, and the load starts a new save.
  EXPECT_EQ(login(), 1700000001);
  StoreSave(R"({"Coin": 5)", std::nullopt, "1700000002");
  GameData::GetSaveData();
  EXPECT_EQ(GameData::PlayerData()["Coin"].Int(), 0);
  EXPECT_EQ(Stored("BrokenPlayerData"), R"({"Coin": 5)");
  EXPECT_FALSE(TakeLog().empty());

  // Another account between the time and the load.
  StoreSave(coins(6), Board(), "1700000003");
  EXPECT_EQ(login(), 1700000003);
  GameData::Run().uId = "another";
  StoreSave(coins(7), Board(), "1700000004");
  GameData::GetSaveData();
  EXPECT_EQ(GameData::PlayerData()["Coin"].Int(), 7);
}

// A save that lost a figure of the player's progress, some of its cells or its town builds is older than any cloud
// copy; without one it is played on, with only what it lost taken from the templates.
TEST_F(SaveDocuments, ASaveShortOfProgressYieldsToTheCloudOrIsPlayedOnRepaired) {
  struct Case {
    const char* what;
    std::string player;
    std::string board;
  };
  const auto without = [](const char* key) { return [key](const Json& document) { document.Remove(key); }; };
  const auto set = [](const char* key, std::string text) {
    return [key, text](const Json& document) { document.Set(key, Json::TryParse(text)); };
  };
  const Case cases[] = {
      {"no level", Player(without("Level")), Board()},
      {"gems of another kind", Player(set("Gem", R"("x")")), Board()},
      {"a cell short", Player(), Board(set("Slot", Json::ArrayOf(std::vector<int>(62, 0)).Dump()))},
      {"cells of another kind", Player(), Board(set("Slot", "{}"))},
      {"builds of another kind", Player(set("Renovate", "{}")), Board()},
      {"a day of builds of another kind", Player(set("Renovate", R"([["1_1_0"], 3])")), Board()},
      {"no settings", Player(without("Setting")), Board()},
      {"a version of another kind", Player(set("Version", "3")), Board()},
      {"a storage of another kind", Player(), Board(set("Inventory", "{}"))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    StoreSave(c.player, c.board, "1700000000");
    EXPECT_EQ(GameData::GetSaveT(), 0);
    GameData::ClearDocuments();
    GameData::GetSaveData();
    EXPECT_EQ(Stored("BrokenPlayerData"), c.player);
    EXPECT_FALSE(TakeLog().empty());
    const Json loaded = GameData::PlayerData();
    EXPECT_EQ(loaded["Coin"].Int(), 5) << "what was not lost stays";
    for (const char* key : {"Level", "Exp", "Coin", "Gem", "Day", "Task"}) EXPECT_TRUE(loaded[key].IsInt()) << key;
    EXPECT_EQ(GameData::ChessBoard()["Slot"].Size(), 63);
  }
}

TEST_F(SaveDocuments, ANewSaveIsTheTemplatesWithFullOrderReserves) {
  const Json player = GameData::PlayerData();
  EXPECT_EQ(player["Version"].String(), "2.7.2");
  EXPECT_EQ(TimerManager::FromSaveText(player["LoginT"].String()), 0);
  EXPECT_EQ(player["Level"].Int(), 1);
  EXPECT_EQ(GameData::ChessBoard()["OrderReserves"].Int(), 100);
  EXPECT_EQ(GameData::ChessBoard()["Slot"].Size(), 63);
  EXPECT_FALSE(Store::Has("PlayerData" + GameData::SaveKeySuffix()));
}

TEST_F(SaveDocuments, ACloudCopyMustHoldBothDocuments) {
  GameData::PlayerData().Set("Coin", 1);
  EXPECT_FALSE(GameData::TakeCloudCopy(Json::Object({{"Coin", 9}}), Json()));
  EXPECT_FALSE(GameData::TakeCloudCopy(Json::Object(), Json::Object()));
  EXPECT_EQ(GameData::PlayerData()["Coin"].Int(), 1);
  EXPECT_TRUE(GameData::TakeCloudCopy(Json::Object({{"Coin", 9}}), Json::Object({{"Slot", Json::Array()}})));
  EXPECT_EQ(GameData::PlayerData()["Coin"].Int(), 9);
}

TEST_F(SaveDocuments, TheChangeLogKeepsValuesOfTheirMomentAndLosesNoLateRecord) {
  GameData::PlayerData().Set("Coin", 10);
  GameData::PushDataList("Coin");
  GameData::PlayerData().Set("Coin", 20);
  GameData::PushDataList("Coin");
  EXPECT_EQ(GameData::Run().dataList[0]["value"].Int(), 10);

  // The upload sent two records; one more came while it was on its way.
  GameData::PushDataList("Gem");
  GameData::DropSentRecords(2);
  ASSERT_EQ(GameData::Run().dataList.Size(), 1);
  EXPECT_EQ(GameData::Run().dataList[0]["key"].String(), "Gem");
}

}  // namespace
}  // namespace core_test
