// The small reward records that the configuration tables hand to the game: a reward pair, a card rarity and the
// rarity choices of one card of a pack. Grants, events and packs use the same records.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace cfg {

/// The rarity of a card and of a card pack. A table may hold a number that names no member; it is kept as it is.
enum class CardRare : int32_t { Green = 0, Blue = 1, Purple = 2, Orange = 3, Color = 4 };

/// The member's name, or the number for a value that names none.
std::string CardRareName(CardRare rare);

}  // namespace cfg

namespace NetApis {

/// One entry of a reward list: what `id` means is up to the grant (currencies, tokens, packs or board pieces).
struct Reward {
  int32_t id = 0;
  int32_t count = 0;

  Reward() = default;
  Reward(int32_t id, int32_t count) : id(id), count(count) {}
  friend bool operator==(const Reward&, const Reward&) = default;
  /// For saves that hold rewards (engine/json/mapping.h).
  template <class Map>
  void Members(Map& map) {
    map("id", id)("count", count);
  }
};

/// One rarity that a card of a pack may have, with its weight among the card's choices.
struct CardSpawnItem {
  cfg::CardRare rare = cfg::CardRare::Green;
  int32_t weight = 0;
  friend bool operator==(const CardSpawnItem&, const CardSpawnItem&) = default;
  template <class Map>
  void Members(Map& map) {
    map("rare", rare)("weight", weight);
  }
};

/// The rarity choices of one card of a pack.
struct CardSpawnList {
  std::vector<CardSpawnItem> spawnList;
  friend bool operator==(const CardSpawnList&, const CardSpawnList&) = default;
  template <class Map>
  void Members(Map& map) {
    map("spawnList", spawnList);
  }
};

}  // namespace NetApis
