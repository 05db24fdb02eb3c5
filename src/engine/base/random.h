// The game's one seedable source of random numbers.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

void SeedRandom(uint64_t seed);

/// From `min` up to but not including `max`; `min` when the range is empty.
int RandomInt(int min, int max);
float RandomFloat(float min, float max);

/// Throws on an empty list.
template <class T>
const T& RandomItem(const std::vector<T>& items) {
  return items.at(RandomInt(0, static_cast<int>(items.size())));
}

template <class T>
void Shuffle(std::vector<T>& items) {
  for (int i = static_cast<int>(items.size()) - 1; i > 0; --i) std::swap(items[i], items[RandomInt(0, i + 1)]);
}

}  // namespace engine
