// One process's game: its home folder (save, log), the backend it talks to, and the host that runs the frames.
// The program and the test harness both stand on it, so a test runs the game exactly as a player does.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/backend_link.h"
#include "engine/platform/host.h"

namespace app {

struct SessionOptions {
  std::string home;
  engine::Display display = engine::Display::kWindow;
  /// The stepped clock, starting at this Unix second; the real clock when absent.
  std::optional<int64_t> steppedAt;
  /// On the real clock: the device's and the local backend's time stand this many seconds from the real time.
  int64_t clockShift = 0;
  uint64_t seed = 0;
  /// The local backend's data folder; empty: `home`/backend. Two homes that name one folder share its accounts.
  std::string backendData;
};

class GameSession {
 public:
  /// Opens the save; throws `engine::StorageError` with a clear message when another process has it.
  explicit GameSession(SessionOptions options);
  ~GameSession();

  engine::Host& Host();
  /// The backend this session talks to.
  const BackendLink& Backend() const { return *backend; }
  const SessionOptions& Options() const { return options; }

  /// Begins a run at the login screen.
  void Begin();
  /// As a kill would: nothing more is stored or sent.
  void Kill();
  bool Running() const;

  /// Closes the save so that the stored documents can be changed from outside, and opens it again.
  void CloseSave();
  void OpenSave();

  std::string SavePath() const;

 private:
  SessionOptions options;
  std::unique_ptr<engine::Host> host;
  std::unique_ptr<BackendLink> backend;
};

/// Builds the first screen of a run. Called by the host at every run's start, with the home of the save.
void BeginGameRun(const std::string& home);
/// Where a start notes the packaged tables that it read, for the next start to have them parsed ahead.
std::string NotedTablesPath(const std::string& home);
/// The layouts that the last start compiled before the main screen's first frame, noted beside the save.
std::string NotedLayoutsPath(const std::string& home);

}  // namespace app
