// The old card album's data against what it reads: a picture of its own for every card of the card table, the five
// frames of each side by rarity, and a new player's album with a record of nine counts for every group of every
// season, which the draw and the album pages index without asking.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/art/picture.h"
#include "engine/assets/assets.h"
#include "engine/json/json.h"

namespace {

constexpr int kRarities = 5;

TEST(CardAlbumTables, EveryCardHasAPictureOfItsOwn) {
  const Json names = engine::ReadJsonAsset("tables/Card.json");
  const Json recipes = engine::ReadJsonAsset("art/collections/card_album.json");
  std::set<std::string> seen;
  for (int season = 0; season < names.Size(); ++season) {
    for (int group = 0; group < names[season].Size(); ++group) {
      for (int index = 0; index < names[season][group].Size(); ++index) {
        const std::string key = "Card/" + std::to_string(season * 10000 + group * 100 + index);
        EXPECT_TRUE(engine::HasPicture(key)) << key;
        EXPECT_TRUE(seen.insert(recipes[key].Dump()).second) << key << " looks like another card";
      }
    }
  }
}

TEST(CardAlbumTables, TheFramesAndTheNewAlbumCoverEveryRarityAndGroup) {
  const Json values = engine::ReadJsonAsset("config/game_util.json");
  for (const char* side : {"cardFront", "cardBack"}) {
    ASSERT_EQ(values[side].Size(), kRarities) << side;
    for (const Json& frame : values[side].Items()) EXPECT_TRUE(engine::HasPicture(frame.String())) << side;
  }
  const Json names = engine::ReadJsonAsset("tables/Card.json");
  const Json album = engine::ReadJsonAsset("tables/PlayerData.json")["Card"];
  EXPECT_EQ(album["code"].String(), "none");
  ASSERT_EQ(album["collect"].Size(), names.Size());
  for (int season = 0; season < names.Size(); ++season) {
    ASSERT_EQ(album["collect"][season].Size(), names[season].Size()) << season;
    for (int group = 0; group < names[season].Size(); ++group) {
      const Json record = album["collect"][season][group];
      EXPECT_EQ(record["count"].Size(), names[season][group].Size()) << season << "/" << group;
      EXPECT_EQ(record["reward"].Int(-1), 0) << season << "/" << group;
      EXPECT_TRUE(record["total"].IsBool()) << season << "/" << group;
    }
  }
}

}  // namespace
