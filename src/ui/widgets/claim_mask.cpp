/*
 * Converts between saved numbers and unsigned 32-bit words, and tests, sets and counts the bits in
 * them. Steps past the last word read as unclaimed, and Set grows the list when it needs to.
 */
#include "ui/widgets/claim_mask.h"

#include <bit>

namespace ui {

ClaimMask ClaimMask::Of(const Json& words) {
  ClaimMask mask;
  // Keeps the low 32 bits, so a saved -1 becomes 0xffffffff, all 32 steps claimed.
  for (const Json& word : words.Items()) mask.words.push_back(static_cast<uint32_t>(word.Long() & 0xffffffff));
  return mask;
}

ClaimMask ClaimMask::OfBits(int64_t bits) {
  ClaimMask mask;
  const auto raw = static_cast<uint64_t>(bits);
  mask.words = {static_cast<uint32_t>(raw & 0xffffffff), static_cast<uint32_t>(raw >> 32)};
  return mask;
}

bool ClaimMask::Test(int step) const {
  if (step < 0 || step / 32 >= static_cast<int>(words.size())) return false;
  // Step 37 is bit 5 of word 1.
  return (words[step / 32] >> (step % 32)) & 1u;
}

void ClaimMask::Set(int step) {
  if (step < 0) return;
  if (step / 32 >= static_cast<int>(words.size())) words.resize(step / 32 + 1, 0);
  words[step / 32] |= 1u << (step % 32);
}

int ClaimMask::Count() const {
  int count = 0;
  for (const uint32_t word : words) count += std::popcount(word);
  return count;
}

int ClaimMask::UnclaimedBelow(int steps) const {
  int count = 0;
  for (int step = 0; step < steps; ++step) count += Test(step) ? 0 : 1;
  return count;
}

Json ClaimMask::ToJson(int minWords) const {
  Json list = Json::Array();
  for (int i = 0; i < std::max(minWords, static_cast<int>(words.size())); ++i) {
    const uint32_t word = i < static_cast<int>(words.size()) ? words[i] : 0;
    // The cast back to signed writes a word with only step 31 set as -2147483648.
    list.Push(static_cast<int32_t>(word));
  }
  return list;
}

}  // namespace ui
