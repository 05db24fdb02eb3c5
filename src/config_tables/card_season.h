// The card season: the season, its album groups and cards, the packs and the star shop. The files hold one season.
// A card's id is season x 10000 + group position x 100 + position in the group.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config_tables/rewards.h"
#include "config_tables/schema.h"
#include "config_tables/values.h"

namespace cfg {

struct Card_SeasonItem final : RecordOf<Card_SeasonItem> {
  /// The season code under which the calendar runs the season.
  int32_t id = 0;
  int32_t seasonCode = 0;
  std::string name;
  /// Paid when every card of the season is collected.
  RewardItems rewardlist;
  void Fields(auto& f) { f("id", id)("seasonCode", seasonCode)("name", name)("rewardlist", rewardlist); }
};

struct Card_GroupItem final : RecordOf<Card_GroupItem> {
  int32_t id = 0;
  int32_t key = 0;
  int32_t seasonCode = 0;
  /// The season row of `seasonCode`, or null when there is none.
  const Card_SeasonItem* seasonCodeRef = nullptr;
  std::string name;
  std::string icon;
  /// Paid when every card of the group is collected.
  RewardItems rewardlist;
  void Fields(auto& f) {
    f("id", id)("key", key)("seasonCode", seasonCode)("name", name)("icon", icon)("rewardlist", rewardlist);
  }
  void ResolveRef(const Tables& tables);
};

struct Card_SingleItem final : RecordOf<Card_SingleItem> {
  int32_t id = 0;
  int32_t key = 0;
  std::string name;
  CardRare rare = CardRare::Green;
  /// The group's id; (group % 10000) / 100 is the group's position in the album.
  int32_t group = 0;
  /// The group row of `group`, or null when there is none.
  const Card_GroupItem* groupRef = nullptr;
  std::string icon;
  std::string iconBack;
  void Fields(auto& f) {
    f("id", id)("key", key)("name", name)("rare", rare)("group", group)("icon", icon)("iconBack", iconBack);
  }
  void ResolveRef(const Tables& tables);
};

/// A kind of card pack; its id is its rarity, and one entry of `containCard` stands for each card it holds.
struct Card_BagItem final : RecordOf<Card_BagItem> {
  int32_t id = 0;
  std::string key;
  CardRare rare = CardRare::Green;
  std::vector<NetApis::CardSpawnList> containCard;
  std::string icon;
  std::string detail;
  void Fields(auto& f) {
    f("id", id)("key", key)("rare", rare)("containCard", containCard)("icon", icon)("detail", detail);
  }
};

/// One slot of the star shop; reward ids 0 to 99 there are card packs.
struct Card_ShopItem final : RecordOf<Card_ShopItem> {
  int32_t id = 0;
  std::string key;
  int32_t starNum = 0;
  RewardItems rewardlist;
  void Fields(auto& f) { f("id", id)("key", key)("starNum", starNum)("rewardlist", rewardlist); }
};

using Card_Group = Table<Card_GroupItem>;
using Card_Single = Table<Card_SingleItem>;
using Card_Bag = Table<Card_BagItem>;
using Card_Shop = Table<Card_ShopItem>;
using Card_Season = Table<Card_SeasonItem>;

extern template class Table<Card_GroupItem>;
extern template class Table<Card_SingleItem>;
extern template class Table<Card_BagItem>;
extern template class Table<Card_ShopItem>;
extern template class Table<Card_SeasonItem>;

}  // namespace cfg
