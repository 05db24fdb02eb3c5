/*
 * Runs a test's game on a new save and answers its questions from live state, such as the window
 * registry, the main scene's bar offsets and the texts on screen, so StartGame has to come before
 * the queries.
 */
#include "ui_fixture.h"

#include "engine/platform/probe.h"
#include "town/map/map_manager.h"
#include "ui/main_screen/main_scene.h"
#include "ui/window_registry.h"

namespace ui_test {

void UiTest::StartGame(const std::function<void(test::Harness&)>& prepare) {
  harness.NewSave();
  // The changes go in before the start, so the game starts from them.
  if (prepare) prepare(harness);
  ASSERT_TRUE(harness.Start());
  // Past the login screen's bar and the first ticks.
  harness.Wait(4);
}

std::vector<std::string> UiTest::Open() { return UIManager::OpenWindowNames(); }

bool UiTest::HudIn() {
  const ui::MainScene& scene = ui::Scene();
  return MapManager::MouseEnable() && scene.leftUI.Offset() == Vec2{0, 0} && scene.rightUI.Offset() == Vec2{0, 0} &&
         scene.bottomUI.Offset() == Vec2{0, 0};
}

bool UiTest::Shows(std::string_view text) const {
  for (const std::string& shown : engine::probe::ShownTexts()) {
    // The whole text must match; a part of a longer one doesn't count.
    if (shown == text) return true;
  }
  return false;
}

}  // namespace ui_test
