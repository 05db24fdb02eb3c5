// Which steps of a reward line have been claimed, as bits over 32-bit words: the form in which passes and ladders keep
// their "receive" lists. Step k is bit k % 32 of word k / 32; a word is stored as a signed 32-bit number, so that
// step 31 reads back from a save as it was written. Some saves keep a line as one 64-bit number instead: `OfBits`
// reads those, step 0 the lowest bit.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/json/json.h"

namespace ui {

class ClaimMask {
 public:
  ClaimMask() = default;
  /// From a saved list of words; anything that is no number counts as 0.
  static ClaimMask Of(const Json& words);
  /// From a line saved as one 64-bit number.
  static ClaimMask OfBits(int64_t bits);

  bool Test(int step) const;
  /// Marks the step claimed; a negative step changes nothing.
  void Set(int step);
  /// The steps claimed in all.
  int Count() const;
  /// The steps below `steps` not yet claimed: the rewards that wait.
  int UnclaimedBelow(int steps) const;
  /// The words, at least `minWords` of them, for the save.
  Json ToJson(int minWords = 1) const;

 private:
  std::vector<uint32_t> words;
};

}  // namespace ui
