// Music and sound effects by key, obeying the player's switches.
#pragma once

#include <string>

class AudioManager {
 public:
  /// Applies the Music and Sound settings and starts the background music.
  static void Init();
  /// One effect, unless sound is off.
  static void PlaySound(const std::string& key);
};
