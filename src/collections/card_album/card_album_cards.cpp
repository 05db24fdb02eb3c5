/*
 * Answers questions about the cards from three sources: fixed rules by place in a group, the
 * catalogue and card table, and the player's save. The place gives the rarity, which in turn picks
 * the energy values and the frames. Places and seasons outside their range yield -1, 0 or an empty
 * value, so callers can draw without checking first. The save readers take a group's record from
 * GroupRecord, which is null while the album is in its compact form.
 */
#include "collections/card_album/card_album_cards.h"

#include <fmt/core.h>

#include <array>

#include "core/config/game_config.h"
#include "core/databases/databases.h"
#include "core/feedback/game_util_scene.h"
#include "core/save/game_data.h"
#include "ui/widgets/claim_mask.h"

namespace CardAlbum {
namespace {

// Both tables are indexed by the rarity from RarityOf, so their order must follow it.
constexpr std::array<int, kRarities> kFirstCopy = {5, 7, 10, 20, 50};
constexpr std::array<int, kRarities> kSpare = {1, 2, 3, 4, 5};

const CardGroupDatabase& Catalogue() { return GameConfig::Database().cardGroupDatabase; }

bool HasSeason(int season) { return season >= 0 && season < static_cast<int>(Catalogue().seasons.size()); }

// Gives an empty sprite for a place without a rarity and also when the list has fewer frames than
// there are rarities.
engine::Sprite FrameOf(const std::vector<engine::Sprite>& frames, int index) {
  const int rarity = RarityOf(index);
  if (rarity < 0 || rarity >= static_cast<int>(frames.size())) return {};
  return frames[static_cast<size_t>(rarity)];
}

}  // namespace

int RarityOf(int index) {
  if (index < 0 || index > kLegendPlace) return -1;
  if (index <= 2) return 0;
  if (index <= 4) return 1;
  if (index <= 6) return 2;
  // Only places 7 and 8 get this far, as the first line has turned away everything above 8.
  return index == kOrangePlace ? 3 : 4;
}

int FirstCopyReward(int index) {
  const int rarity = RarityOf(index);
  // Place 4 has rarity 1, so its first copy pays 7.
  return rarity < 0 ? 0 : kFirstCopy[static_cast<size_t>(rarity)];
}

int SpareValue(int index) {
  const int rarity = RarityOf(index);
  return rarity < 0 ? 0 : kSpare[static_cast<size_t>(rarity)];
}

std::string CardPicture(int id) { return fmt::format("Card/{}", id); }

std::string CardName(int season, int group, int index) {
  const Json name = GameConfig::Table().cardTable[season][group][index];
  return name.IsString() ? name.String() : std::string();
}

// The backs are shared by the whole catalogue, so the number is the same for every season.
int CardsPerGroup() { return static_cast<int>(Catalogue().cardBack.size()); }

int GroupCount(int season) {
  return HasSeason(season) ? static_cast<int>(Catalogue().seasons[static_cast<size_t>(season)].groups.size()) : 0;
}

std::string SeasonTitle(int season) {
  return HasSeason(season) ? Catalogue().seasons[static_cast<size_t>(season)].title : std::string();
}

engine::Sprite SeasonPicture(int season) {
  return HasSeason(season) ? Catalogue().seasons[static_cast<size_t>(season)].sprite : engine::Sprite();
}

std::string GroupTitle(int season, int group) {
  // GroupCount is 0 for an unknown season, so this test covers the season as well as the group.
  if (group < 0 || group >= GroupCount(season)) return {};
  return Catalogue().seasons[static_cast<size_t>(season)].groups[static_cast<size_t>(group)].title;
}

engine::Sprite FrontFrame(int index) { return FrameOf(GameUtil::Values().cardFront, index); }
engine::Sprite BackFrame(int index) { return FrameOf(GameUtil::Values().cardBack, index); }

engine::Sprite BackPicture(int index) {
  if (index < 0 || index >= CardsPerGroup()) return {};
  return Catalogue().cardBack[static_cast<size_t>(index)];
}

Json Collect() {
  const Json card = GameData::PlayerData()["Card"];
  // The full form is an object with a "collect" array; the compact form is not an object and so
  // gives null.
  return card.IsObject() && card["collect"].IsArray() ? card["collect"] : Json();
}

Json GroupRecord(int season, int group) {
  const Json record = Collect()[season][group];
  return record.IsObject() ? record : Json();
}

int Count(const Json& record, int index) { return record["count"][index].Int(); }

// "reward" packs the claims of the group's cards into the bits of one number, tested by place.
bool RewardClaimed(const Json& record, int index) { return ui::ClaimMask::OfBits(record["reward"].Long()).Test(index); }

// Counts different cards, not copies: counts of 3, 0 and 1 give 2.
int Owned(const Json& record) {
  int owned = 0;
  for (const int copies : record["count"].Ints()) owned += copies > 0 ? 1 : 0;
  return owned;
}

bool GroupClaimable(const Json& record) {
  const int cards = record["count"].Size();
  // Without the test for cards above 0, a missing record would pass as complete, since 0 owned of
  // 0 is enough. The size comes from the record itself, not from the catalogue.
  return cards > 0 && Owned(record) >= cards && !record["total"].Bool();
}

}  // namespace CardAlbum
