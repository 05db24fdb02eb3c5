// The end of a run is silent: what a page built into the copies of its repeaters, themed as every kit part is, goes
// with the page, whether the page closed and was unloaded before the end or was still open at it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/scene/scene.h"
#include "gallery/samples.h"
#include "support/harness.h"
#include "ui/base_window.h"
#include "ui/pop_manager.h"
#include "ui/ui_manager.h"
#include "ui/window_registry.h"

namespace ui_test {
namespace {

/// Opens a window with its gallery sample and builds a themed layout into three copies of its cells' repeater.
void OpenWithBuiltCopies(test::Harness& harness, const std::string& name) {
  const gallery::Sample* found = nullptr;
  for (const gallery::Sample& sample : gallery::Samples()) {
    if (sample.window == name) found = &sample;
  }
  ASSERT_NE(found, nullptr) << name;
  if (found->prepare) found->prepare();
  PopManager::PopWindowImmediate(name, found->args ? found->args() : ui::WindowArgs{});
  harness.Wait(found->wait + 0.5);
  ASSERT_TRUE(UIManager::IsWindowOpen(name));
  int built = 0;
  for (const engine::Node& cell : UIManager::FindWindow(name)->Root().FindAll("icon")) {
    if (built < 3 && engine::Instantiate("TreasureHuntRulesPanel", cell)) ++built;
  }
  ASSERT_EQ(built, 3);
  harness.Wait(0.5);
}

/// What the process writes to its standard error between its making and `Take`, Qt's own messages included.
class StandardErrorCatch {
 public:
  StandardErrorCatch() : file(std::tmpfile()), saved(dup(STDERR_FILENO)) {
    std::fflush(stderr);
    dup2(fileno(file), STDERR_FILENO);
  }
  ~StandardErrorCatch() { Take(); }
  std::string Take() {
    if (saved < 0) return text;
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
    saved = -1;
    std::rewind(file);
    char buffer[4096];
    for (size_t read = 0; (read = std::fread(buffer, 1, sizeof buffer, file)) > 0;) text.append(buffer, read);
    std::fclose(file);
    return text;
  }

 private:
  std::FILE* file;
  int saved;
  std::string text;
};

TEST(RunEnd, WhatAPageBuiltIntoItsRepeatersCopiesEndsWithoutAWord) {
  auto harness = std::make_unique<test::Harness>(test::Harness::Options{.strict = true, .rollingCalendar = true});
  harness->NewSave();
  ASSERT_TRUE(harness->Start());
  harness->Wait(1);
  // One page closes and goes a moment later; the other is open when the run ends.
  OpenWithBuiltCopies(*harness, "TreasureHuntWindow");
  UIManager::FindWindow("TreasureHuntWindow")->CloseWindow();
  harness->Wait(3);
  OpenWithBuiltCopies(*harness, "BingoPage");
  StandardErrorCatch caught;
  harness->Stop();
  EXPECT_EQ(harness->StopErrors(), std::vector<std::string>{});
  engine::TakeLogLines();
  harness.reset();
  EXPECT_EQ(caught.Take(), "");
  for (const engine::LogLine& line : engine::TakeLogLines()) {
    EXPECT_NE(line.level, engine::LogLevel::kError) << line.text;
    EXPECT_NE(line.level, engine::LogLevel::kWarning) << line.text;
  }
}

}  // namespace
}  // namespace ui_test
