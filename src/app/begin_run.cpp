// The first screen of every run.
#include "app/game_session.h"
#include "core/clock/timer_manager.h"
#include "core/config/deployment.h"
#include "core/login/login.h"
#include "engine/art/picture.h"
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

/// Once the main screen's first frame has been drawn, what the start drew is noted down for the next one.
engine::Routine NoteStartPictures(std::string home) {
  while (!TimerManager::Clock().loadFinished) co_await engine::NextFrame();
  co_await engine::Frames(2);
  const std::string noted = engine::EndNotingPictures();
  if (noted.empty()) co_return;
  try {
    engine::WritePrivateFile(NotedPicturesPath(home), noted);
  } catch (const engine::StorageError& error) {
    engine::LogWarning("the start's pictures cannot be noted: {}", error.what());
  }
}

}  // namespace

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
  if (const std::optional<std::string> noted = engine::ReadFileText(NotedPicturesPath(home))) {
    engine::PrepareNotedPictures(*noted);
  }
  engine::BeginNotingPictures();
  engine::Start(engine::RunScope(), NoteStartPictures(home));
  engine::StartMark("poster asked");
  const engine::Node screen = engine::Instantiate("Login", engine::SceneRoot());
  engine::StartMark("login laid out");
  if (screen) screen.Add<Login>();
  engine::StartMark("login built");
}

}  // namespace app
