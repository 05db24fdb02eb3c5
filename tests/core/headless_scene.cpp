/*
 * Runs an engine host without a display for the tests, in which time passes only when a test steps
 * frames. Errors are picked out of the engine's log and checked when the test ends, so one that
 * was not expected fails it.
 */
#include "headless_scene.h"

#include <cmath>

#include "core/save/game_data.h"
#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/motion/clock.h"
#include "engine/scene/scene.h"

namespace core_test {

void HeadlessScene::SetUp() {
  engine::InitGraphics(engine::Display::kHeadless);
  host = std::make_unique<engine::Host>(engine::Host::Options{});
  host->BeginRun();
  GameData::GetNewSaveData();
  // Drops what the start logged, so the final check judges the test alone.
  Errors();
}

void HeadlessScene::TearDown() {
  // The host goes before the log is read, so errors from its shutdown count too.
  host.reset();
  engine::ClearAssetOverrides();
  if (!expectErrors) {
    EXPECT_EQ(Errors(), std::vector<std::string>{});
  }
}

void HeadlessScene::Frames(int count) {
  for (int i = 0; i < count; ++i) host->Step();
}

// Rounds up to whole frames, so at least the asked time passes.
void HeadlessScene::Seconds(float seconds) { Frames(static_cast<int>(std::ceil(seconds * engine::kFramesPerSecond))); }

engine::Node HeadlessScene::Make(const std::string& name, const std::string& body) {
  engine::OverrideAsset("ui/test/" + name + ".qml", "import QtQuick\nimport engine\nimport kit\n" + body + "\n");
  return engine::Instantiate(name, engine::SceneRoot());
}

std::vector<std::string> HeadlessScene::Errors() {
  std::vector<std::string> errors;
  for (const engine::LogLine& line : engine::TakeLogLines()) {
    if (line.level == engine::LogLevel::kError) errors.push_back(line.text);
  }
  return errors;
}

}  // namespace core_test
