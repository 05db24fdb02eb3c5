// The three catalogues that are authored as data and read-only after the main load: every board piece by chain, the
// card album's seasons and groups, and the rules of the pop-up queue.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/art/picture.h"

// ---- Board pieces: a piece id is chain x 100 + level ----

struct ItemDatabase {
  enum class Type { Product = 0, Producer = 1, Currency = 2, Tool = 3 };

  struct ProductId {
    int id = 0;
    int probability = 0;  ///< Cumulative per cent for a producer.
  };

  struct BoxInfo {
    std::vector<ProductId> products;
    bool showProbability = false;
    bool special = false;  ///< A chest.
    int limit = 0;         ///< Productions per round; negative: no limit.
    int cd = 0;            ///< Seconds of cooldown or opening.
    bool freeEnergy = false;
    bool autoProduce = false;
  };

  struct ItemInfo {
    std::string name;
    std::string describe;
    int price = 0;
    int gem = 0;
    engine::Sprite sprite;
    std::optional<BoxInfo> boxInfo;
    int bubbleProbability = 0;
    std::vector<int> source;
  };

  Type type = Type::Product;
  std::string group;
  std::string describe;
  std::vector<ItemInfo> items;
};

struct GroupDatabase {
  std::vector<ItemDatabase> itemsDatabases;  ///< Index = chain.

  /// The piece of that id. Throws `std::out_of_range` for an id outside the catalogue.
  const ItemDatabase::ItemInfo& GetInfo(int id) const;
  /// Whether the catalogue has a piece of that id.
  bool Has(int id) const;
  int ChainCount() const { return static_cast<int>(itemsDatabases.size()); }
  /// The number of pieces of a chain; 0 for a chain outside the catalogue.
  int ChainLength(int chain) const;
};

// ---- The card album: a card id is season x 10000 + group x 100 + position ----

struct CardGroupDatabase {
  struct GroupInfo {
    std::string title;
  };
  struct SeasonInfo {
    std::string title;
    engine::Sprite sprite;
    std::vector<GroupInfo> groups;
  };

  std::vector<engine::Sprite> cardBack;  ///< One back per card position; its length is the cards of a group.
  std::vector<SeasonInfo> seasons;

  /// Throws `std::out_of_range` for a card outside the catalogue.
  const GroupInfo& GetGroupInfo(int id) const;
  const engine::Sprite& GetCardBack(int index) const;
};

// ---- The pop-up queue's rules ----

struct PopWindowDatabase {
  struct PopView {
    std::string name;  ///< A window-name prefix.
    int priority = 0;  ///< Smaller opens first.
    int pageMask = 0;
    int switchBehavior = 0;
    bool canRepeate = false;
  };

  std::vector<PopView> popViews;  ///< In authored order: the first prefix that matches wins.

  const PopView* GetPopByName(std::string_view windowName) const;
};

namespace GameConfig {

struct Databases {
  GroupDatabase groupDatabase;
  CardGroupDatabase cardGroupDatabase;
  PopWindowDatabase popDatabase;
};

/// Empty until the main load has read them.
Databases& Database();

}  // namespace GameConfig
