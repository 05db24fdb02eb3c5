// A clean run for each test of the motion layer, stepped frame by frame.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/run_state.h"
#include "engine/motion/clock.h"

namespace engine::testing {

class MotionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetRunState();
    TakeLogLines();
  }
  void TearDown() override {
    ResetRunState();
    EXPECT_EQ(Errors(), std::vector<std::string>{});
  }

  static void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) AdvanceFrame();
  }

  /// The errors logged since the last call.
  static std::vector<std::string> Errors() {
    std::vector<std::string> errors;
    for (const LogLine& line : TakeLogLines()) {
      if (line.level == LogLevel::kError) errors.push_back(line.text);
    }
    return errors;
  }

  Owner owner;
};

}  // namespace engine::testing
