// The harness's questions to the game, answered by the features that own the answers.
#include "support/game_probe.h"

#include "app/backend_link.h"
#include "core/clock/time_helpers.h"
#include "core/clock/timer_manager.h"
#include "core/config/game_config.h"
#include "core/migration/update_save_data.h"
#include "core/save/game_data.h"
#include "engine/base/text.h"
#include "engine/platform/backend_address.h"
#include "engine/scene/scene.h"
#include "engine/storage/private_files.h"
#include "local_services/platform_client.h"
#include "ui/pop_manager.h"
#include "ui/ui_manager.h"
#include "ui/window_registry.h"

namespace test::game {
namespace {

/// Every side tutorial's bit, the lead to the first story task's among them.
constexpr int kAllSideGuides = (1 << 15) - 1;

}  // namespace

bool MainLoadFinished() { return TimerManager::Clock().loadFinished; }

std::string CurrentArea() {
  if (!MainLoadFinished()) return engine::SceneRoot().TryFind("Login") ? "login" : "";
  return UIManager::InCookArea() ? "board" : "town";
}

std::vector<std::string> OpenWindows() { return UIManager::OpenWindowNames(); }

bool QueueWindow(const std::string& name) {
  if (!UIManager::HasWindowLayout(name)) return false;
  PopManager::PopWindow(name);
  return true;
}

std::string SaveKeySuffix() {
  // While the game is stopped nobody has logged in, so the platform is asked which guest its login will give.
  if (TimerManager::Clock().loadFinished || GameData::SaveKeySuffix() == "2_") return GameData::SaveKeySuffix();
  const std::string secret(engine::Trim(engine::ReadFileText(app::BackendLink::GuestSecretFile()).value_or("")));
  const Json guest = local_services::AskPlatform(engine::GetBackendAddress().http, "/platform/guest",
                                                 Json::Object({{"secret", secret}}));
  return guest["userId"].IsString() ? "_" + guest["userId"].String() : GameData::SaveKeySuffix();
}

Json NewPlayerDocument(int64_t now) {
  Json player = GameConfig::ReadTable("PlayerData");
  player.Set("Version", GameData::kSaveVersion);
  player.Set("LoginT", TimerManager::ToSaveText(now));
  player.Set("Guide", -1);
  player.Set("SideGuide", kAllSideGuides);
  return player;
}

Json NewBoardDocument(int64_t) {
  Json board = GameConfig::ReadTable("ChessBoard");
  board.Set("OrderReserves", 100);
  return board;
}

}  // namespace test::game
