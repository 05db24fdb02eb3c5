// The bake page's layout against what the page reads: a tray of 25 cells in cell order, a picture of its own for each
// of the eleven pieces, and eleven milestone icons laid out in a colour that the page's white lighting can be told
// from.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/art/picture.h"
#include "engine/assets/assets.h"
#include "engine/scene/widgets.h"
#include "events/bake/bake_save.h"
#include "support/feature_run.h"
#include "support/harness.h"
#include "ui/base_window.h"
#include "ui/window_registry.h"

namespace {

constexpr int kPieces = kBakeTopPiece + 1;

TEST(BakeLayout, TheTrayHas25CellsAndEachPieceAndMilestoneAPictureOfItsOwn) {
  const Json recipes = engine::ReadJsonAsset("art/events/bake.json");
  std::set<std::string> seen;
  for (int id = 0; id < kPieces; ++id) {
    const std::string key = "Bake/piece" + std::to_string(id);
    EXPECT_TRUE(engine::HasPicture(key)) << key;
    EXPECT_TRUE(seen.insert(recipes[key].Dump()).second) << key << " looks like another piece";
  }

  test::Harness harness;
  test::FeatureRun run(harness);
  run.Calendar({{.id = 61001,
                 .code = "BakeActivity_0",
                 .startT = test::kDefaultStart - 2 * test::kDay - test::kHour,
                 .endT = test::kDefaultStart + test::kDay}});
  ASSERT_TRUE(run.EnterMain(8, test::kDefaultStart));
  harness.Open("BakePage");
  harness.Frames(10);
  ui::BaseWindow* page = UIManager::FindWindow("BakePage");
  ASSERT_NE(page, nullptr);

  const auto cells = page->Root().Find("tran_slotParent").Children();
  ASSERT_EQ(cells.size(), static_cast<size_t>(kBakeCells));
  for (int cell = 0; cell < kBakeCells; ++cell) EXPECT_EQ(cells[cell].Name(), "cell" + std::to_string(cell));

  // A new board has reached no level, so every icon still shows its laid-out colour.
  const auto icons = page->Root().Find("tran_milestonePanel").Children();
  ASSERT_EQ(icons.size(), static_cast<size_t>(kPieces));
  for (int id = 0; id < kPieces; ++id) {
    const engine::Image icon(icons[id]);
    EXPECT_EQ(icon.GetSprite(), "Bake/piece" + std::to_string(id));
    EXPECT_NE(icon.Tint(), engine::Color{}) << "milestone " << id << " is laid out white, so lighting it shows nothing";
  }
}

}  // namespace
