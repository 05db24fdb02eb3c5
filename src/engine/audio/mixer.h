// Mixes the music and the effects into one stream of samples for the sound device. Internal to the engine.
#pragma once

#include <memory>
#include <mutex>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/clip.h"

namespace engine::audio {

/// The device asks for samples from its own timer, so every operation takes the lock.
class Mixer {
 public:
  /// At most this many effects sound at once; a new one ends the oldest.
  static constexpr size_t kMaxEffects = 24;

  void PlayEffect(std::shared_ptr<const Clip> clip);
  /// Replaces the music, from its beginning, looping.
  void PlayMusic(std::shared_ptr<const Clip> clip);
  void StopMusic();
  void StopAll();

  void SetMuted(Channel channel, bool muted);
  void SetPaused(Channel channel, bool paused);
  void SetVolume(Channel channel, float volume);
  void SetAllPaused(bool paused);
  /// Unmuted, unpaused, full volume.
  void ResetChannels();

  /// Writes `frames` frames of `channels` interleaved samples at `rate`. A paused channel stands still; a muted one
  /// goes on, unheard.
  void Mix(float* out, int frames, int channels, int rate);

  /// Paused on its own or with everything.
  bool IsStill(Channel channel) const;
  size_t EffectCount() const;
  bool HasMusic() const;

 private:
  struct Voice {
    std::shared_ptr<const Clip> clip;
    double position = 0;  ///< In the clip's samples.
  };
  struct ChannelState {
    bool muted = false;
    bool paused = false;
    float volume = 1;
  };

  /// False when the voice has ended.
  static bool Advance(Voice& voice, double step, bool loop, float& sample);
  const ChannelState& State(Channel channel) const { return channels[channel == Channel::kMusic ? 0 : 1]; }
  ChannelState& State(Channel channel) { return channels[channel == Channel::kMusic ? 0 : 1]; }

  mutable std::mutex mutex;
  std::unique_ptr<Voice> music;
  std::vector<Voice> effects;
  ChannelState channels[2];
  bool allPaused = false;
};

}  // namespace engine::audio
