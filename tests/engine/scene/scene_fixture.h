// A headless host with a run begun, and layouts written by the test itself.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/platform/host.h"
#include "engine/scene/scene.h"

namespace scene_test {

class SceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::InitGraphics(engine::Display::kHeadless);
    host = std::make_unique<engine::Host>(engine::Host::Options{});
    host->BeginRun();
    EXPECT_EQ(Errors(), std::vector<std::string>{});
  }

  void TearDown() override {
    host.reset();
    engine::ClearAssetOverrides();
    if (!expectErrors) {
      EXPECT_EQ(Errors(), std::vector<std::string>{});
    }
  }

  /// Builds a layout named `name` with `body` under `parent` (the scene's root by default).
  engine::Node Make(const std::string& name, const std::string& body, engine::Node parent = {}) {
    engine::OverrideAsset("ui/test/" + name + ".qml", "import QtQuick\nimport engine\n" + body + "\n");
    return engine::Instantiate(name, parent ? parent : engine::SceneRoot());
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) host->Step();
  }

  /// The errors logged since the last call.
  static std::vector<std::string> Errors() {
    std::vector<std::string> errors;
    for (const engine::LogLine& line : engine::TakeLogLines()) {
      if (line.level == engine::LogLevel::kError) errors.push_back(line.text);
    }
    return errors;
  }

  std::unique_ptr<engine::Host> host;
  bool expectErrors = false;
};

}  // namespace scene_test
