/*
 * Sends a small event save through the player document: SaveData writes the members the type maps,
 * and LoadClassData reads them back as an optional that stays empty when the node is absent, null
 * or not an object. The same fixture also checks that a singleton is initialised once. A last
 * test, outside the fixture, turns a pass record into JSON and back in memory.
 */
#include "core/save/class_save.h"

#include <gtest/gtest.h>

#include "core/shared/net_apis.h"
#include "core/shared/singleton.h"
#include "core_fixture.h"

namespace core_test {
namespace {

struct FishSaveData : BaseAcitivityData {
  int bait = 0;
  std::vector<int> caught;
  FishSaveData() : BaseAcitivityData("FishSaveData") {}
  void Members(engine::JsonMembers& map) override {
    // Maps the base's members into the same object first. Without this call state would neither be
    // stored nor come back on loading.
    BaseAcitivityData::Members(map);
    map("bait", bait)("caught", caught);
  }
};

using ClassSaves = CoreTest;

TEST_F(ClassSaves, AnEventSaveKeepsItsOwnMembersUnderItsOwnName) {
  FishSaveData save;
  save.bait = 8;
  save.caught = {7100, 7102};
  // A fresh object holds -1 here, so the 0 read back below must have come from the store.
  save.state = 0;
  save.SaveData();
  const Json stored = StoredDocument("PlayerData")["FishSaveData"];
  EXPECT_EQ(stored["className"].String(), "FishSaveData");
  EXPECT_EQ(stored["bait"].Int(), 8);
  EXPECT_TRUE(stored["extraShopTime"].IsNull());

  const std::optional<FishSaveData> loaded = GameData::LoadClassData<FishSaveData>();
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->caught, (std::vector<int>{7100, 7102}));
  EXPECT_EQ(loaded->state, 0);
}

TEST_F(ClassSaves, MembersAnOlderSaveLacksKeepTheirFirstValues) {
  // Only bait is in the node, so noUse and state must keep what a newly built object gives them:
  // true and -1.
  GameData::PlayerData().Set("FishSaveData", Json::Object({{"bait", 3}}));
  const std::optional<FishSaveData> loaded = GameData::LoadClassData<FishSaveData>();
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->bait, 3);
  EXPECT_TRUE(loaded->noUse);
  EXPECT_EQ(loaded->state, -1);
}

TEST_F(ClassSaves, AMissingNullOrDamagedNodeGivesNoSave) {
  EXPECT_FALSE(GameData::LoadClassData<FishSaveData>());
  GameData::SaveClassData<FishSaveData>("FishSaveData", nullptr);
  EXPECT_TRUE(StoredDocument("PlayerData")["FishSaveData"].IsNull());
  // A null read alone would not tell a stored null from an absent key. Has shows that saving a
  // null pointer keeps the key.
  EXPECT_TRUE(StoredDocument("PlayerData").Has("FishSaveData"));
  EXPECT_FALSE(GameData::LoadClassData<FishSaveData>());
  GameData::PlayerData().Set("FishSaveData", 12);
  EXPECT_FALSE(GameData::LoadClassData<FishSaveData>());
  // TakeLog leaves out info lines and SetUp has emptied the log, so anything here is a warning or
  // error from this test.
  EXPECT_FALSE(TakeLog().empty());
}

struct Counted : Singleton<Counted> {
  int initialised = 0;
  void OnInstanceInitialized() override { ++initialised; }
};

TEST_F(ClassSaves, APlainSingletonIsMadeOncePerRun) {
  Counted::Initialize();
  EXPECT_EQ(&Counted::Instance(), &Counted::Instance());
  EXPECT_EQ(Counted::Instance().initialised, 1);
}

}  // namespace
}  // namespace core_test

namespace core_test {
namespace {

TEST(PassRecords, APassOfSeveralLinesKeepsItsBaseKeys) {
  NetApis::MutiPassPortData pass;
  pass.point = 40;
  pass.receive = {5, 0, 0};
  pass.unLocks = {true, false};
  const Json stored = engine::ToJson(pass);
  // The whole object is compared, so step, unlock and finalGain must be written even though
  // nothing set them.
  EXPECT_EQ(stored, Json::Object({{"point", 40},
                                  {"step", 0},
                                  {"receive", Json::Array({5, 0, 0})},
                                  {"unlock", false},
                                  {"unLocks", Json::Array({true, false})},
                                  {"finalGain", false}}));
  EXPECT_EQ(engine::FromJson<NetApis::MutiPassPortData>(stored).unLocks, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace core_test
