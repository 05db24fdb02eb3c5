// Sound clips: the WAV files that the build makes from the scores. Internal to the engine.
#pragma once

#include <stdexcept>
#include <string_view>
#include <vector>

namespace engine::audio {

/// One channel of samples from -1 to 1.
struct Clip {
  int rate = 44100;
  std::vector<float> samples;
};

struct ClipError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// Plain PCM WAV of 8 or 16 bits, any number of channels (mixed down to one). Throws `ClipError`.
Clip ParseWav(std::string_view bytes);

}  // namespace engine::audio
