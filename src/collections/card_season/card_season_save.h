// The card season's class save, stored in the player document under "CardSeasonSaveData": one album per season that
// was ever set up (entries of past seasons stay), the unopened packs and the season's state. Runtime members (the
// table rows a card or group stands for, the counters and the duplicate lists) are rebuilt at every load and never
// stored.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "config_tables/card_season.h"
#include "core/save/class_save.h"

/// One card of the album.
struct CardSingItemData {
  /// Copies owned; 0 = not owned.
  int count = 0;
  /// Drawn for the first time and not looked at in the album yet: the red dots.
  bool check = false;

  // Runtime.
  const cfg::Card_SingleItem* singeConfig = nullptr;

  void Members(engine::JsonMembers& map) { map("count", count)("check", check); }
};

inline constexpr int kRarityCount = 5;

/// One group of the album.
struct CardGroupItemData {
  /// The group's reward was paid.
  bool gain = false;
  /// The cards, in card order (the stored spelling is the game's own).
  std::vector<CardSingItemData> CardSingItemList;

  // Runtime.
  const cfg::Card_GroupItem* groupConfig = nullptr;
  int collectCount = 0;
  /// Per rarity, the positions of this group's cards that hold duplicates, each once.
  std::array<std::vector<int>, kRarityCount> rareCardList;

  void Members(engine::JsonMembers& map) { map("gain", gain)("CardSingItemList", CardSingItemList); }
};

/// One season's album.
struct CardSeasonItemData {
  /// The season's reward was paid.
  bool isGain = false;
  std::vector<CardGroupItemData> cardGroupList;

  // Runtime.
  int collectCount = 0;
  int alltCount = 0;

  void Members(engine::JsonMembers& map) { map("isGain", isGain)("cardGroupList", cardGroupList); }
};

struct CardSeasonSaveData : BaseGameSaveData {
  /// The season the save belongs to; -1 before one is set up.
  int seasonCode = -1;
  /// By season code as text.
  std::map<std::string, CardSeasonItemData> cardSeasonDict;
  /// The unopened packs by rarity, highest first, the newest first among equals.
  std::vector<int> cardBagList;
  /// -1 new (notice and tutorial to show), 0 running, 2 ended.
  int state = -1;

  // Runtime.
  CardSeasonItemData* seasonItemData = nullptr;
  int star = 0;

  CardSeasonSaveData() : BaseGameSaveData("CardSeasonSaveData") {}
  // The runtime link points into this object's own album; a copy must not keep the original's.
  CardSeasonSaveData(const CardSeasonSaveData& other) : BaseGameSaveData(other) { *this = other; }
  CardSeasonSaveData& operator=(const CardSeasonSaveData& other) {
    BaseGameSaveData::operator=(other);
    seasonCode = other.seasonCode;
    cardSeasonDict = other.cardSeasonDict;
    cardBagList = other.cardBagList;
    state = other.state;
    star = other.star;
    seasonItemData = nullptr;
    return *this;
  }

  /// `saveTime` here is the midnight before which no further end-soon tip shows.
  void Members(engine::JsonMembers& map) override {
    map("className", className)("saveTime", saveTime)("seasonCode", seasonCode)("cardSeasonDict", cardSeasonDict)(
        "cardBagList", cardBagList)("state", state);
  }
};
