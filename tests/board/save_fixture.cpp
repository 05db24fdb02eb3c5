/*
 * Gives each test a new player's save in a temporary folder, with a fixed clock and loaded
 * configuration but no scene. SetUp opens the store and sets the time before it creates the save.
 * The helpers work on the live documents, while StoredBoard parses what the store holds.
 */
#include "save_fixture.h"

#include <cstdlib>
#include <filesystem>

#include "board/orders/order_controller.h"
#include "core/clock/timer_manager.h"
#include "core/config/game_config.h"
#include "core/databases/database_load.h"
#include "core/save/game_data.h"
#include "engine/base/log.h"
#include "engine/base/run_state.h"
#include "engine/storage/stored_settings.h"

namespace orders_test {

/// Monday 2027-03-01 10:00 in Shanghai.
constexpr int64_t kNow = 1803866400;

void SaveTest::SetUp() {
  setenv("TZ", "Asia/Shanghai", 1);
  tzset();
  engine::ResetRunState();
  std::string pattern = (std::filesystem::temp_directory_path() / "shellbay-orders-XXXXXX").string();
  // mkdtemp writes the real name over the X's in place, so `folder` is taken only afterwards.
  ASSERT_TRUE(mkdtemp(pattern.data()));
  folder = pattern;
  engine::StoredSettings::Open(folder + "/save.db");
  TimerManager::SetNow(kNow);
  GameConfig::LoadDatabases();
  GameData::GetNewSaveData();
  GameConfig::Table().specialTable = GameConfig::ReadTable("Special");
  GameConfig::Table().communityOrderTable = GameConfig::ReadTable("Order/Community");
  GameConfig::Table().cardOrderTable = GameConfig::ReadTable("Order/Card");
  GameConfig::Table().pushTable = GameConfig::ReadTable("Order/Push");
  engine::TakeLogLines();
}

void SaveTest::TearDown() {
  // The store is let go before the folder that holds its file is deleted.
  engine::StoredSettings::Abandon();
  engine::ResetRunState();
  std::error_code ignored;
  // With an error code passed, a failed deletion does not throw.
  std::filesystem::remove_all(folder, ignored);
}

Json SaveTest::Board() { return GameData::ChessBoard(); }
Json SaveTest::Player() { return GameData::PlayerData(); }
Json SaveTest::Goods(int index) { return Board()["Order"][index]["goods"]; }

void SaveTest::Place(int index, const Json& goods, int poolIndex) {
  // Copies of a Json value share their data, which is why setting through Board() works and why
  // the goods are cloned.
  Board()["Order"].Set(index, Json::Object({{"customer", "Dario"},
                                            {"goods", goods.Clone()},
                                            {"reward", Json::Array()},
                                            {"poolIndex", poolIndex},
                                            {"cardBag", -1}}));
}

void SaveTest::ClearOrders() {
  for (int slot = 0; slot < OrderController::kSlotCount; ++slot) Place(slot, Json::Array(), slot);
}

Json SaveTest::StoredBoard() {
  return Json::TryParse(engine::StoredSettings::Get("ChessBoard" + GameData::SaveKeySuffix()));
}

}  // namespace orders_test
