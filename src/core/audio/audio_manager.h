// The game's sound: one music track at a time and any number of overlapping effects, by key, obeying the player's
// "Music" and "Sound" switches. Effects are not even loaded while "Sound" is off; music plays on, unheard, while
// "Music" is off, so switching it on makes the current track audible at once.
#pragma once

#include <string>

#include "engine/motion/routine.h"

class AudioManager {
 public:
  /// The music's key; a feature's page may play its own music and this again when it closes.
  static constexpr const char* kBgm = "bgm";

  /// Mutes each channel whose switch is off and starts the game's music. Every start but the first calls it in the
  /// main load, the first when the opening cut-scene closes; before it no music plays.
  static void Init();
  /// Replaces the music by another track, from its beginning.
  static void PlayBgm(const std::string& key);
  /// One effect, unless sound is off.
  static void PlaySound(const std::string& key);

  /// Each routine loads its clip (a clip used before is ready in the same frame, a new one on the next) and plays
  /// it: the music replacing the track that played, an effect once over whatever plays.
  static engine::Routine LoadBgm(std::string key);
  static engine::Routine LoadSound(std::string key);
};
