// A clean run of the game's core without a scene: its own stored settings in a fresh folder, the clock at a known
// second in Shanghai's time (which has no summer time), a new player's save and empty order pools.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/json.h"

namespace core_test {

/// Tuesday 2024-03-05 10:00 in Shanghai.
inline constexpr int64_t kNow = 1709604000;

class CoreTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  /// The stored text of a key with the account's suffix.
  static std::string Stored(std::string_view key);
  /// The stored document, parsed.
  static Json StoredDocument(std::string_view key);
  /// Warnings and errors logged since the last call.
  static std::vector<std::string> TakeLog();

  std::string folder;
};

}  // namespace core_test
