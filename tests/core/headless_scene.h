// A headless host with a run begun and no game in it, for the visual helpers: the tips and fly-ins, the pool, the
// picture loads and the sound. The clock is stepped by hand; the player document is a new player's.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/host.h"
#include "engine/scene/node.h"

namespace core_test {

class HeadlessScene : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  void Frames(int count);
  void Seconds(float seconds);
  /// Builds a test layout named `name` from QML `body` (with `import engine` and `import kit`) under the scene's root.
  engine::Node Make(const std::string& name, const std::string& body);
  /// Errors logged since the last call.
  static std::vector<std::string> Errors();

  std::unique_ptr<engine::Host> host;
  bool expectErrors = false;
};

}  // namespace core_test
