// The harness's questions to the game, answered by the features that own the answers.
#include "support/game_probe.h"

#include "engine/scene/scene.h"

namespace test::game {

bool MainLoadFinished() { return false; }

std::string CurrentArea() { return engine::SceneRoot().TryFind("Login") ? "login" : ""; }

std::vector<std::string> OpenWindows() { return {}; }

bool QueueWindow(const std::string&) { return false; }

std::string SaveKeySuffix() { return "_"; }

Json NewPlayerDocument(int64_t) { return Json::Object(); }

Json NewBoardDocument(int64_t) { return Json::Object(); }

}  // namespace test::game
