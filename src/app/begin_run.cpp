// The first screen of every run.
#include "app/game_session.h"
#include "core/config/deployment.h"
#include "core/login/login.h"
#include "engine/art/picture.h"
#include "engine/base/log.h"
#include "engine/base/start_marks.h"
#include "engine/platform/backend_address.h"
#include "engine/scene/scene.h"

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

}  // namespace

void BeginGameRun() {
  engine::StartMark("begin run");
  PointAtLocalServices();
  if (!engine::HasLayout("Login")) {
    engine::LogWarning("no login screen is installed");
    return;
  }
  // The poster that fills the login screen is drawn on the pictures' threads while the rest of the screen is built.
  engine::PreparePictures({"Login/poster"}, engine::SceneRoot().Size());
  engine::StartMark("poster asked");
  const engine::Node screen = engine::Instantiate("Login", engine::SceneRoot());
  engine::StartMark("login laid out");
  if (screen) screen.Add<Login>();
  engine::StartMark("login built");
}

}  // namespace app
