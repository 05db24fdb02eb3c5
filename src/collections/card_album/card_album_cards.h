// The older card album's cards as every part of it reads them: a card id is season x 10000 + group x 100 + place in
// the group, the place decides the rarity, and the node "Card" holds one record per group of every season.
#pragma once

#include <string>

#include "engine/art/picture.h"
#include "engine/json/json.h"

namespace CardAlbum {

/// The rarities by place in a group: places 0-2 common, 3-4 blue, 5-6 purple, 7 orange, 8 legend.
inline constexpr int kRarities = 5;
inline constexpr int kLegendPlace = 8;
inline constexpr int kOrangePlace = 7;
/// The album page counts its cards against nine groups of nine, whatever the season holds.
inline constexpr int kAlbumCards = 81;

/// The rarity of a place; -1 outside 0 to 8.
int RarityOf(int index);
/// The energy that the first copy of a card pays: 5, 7, 10, 20 or 50 by rarity; 0 outside.
int FirstCopyReward(int index);
/// The energy that each spare copy is worth when the album closes: 1 to 5 by rarity; 0 outside.
int SpareValue(int index);

inline int CardId(int season, int group, int index) { return season * 10000 + group * 100 + index; }
/// The card's own picture.
std::string CardPicture(int id);
/// The name in the card table; empty for a card outside it.
std::string CardName(int season, int group, int index);
/// The cards of a group in the catalogue (its backs).
int CardsPerGroup();
/// The groups of a season in the catalogue; 0 outside it.
int GroupCount(int season);
std::string SeasonTitle(int season);
/// The season's picture on the album page; empty outside the catalogue.
engine::Sprite SeasonPicture(int season);
std::string GroupTitle(int season, int group);

/// The frames by rarity: the face of an owned card and the back of a missing one. Empty outside.
engine::Sprite FrontFrame(int index);
engine::Sprite BackFrame(int index);
/// The back picture of a place; empty outside.
engine::Sprite BackPicture(int index);

// ---- The save ----

/// "Card"."collect" of the player document; null when the album is in its compact form.
Json Collect();
/// The record {count, reward, total} of a group; null when the save has none.
Json GroupRecord(int season, int group);
/// The copies of a card; 0 where the save has none.
int Count(const Json& record, int index);
bool RewardClaimed(const Json& record, int index);
/// The cards of the group with at least one copy.
int Owned(const Json& record);
/// All the group's cards are owned and its own reward is not yet taken.
bool GroupClaimable(const Json& record);

}  // namespace CardAlbum
