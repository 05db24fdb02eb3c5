// The first screen of every run.
#include "app/game_session.h"
#include "engine/base/log.h"
#include "engine/scene/scene.h"

namespace app {

void BeginGameRun() {
  if (engine::HasLayout("Login")) {
    engine::Instantiate("Login", engine::SceneRoot());
  } else {
    engine::LogWarning("no login screen is installed");
  }
}

}  // namespace app
