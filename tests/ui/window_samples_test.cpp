// The list of windows that the tools open to show every class once (the bench's openings and memory, the gallery):
// a family of variants is opened by its samples, so a family without one would never be opened by either.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "gallery/samples.h"
#include "ui/base_window.h"

namespace ui_test {
namespace {

TEST(WindowSamples, EveryRegisteredClassIsOpenedOnceByNameOrThroughItsFamilysSamples) {
  const std::vector<std::string> registered = ui::RegisteredWindowClasses();
  const std::vector<std::string> windows = gallery::WindowsOfEveryClass(registered);
  int families = 0;
  for (const std::string& name : registered) {
    if (name == "TownView_") continue;  // The gallery's own view of the town.
    const bool family = name.ends_with('_');
    families += family ? 1 : 0;
    const bool listed = std::any_of(windows.begin(), windows.end(), [&](const std::string& window) {
      return family ? window.starts_with(name) && window.size() > name.size() : window == name;
    });
    EXPECT_TRUE(listed) << name << (family ? ": a family with no sample of a variant" : "");
  }
  EXPECT_GT(families, 0) << "the registry holds the season pass's and the decoration event's families";
  for (const std::string& window : windows) {
    EXPECT_FALSE(window.ends_with('_')) << window << " is a family, not a window that opens";
    EXPECT_NE(ui::FindWindowClass(window), nullptr) << window << " has no class";
    EXPECT_FALSE(window.starts_with("TownView_")) << window << " is the gallery's own, no window of the game";
  }
}

}  // namespace
}  // namespace ui_test
