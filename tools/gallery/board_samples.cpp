// Sample state for the board's own windows: storage with pieces in both rows, and the energy boost.
#include "core/clock/timer_manager.h"
#include "core/save/game_data.h"
#include "engine/json/json.h"
#include "samples.h"

namespace {

Json Stored(int id) {
  return Json::Object({{"id", id}, {"mask", 0}, {"cdT", -1}, {"total", 0}, {"round", -1}, {"pt", false}});
}

/// Six basic cells with four pieces, and a VIP pack that runs with one piece in its row.
void FilledStorage() {
  const Json board = GameData::ChessBoard();
  board.Set("Inventory",
            Json::Array({Stored(104), Stored(303), Json::Object(), Stored(2003), Stored(1701), Json::Object()}));
  board.Set("VipInventory", Json::Array({Stored(806), Json::Object(), Json::Object(), Json::Object()}));
  GameData::PlayerData().Set("VipPack", TimerManager::NowT() + 5 * 86400 + 3 * 3600);
}

}  // namespace

GALLERY_SAMPLE(InventoryPage, FilledStorage, {});
GALLERY_SAMPLE(CostMultipleWindow, [] { GameData::ChessBoard().Set("CostMultiple", 1); }, {});
