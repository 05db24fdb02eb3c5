// A started game in the town, for the tests of the main screen and its windows.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/json/json.h"
#include "support/harness.h"

namespace ui_test {

class UiTest : public ::testing::Test {
 protected:
  /// Starts a new player's game; `prepare` may change the stored documents first.
  void StartGame(const std::function<void(test::Harness&)>& prepare = {});
  void SetUp() override {}

  /// The windows that are shown, bottom first.
  static std::vector<std::string> Open();
  /// Whether the side bars are in their places and the town takes input.
  static bool HudIn();
  /// Texts shown anywhere on the screen.
  bool Shows(std::string_view text) const;

  test::Harness harness;
};

}  // namespace ui_test
