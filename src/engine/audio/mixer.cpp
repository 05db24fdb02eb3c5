/*
 * Keeps one looping music voice and a list of effect voices, and mixes them on demand into
 * interleaved samples. The control methods change voices and channel states, while `Mix` moves the
 * voices on through `Advance`. They share one mutex, so a change falls between two calls of `Mix`
 * and not inside one.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>

namespace engine::audio {

void Mixer::PlayEffect(std::shared_ptr<const Clip> clip) {
  // `Advance` reads a sample without checking that there is one, so an empty clip must not become
  // a voice.
  if (!clip || clip->samples.empty()) return;
  std::lock_guard lock(mutex);
  // New effects go to the back, so the front one is the oldest.
  if (effects.size() >= kMaxEffects) effects.erase(effects.begin());
  effects.push_back({std::move(clip), 0});
}

void Mixer::PlayMusic(std::shared_ptr<const Clip> clip) {
  std::lock_guard lock(mutex);
  // A null or empty clip still ends the music that was playing.
  music = clip && !clip->samples.empty() ? std::make_unique<Voice>(Voice{std::move(clip), 0}) : nullptr;
}

void Mixer::StopMusic() {
  std::lock_guard lock(mutex);
  music.reset();
}

void Mixer::StopAll() {
  std::lock_guard lock(mutex);
  music.reset();
  effects.clear();
}

void Mixer::SetMuted(Channel channel, bool muted) {
  std::lock_guard lock(mutex);
  State(channel).muted = muted;
}

void Mixer::SetPaused(Channel channel, bool paused) {
  std::lock_guard lock(mutex);
  State(channel).paused = paused;
}

void Mixer::SetVolume(Channel channel, float volume) {
  std::lock_guard lock(mutex);
  State(channel).volume = std::clamp(volume, 0.f, 1.f);
}

void Mixer::SetAllPaused(bool paused) {
  std::lock_guard lock(mutex);
  allPaused = paused;
}

void Mixer::ResetChannels() {
  std::lock_guard lock(mutex);
  channels[0] = channels[1] = ChannelState{};
  allPaused = false;
}

bool Mixer::IsStill(Channel channel) const {
  std::lock_guard lock(mutex);
  return allPaused || State(channel).paused;
}

size_t Mixer::EffectCount() const {
  std::lock_guard lock(mutex);
  return effects.size();
}

bool Mixer::HasMusic() const {
  std::lock_guard lock(mutex);
  return music != nullptr;
}

// Blends linearly between neighbouring samples: position 2.25 between 0.4 and 0.8 gives 0.5. The
// position must lie inside the clip on entry. Past the last sample a loop blends into its first,
// other voices into silence.
bool Mixer::Advance(Voice& voice, double step, bool loop, float& sample) {
  const std::vector<float>& samples = voice.clip->samples;
  const size_t at = static_cast<size_t>(voice.position);
  const float fraction = static_cast<float>(voice.position - at);
  const float next = at + 1 < samples.size() ? samples[at + 1] : (loop ? samples[0] : 0.f);
  sample = samples[at] + (next - samples[at]) * fraction;
  voice.position += step;
  if (voice.position < samples.size()) return true;
  if (!loop) return false;
  // The remainder keeps the fraction, so the loop has no jump: 10.5 in a clip of 10 samples
  // becomes 0.5.
  voice.position = std::fmod(voice.position, static_cast<double>(samples.size()));
  return true;
}

void Mixer::Mix(float* out, int frames, int channelCount, int rate) {
  std::lock_guard lock(mutex);
  const ChannelState& musicState = State(Channel::kMusic);
  const ChannelState& effectState = State(Channel::kEffects);
  const bool musicRuns = music && !musicState.paused && !allPaused;
  const bool effectsRun = !effectState.paused && !allPaused;
  const float musicGain = musicState.muted ? 0.f : musicState.volume;
  const float effectGain = effectState.muted ? 0.f : effectState.volume;
  for (int frame = 0; frame < frames; ++frame) {
    float sum = 0;
    float sample = 0;
    if (musicRuns) {
      // A clip at 22050 on a device at 44100 moves half a sample a frame, which keeps its pitch.
      Advance(*music, static_cast<double>(music->clip->rate) / rate, true, sample);
      sum += sample * musicGain;
    }
    if (effectsRun) {
      for (size_t i = 0; i < effects.size();) {
        const bool goesOn = Advance(effects[i], static_cast<double>(effects[i].clip->rate) / rate, false, sample);
        sum += sample * effectGain;
        if (goesOn) {
          ++i;
        } else {
          // The next effect slides into this index, so `i` stays. The ended voice's last sample is
          // already in the sum.
          effects.erase(effects.begin() + static_cast<std::ptrdiff_t>(i));
        }
      }
    }
    // Many effects at once are rounded off rather than clipped hard.
    const float size = std::abs(sum);
    // Up to 0.6 the sum is unchanged; above it the curve nears 1 without passing it, so 1.0
    // becomes about 0.905.
    const float mixed = size <= 0.6f ? sum : std::copysign(0.6f + 0.4f * std::tanh((size - 0.6f) / 0.4f), sum);
    for (int channel = 0; channel < channelCount; ++channel) out[frame * channelCount + channel] = mixed;
  }
}

}  // namespace engine::audio
