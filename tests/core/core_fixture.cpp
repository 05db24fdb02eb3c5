/*
 * Gives each core test its own settings store in a temporary folder, a fixed time and a new save,
 * and removes them afterwards. The helpers read back what was stored and logged.
 */
#include "core_fixture.h"

#include <cstdlib>
#include <filesystem>

#include "core/clock/timer_manager.h"
#include "core/save/game_data.h"
#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/base/run_state.h"
#include "engine/storage/stored_settings.h"

namespace core_test {

void CoreTest::SetUp() {
  // Local date texts are read in this zone; tzset makes the C library take up the changed
  // variable.
  setenv("TZ", "Asia/Shanghai", 1);
  tzset();
  engine::ResetRunState();
  engine::ClearAssetOverrides();
  for (int level = 0; level < 32; ++level) {
    engine::OverrideAsset("tables/Order/Order_" + std::to_string(level) + ".json", "[]");
  }
  std::string pattern = (std::filesystem::temp_directory_path() / "shellbay-core-XXXXXX").string();
  // mkdtemp replaces the X's in place, so the folder's name is known only after the call.
  ASSERT_TRUE(mkdtemp(pattern.data()));
  folder = pattern;
  engine::StoredSettings::Open(folder + "/save.db");
  TimerManager::SetNow(kNow);
  GameData::GetNewSaveData();
  // Drops what the set-up itself logged.
  TakeLog();
}

void CoreTest::TearDown() {
  // The store is let go before its folder is deleted.
  engine::StoredSettings::Abandon();
  engine::ResetRunState();
  engine::ClearAssetOverrides();
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
}

std::string CoreTest::Stored(std::string_view key) {
  return engine::StoredSettings::Get(std::string(key) + GameData::SaveKeySuffix());
}

Json CoreTest::StoredDocument(std::string_view key) { return Json::TryParse(Stored(key)); }

std::vector<std::string> CoreTest::TakeLog() {
  std::vector<std::string> lines;
  for (const engine::LogLine& line : engine::TakeLogLines()) {
    if (line.level != engine::LogLevel::kInfo) lines.push_back(line.text);
  }
  return lines;
}

}  // namespace core_test
