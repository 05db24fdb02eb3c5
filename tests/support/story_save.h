// A save further on in the story, for the tools and tests that start from one rather than play up to it.
#pragma once

#include "engine/json/json.h"

namespace test {

/// Which look a built choice spot takes.
enum class BuiltLooks {
  kFirst,
  /// Looks that vary from spot to spot, as different players choose; a spot falls back to its first look where the
  /// other has no picture.
  kVaried,
};

/// A copy of the town's builds (the save's "Renovate") with every task before day `day`, task `task`, built.
engine::Json StoryBuiltTo(const engine::Json& renovate, int day, int task, BuiltLooks looks);

}  // namespace test
