#include "engine/base/random.h"

#include <cmath>

namespace engine {
namespace {

// xoshiro256**, seeded through splitmix64: small, fast, and the same sequence on every machine and library, which
// the standard distributions do not promise.
struct Generator {
  uint64_t state[4];

  explicit Generator(uint64_t seed) {
    for (uint64_t& word : state) {
      seed += 0x9e3779b97f4a7c15;
      uint64_t mixed = seed;
      mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
      mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
      word = mixed ^ (mixed >> 31);
    }
  }

  static uint64_t Rotate(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

  uint64_t Next() {
    const uint64_t result = Rotate(state[1] * 5, 7) * 9;
    const uint64_t shifted = state[1] << 17;
    state[2] ^= state[0];
    state[3] ^= state[1];
    state[1] ^= state[2];
    state[0] ^= state[3];
    state[2] ^= shifted;
    state[3] = Rotate(state[3], 45);
    return result;
  }
};

// The process's generator, not the run's: the session seeds it once, and a restart goes on with the same sequence.
Generator& TheGenerator() {
  static Generator generator(0);
  return generator;
}

}  // namespace

void SeedRandom(uint64_t seed) { TheGenerator() = Generator(seed); }

int RandomInt(int min, int max) {
  if (max <= min) return min;
  const uint64_t range = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
  // Values below the threshold would make the low results more likely than the high ones.
  const uint64_t threshold = -range % range;
  uint64_t drawn = TheGenerator().Next();
  while (drawn < threshold) drawn = TheGenerator().Next();
  return static_cast<int>(min + static_cast<int64_t>(drawn % range));
}

float RandomFloat(float min, float max) {
  const float unit = static_cast<float>(TheGenerator().Next() >> 40) * 0x1p-24f;
  const float value = min + (max - min) * unit;
  // Rounding can land on `max` itself, which the range leaves out.
  return value < max || max <= min ? value : std::nextafter(max, min);
}

}  // namespace engine
