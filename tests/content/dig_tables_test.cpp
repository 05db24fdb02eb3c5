// The dig's tables and layouts against what its controller and pages read: bricks and crown layouts found by
// position, a layout for every level's count of treats and a brick for every kind in them, every draw of treats fitting
// its level's field in plenty of ways, cells inside their boxes, the display lists as long as the treats, three packs
// for each recharge band, a picture for every treat and crown, and the page's crown slots for the largest layout.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/json/json.h"
#include "events/dig/gewl_layout.h"

namespace {

Json Read(const std::string& name) { return engine::ReadJsonAsset(name); }

/// A level must leave the search this many layouts to draw from, whatever bricks are drawn for its treats.
constexpr size_t kPlentyOfLayouts = 20;
constexpr int kColours = 4;
constexpr int kKinds = 9;
constexpr int kRewardSlots = 4;

cfg::Gewl::BrickItem BrickOf(const Json& row) {
  cfg::Gewl::BrickItem brick;
  brick.id = row["id"].Int();
  brick.type = row["type"].Int();
  brick.width = row["width"].Int();
  brick.height = row["height"].Int();
  for (const Json& cell : row["unlockPoint"].Items()) brick.unlockPoint.push_back(cell.Int());
  return brick;
}

TEST(DigTables, BricksAndLayoutsStandAtTheirIdsAndEveryKindHasABrickWithItsCellsInItsBox) {
  const Json bricks = Read("config/tables/gewlbrick.json");
  const Json art = Read("art/events/dig.json");
  std::set<int> kinds;
  for (int i = 0; i < bricks.Size(); ++i) {
    SCOPED_TRACE(i);
    const Json row = bricks[i];
    EXPECT_EQ(row["id"].Int(), i) << "a brick is found by its position";
    const int area = row["width"].Int() * row["height"].Int();
    EXPECT_GT(area, 0);
    std::set<int> cells;
    for (const Json& cell : row["unlockPoint"].Items()) {
      EXPECT_GE(cell.Int(), 0);
      EXPECT_LT(cell.Int(), area) << "a cell inside the box";
      EXPECT_TRUE(cells.insert(cell.Int()).second) << "no cell twice";
    }
    EXPECT_FALSE(cells.empty());
    kinds.insert(row["type"].Int());
    EXPECT_TRUE(art.Has("Dig/treat_" + std::to_string(row["prefabId"].Int()))) << "the treat's picture";
    ASSERT_GE(row["iconPath"].Size(), 1);
    EXPECT_TRUE(art.Has("Dig/" + row["iconPath"][0].String())) << "the crown's picture";
  }
  for (int kind = 0; kind < kKinds; ++kind) EXPECT_TRUE(kinds.count(kind)) << "kind " << kind;

  const Json shapes = Read("config/tables/gewlbordershape.json");
  for (int i = 0; i < shapes.Size(); ++i) {
    SCOPED_TRACE(i);
    const Json shape = shapes[i];
    EXPECT_EQ(shape["id"].Int(), i) << "a layout is found by its position";
    const int treats = shape["brickTypes"].Size();
    EXPECT_EQ(shape["type"].Int(), treats) << "a layout's type is its count of treats";
    for (const Json& kind : shape["brickTypes"].Items()) EXPECT_TRUE(kinds.count(kind.Int())) << kind.Int();
    for (const char* list : {"colors", "poses", "rotates", "scales"}) EXPECT_EQ(shape[list].Size(), treats) << list;
    for (const Json& colour : shape["colors"].Items()) {
      EXPECT_GE(colour.Int(), 0);
      EXPECT_LT(colour.Int(), kColours);
    }
  }
}

TEST(DigTables, EveryDrawOfEveryLevelFitsItsFieldInPlentyOfWays) {
  std::map<int, std::vector<cfg::Gewl::BrickItem>> byKind;
  for (const Json& row : Read("config/tables/gewlbrick.json").Items())
    byKind[row["type"].Int()].push_back(BrickOf(row));
  const Json shapes = Read("config/tables/gewlbordershape.json");
  const Json levels = Read("config/tables/gewllevel.json");
  ASSERT_GE(levels.Size(), 2) << "the record shows every level but the last";
  for (int level = 0; level < levels.Size(); ++level) {
    SCOPED_TRACE(level);
    const Json row = levels[level];
    const int side = row["width"].Int();
    EXPECT_GE(row["rewardlist"].Size(), 1);
    EXPECT_LE(row["rewardlist"].Size(), kRewardSlots) << "the tip and the record show four rewards";
    int layouts = 0;
    for (const Json& shape : shapes.Items()) {
      if (shape["type"].Int() != row["brickNum"].Int()) continue;
      ++layouts;
      std::vector<int> kinds;
      for (const Json& kind : shape["brickTypes"].Items()) kinds.push_back(kind.Int());
      // Every choice of one brick per treat.
      std::vector<cfg::Gewl::BrickItem> drawn;
      std::function<void(size_t)> draw = [&](size_t at) {
        if (at == kinds.size()) {
          std::vector<dig::Field> found;
          dig::PlaceBrick(dig::Field(side), found, drawn, 0);
          EXPECT_GE(found.size(), kPlentyOfLayouts) << "layout " << shape["id"].Int();
          return;
        }
        for (const cfg::Gewl::BrickItem& brick : byKind[kinds[at]]) {
          drawn.push_back(brick);
          draw(at + 1);
          drawn.pop_back();
        }
      };
      draw(0);
    }
    EXPECT_GT(layouts, 0) << "a crown layout for " << row["brickNum"].Int() << " treats";
  }
}

TEST(DigTables, TheShopHasThreePacksForEachRechargeBand) {
  const Json shop = Read("config/tables/gewlshop.json");
  ASSERT_EQ(shop.Size(), 12);
  for (int i = 0; i < shop.Size(); ++i) {
    EXPECT_GE(shop[i]["rewardlist"].Size(), 1) << i;
    EXPECT_LE(shop[i]["rewardlist"].Size(), 3) << "a pack's card has three cells, row " << i;
    EXPECT_GT(shop[i]["goodConfig"]["price"].Int(), 0) << i;
  }
}

TEST(DigTables, ThePageHoldsACrownSlotForEveryTreatOfTheLargestLayoutAndOffersItsShopAtFirst) {
  int largest = 0;
  for (const Json& shape : Read("config/tables/gewlbordershape.json").Items()) {
    largest = std::max(largest, shape["brickTypes"].Size());
  }
  const std::string page = engine::ReadAsset("ui/events/dig/GewlPage.qml");
  const std::regex slot(R"(objectName: "crown\d")");
  const auto slots = std::distance(std::sregex_iterator(page.begin(), page.end(), slot), std::sregex_iterator());
  EXPECT_GE(slots, largest);
  // The shop's button shows until the page first asks whether it is on offer.
  const size_t button = page.find(R"(objectName: "btn_addCount")");
  ASSERT_NE(button, std::string::npos);
  EXPECT_EQ(page.substr(button, page.find('}', button) - button).find("visible: false"), std::string::npos);
}

}  // namespace
