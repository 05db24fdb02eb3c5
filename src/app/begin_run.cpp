// The first screen of every run.
#include "app/game_session.h"
#include "core/clock/timer_manager.h"
#include "core/config/deployment.h"
#include "core/login/login.h"
#include "engine/art/picture.h"
#include "engine/assets/json_ahead.h"
#include "engine/base/log.h"
#include "engine/base/start_marks.h"
#include "engine/motion/routine.h"
#include "engine/platform/backend_address.h"
#include "engine/platform/noted_pictures.h"
#include "engine/scene/scene.h"
#include "engine/storage/private_files.h"
#include "engine/storage/stored_settings.h"

namespace app {
namespace {

/// A deployment without hosts of its own speaks to the backend that the session found on this machine.
void PointAtLocalServices() {
  std::string_view http = engine::GetBackendAddress().http;
  if (!GameConfig::UsesLocalServices() || !http.starts_with("http://")) return;
  http.remove_prefix(std::string_view("http://").size());
  while (http.ends_with('/')) http.remove_suffix(1);
  GameConfig::UseLocalServices(http);
}

/// The pictures that the main screen's first frame asked for on the game's thread, kept beside the save for the next
/// start to have them drawn ahead.
std::string NotedPicturesPath(const std::string& home) { return home + "/start-pictures.json"; }

/// Once the main screen's first frame has been drawn, what the start drew and read is noted down for the next one.
engine::Routine NoteTheStart(std::string home) {
  while (!TimerManager::Clock().loadFinished) co_await engine::NextFrame();
  co_await engine::Frames(2);
  // What was parsed or drawn ahead and not used stays no longer.
  engine::ForgetJsonAhead();
  engine::ForgetOutlinesAhead();
  engine::ForgetLayoutsAhead();
  const auto note = [](const std::string& path, const std::string& noted, std::string_view what) {
    if (noted.empty()) return;
    try {
      engine::WritePrivateFile(path, noted);
    } catch (const engine::StorageError& error) {
      engine::LogWarning("the start's {} cannot be noted: {}", what, error.what());
    }
  };
  note(NotedPicturesPath(home), engine::EndNotingPictures(), "pictures");
  note(NotedTablesPath(home), engine::EndNotingJsonReads(), "tables");
  note(NotedLayoutsPath(home), engine::EndNotingLayouts(), "layouts");
}

}  // namespace

std::string NotedTablesPath(const std::string& home) { return home + "/start-tables.json"; }

std::string NotedLayoutsPath(const std::string& home) { return home + "/start-layouts.json"; }

void BeginGameRun(const std::string& home) {
  engine::StartMark("begin run");
  PointAtLocalServices();
  if (!engine::HasLayout("Login")) {
    engine::LogWarning("no login screen is installed");
    return;
  }
  // The poster that fills the login screen is drawn on the pictures' threads while the rest of the screen is built.
  engine::PreparePictures({"Login/poster"}, engine::SceneRoot().Size());
  // So are the pictures that the last start drew on the game's thread for the main screen's first frame, while the
  // login waits for its answers.
  const std::optional<std::string> noted = engine::ReadFileText(NotedPicturesPath(home));
  if (noted) engine::PrepareNotedPictures(*noted);
  engine::BeginNotingPictures();
  engine::BeginNotingJsonReads();
  engine::Start(engine::RunScope(), NoteTheStart(home));
  // And the outlines of its labels, the login screen's first: its notice's lines are drawn by then.
  if (noted) engine::PrepareNotedOutlines(*noted);
  engine::StartMark("poster asked");
  const engine::Node screen = engine::Instantiate("Login", engine::SceneRoot());
  engine::StartMark("login laid out");
  if (screen) screen.Add<Login>();
  engine::StartMark("login built");
}

}  // namespace app
