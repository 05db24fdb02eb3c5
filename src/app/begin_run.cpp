// The first screen of every run.
#include "app/game_session.h"
#include "core/login/login.h"
#include "engine/base/log.h"
#include "engine/scene/scene.h"

namespace app {

void BeginGameRun() {
  if (!engine::HasLayout("Login")) {
    engine::LogWarning("no login screen is installed");
    return;
  }
  if (const engine::Node screen = engine::Instantiate("Login", engine::SceneRoot())) screen.Add<Login>();
}

}  // namespace app
