// Stands in for the audio manager until it is built; delete it then.
#include "core/audio/audio_manager.h"

void AudioManager::Init() {}

void AudioManager::PlaySound(const std::string&) {}
