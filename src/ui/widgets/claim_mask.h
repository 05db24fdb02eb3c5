// Which steps of a reward line have been claimed, as bits over 32-bit words: the form in which passes and ladders keep
// their "receive" lists. Step k is bit k % 32 of word k / 32; a word is stored as a signed 32-bit number, so that
// step 31 reads back from a save as it was written.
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

  bool Test(int step) const;
  /// Marks the step claimed; a negative step changes nothing.
  void Set(int step);
  /// The steps claimed in all.
  int Count() const;
  /// The words, at least `minWords` of them, for the save.
  Json ToJson(int minWords = 1) const;

 private:
  std::vector<uint32_t> words;
};

}  // namespace ui
