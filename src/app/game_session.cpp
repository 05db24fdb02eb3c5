#include "app/game_session.h"

#include <filesystem>
#include <utility>
#include <vector>

#include "engine/art/picture.h"
#include "engine/assets/json_ahead.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/start_marks.h"
#include "engine/motion/clock.h"
#include "engine/platform/letter_faces.h"
#include "engine/scene/scene.h"
#include "engine/storage/private_files.h"
#include "engine/storage/stored_settings.h"

namespace app {
namespace {

/// The letters' faces that the login screen's first frame draws: its caption, its notice and its percentage. They are
/// loaded while the pictures' recipes, which the login screen then waits for, are still being read.
const std::vector<std::pair<int, bool>> kLoginFaces = {{30, true}, {22, false}, {28, false}};

}  // namespace

GameSession::GameSession(SessionOptions options) : options(std::move(options)) {
  // A home that the game makes is the player's alone (0700); one that the player named is left as it is, and the
  // game's own files in it are 0600 either way.
  try {
    engine::StartMark("session");
    engine::MakePrivateFolder(this->options.home, false);
  } catch (const engine::StorageError& error) {
    throw engine::StorageError(fmt::format("the home folder: {}", error.what()));
  }
  // The save's lock first: a second copy of the game is refused before it can move the running copy's log aside.
  if (!engine::StoredSettings::IsOpen()) engine::StoredSettings::Open(SavePath());
  engine::SetLogFile(this->options.home + "/shellbay.log");
  OpenSave();
  engine::StartMark("save open");
  // In a window the recipes of the pictures are read while the window, the layouts' engine and the local services
  // start; a stepped run reads them where they are first needed, after its test has laid out its assets.
  // So are the tables that the last start read, which the main load then takes parsed; one that the main load asks
  // for before its thread has begun it, the main load parses itself.
  if (this->options.display == engine::Display::kWindow) {
    engine::BeginReadingLetterList();
    engine::BeginLoadingPictures();
    if (const std::optional<std::string> noted = engine::ReadFileText(NotedTablesPath(this->options.home))) {
      engine::ParseNotedJson(*noted);
    }
  }
  if (this->options.steppedAt) engine::UseSteppedClock(*this->options.steppedAt);
  engine::ShiftRealClock(this->options.steppedAt ? 0 : this->options.clockShift);
  engine::SeedRandom(this->options.seed ? this->options.seed : static_cast<uint64_t>(engine::DeviceTime()));
  host = std::make_unique<engine::Host>(engine::Host::Options{
      .display = this->options.display,
      .title = "贝壳湾",
      .icon = "Icon/app",
      .begin = [home = this->options.home] { BeginGameRun(home); },
  });
  engine::StartMark("host made");
  // The layouts that the last start built are compiled on the layouts' thread while the backend starts, the letters
  // load and the login screen is built.
  if (this->options.display == engine::Display::kWindow) {
    engine::BeginNotingLayouts();
    if (const std::optional<std::string> noted = engine::ReadFileText(NotedLayoutsPath(this->options.home))) {
      engine::LoadLayoutsAhead(*noted);
    }
  }
  backend = std::make_unique<BackendLink>(this->options.backendData.empty() ? this->options.home + "/backend"
                                                                            : this->options.backendData);
  engine::StartMark("backend up");
  if (this->options.display == engine::Display::kWindow) {
    engine::LoadLetterFaces(kLoginFaces);
    engine::StartMark("faces loaded");
  }
}

GameSession::~GameSession() {
  if (host && host->Running()) host->EndRun();
  host.reset();
  backend.reset();
  if (engine::StoredSettings::IsOpen()) engine::StoredSettings::Close();
  engine::SetLogFile("");
}

engine::Host& GameSession::Host() { return *host; }

std::string GameSession::SavePath() const { return options.home + "/save.db"; }

void GameSession::Begin() { host->BeginRun(); }

void GameSession::Kill() {
  if (host->Running()) host->EndRun();
  // As a killed process would, the run loses what no frame has committed.
  if (engine::StoredSettings::IsOpen() && engine::StoredSettings::HasPending()) {
    engine::StoredSettings::Abandon();
    OpenSave();
  }
}

bool GameSession::Running() const { return host->Running(); }

void GameSession::CloseSave() {
  if (engine::StoredSettings::IsOpen()) engine::StoredSettings::Close();
}

void GameSession::OpenSave() {
  if (!engine::StoredSettings::IsOpen()) engine::StoredSettings::Open(SavePath());
  if (const std::string& moved = engine::StoredSettings::MovedAside(); !moved.empty()) {
    engine::LogWarning("the save could not be read; it was kept as {} and a new one begun", moved);
  }
}

}  // namespace app
