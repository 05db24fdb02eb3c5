/*
 * Plays music and effects by key: a shared loader holds back a key new to this run for one frame,
 * then the clip goes to the engine. Playback requested here starts in the run's scope, so it is
 * not tied to the page that asked.
 */
#include "core/audio/audio_manager.h"

#include <set>

#include "core/settings/player_settings.h"
#include "engine/audio/audio.h"
#include "engine/base/run_state.h"

namespace {

/// Clips are loaded once and kept.
struct Loaded {
  std::set<std::string> clips;
};

/// Whether the clip is ready, after waiting for its first load.
engine::Routine Load(std::string key) {
  std::set<std::string>& clips = engine::RunState<Loaded>().clips;
  if (clips.contains(key)) co_return;
  co_await engine::NextFrame();
  // Two requests for one new key in a frame both wait and both play; the set ignores the second
  // insert.
  engine::RunState<Loaded>().clips.insert(key);
}

}  // namespace

void AudioManager::Init() {
  engine::SetMuted(engine::Channel::kMusic, !GameData::SettingOn(GameData::kMusicSetting));
  engine::SetMuted(engine::Channel::kEffects, !GameData::SettingOn(GameData::kSoundSetting));
  engine::Start(engine::RunScope(), LoadBgm(kBgm));
}

void AudioManager::PlayBgm(const std::string& key) { engine::Start(engine::RunScope(), LoadBgm(key)); }

void AudioManager::PlaySound(const std::string& key) {
  if (!GameData::SettingOn(GameData::kSoundSetting)) return;
  engine::Start(engine::RunScope(), LoadSound(key));
}

engine::Routine AudioManager::LoadBgm(std::string key) {
  co_await Load(key);
  engine::PlayMusic(key);
}

engine::Routine AudioManager::LoadSound(std::string key) {
  co_await Load(key);
  engine::PlayEffect(key);
}
