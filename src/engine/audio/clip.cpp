/*
 * Turns the bytes of a WAV file into a single channel of floats. A walk over the chunks gathers
 * the format and a view of the sample data; both are used only after the walk, so the two chunks
 * may come in either order.
 */
#include "engine/audio/clip.h"

#include <cstdint>
#include <cstring>

namespace engine::audio {
namespace {

uint32_t Read32(std::string_view bytes, size_t at) {
  uint32_t value = 0;
  for (int i = 3; i >= 0; --i) value = (value << 8) | static_cast<uint8_t>(bytes[at + i]);
  return value;
}

uint16_t Read16(std::string_view bytes, size_t at) {
  return static_cast<uint16_t>(static_cast<uint8_t>(bytes[at]) | (static_cast<uint8_t>(bytes[at + 1]) << 8));
}

}  // namespace

Clip ParseWav(std::string_view bytes) {
  if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") {
    throw ClipError("not a WAV file");
  }
  int channels = 0;
  int bits = 0;
  Clip clip;
  std::string_view data;
  for (size_t at = 12; at + 8 <= bytes.size();) {
    const std::string_view id = bytes.substr(at, 4);
    const uint32_t size = Read32(bytes, at + 4);
    // The loop's condition keeps this subtraction from wrapping below zero, and the check keeps
    // the later step from running past the end.
    if (size > bytes.size() - at - 8) throw ClipError("a chunk runs past the end of the file");
    if (id == "fmt ") {
      if (size < 16 || Read16(bytes, at + 8) != 1) throw ClipError("only plain PCM is read");
      channels = Read16(bytes, at + 10);
      clip.rate = static_cast<int>(Read32(bytes, at + 12));
      bits = Read16(bytes, at + 22);
    } else if (id == "data") {
      data = bytes.substr(at + 8, size);
    }
    // Chunks are padded to an even length that their size leaves out: one of 5 bytes takes 8 + 5 +
    // 1 = 14.
    at += 8 + size + (size & 1);
  }
  if (channels < 1 || clip.rate < 1000 || clip.rate > 192000 || (bits != 8 && bits != 16)) {
    throw ClipError("an unsupported sample format");
  }
  const size_t frameBytes = static_cast<size_t>(channels) * bits / 8;
  // Bytes short of a whole frame are dropped; without data the clip is empty.
  const size_t frames = data.size() / frameBytes;
  clip.samples.resize(frames);
  for (size_t frame = 0; frame < frames; ++frame) {
    float sum = 0;
    for (int channel = 0; channel < channels; ++channel) {
      const size_t at = frame * frameBytes + channel * bits / 8;
      // 16-bit samples are signed, 8-bit ones centred on 128, so byte 0 gives -1.
      sum += bits == 16 ? static_cast<int16_t>(Read16(data, at)) / 32768.f
                        : (static_cast<uint8_t>(data[at]) - 128) / 128.f;
    }
    clip.samples[frame] = sum / channels;
  }
  return clip;
}

}  // namespace engine::audio
