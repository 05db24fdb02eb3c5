/*
 * Builds one retry window and keeps it in the run state, so that repeated start-up failures share
 * it; its button asks the engine for a restart.
 */
#include "online/backend/start_up_retry.h"

#include "engine/base/log.h"
#include "engine/base/run_state.h"
#include "engine/platform/system.h"
#include "engine/scene/scene.h"
#include "engine/scene/widgets.h"
#include "ui/window_registry.h"

namespace StartUpRetry {
namespace {

constexpr std::string_view kLayout = "StartUpRetry";

struct State {
  engine::Node window;
};

}  // namespace

void Show() {
  LoadingPage::ShowLoading(false);
  State& state = engine::RunState<State>();
  // The login and the switches can both fail; the second call finds the window and adds no other.
  if (state.window) return;
  engine::LogWarning("the backend could not be reached at start-up; the player may try again");
  state.window = engine::Instantiate(kLayout, engine::SceneRoot());
  if (!state.window) return;
  const engine::Button retry = state.window.Find("retryBtn");
  retry.OnClick([] { engine::RequestRestart(); });
}

bool Shown() {
  const engine::Node& window = engine::RunState<State>().window;
  return window && window.Shown();
}

}  // namespace StartUpRetry
