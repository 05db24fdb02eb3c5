// Music and effects by key. Without a sound device everything here works, silently.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The two sources. Music plays one loop at a time; effects overlap.
enum class Channel { kMusic, kEffects };

/// Keys are case-sensitive.
bool HasSound(std::string_view key);

/// Both begin in this frame. An unknown key is a logged error.
void PlayEffect(std::string_view key);
void PlayMusic(std::string_view key);
void StopMusic();

/// A muted channel plays on unheard; a paused one stands still.
void SetMuted(Channel channel, bool muted);
bool IsMuted(Channel channel);
void SetPaused(Channel channel, bool paused);
void SetVolume(Channel channel, float volume);
/// Pauses both channels, apart from their own pauses.
void SetAudioPaused(bool paused);
bool IsAudioPaused();

/// For tests: the latest keys played since the last call.
std::vector<std::string> TakePlayedSounds();

}  // namespace engine
