/*
 * Checks how deployment settings are parsed and turned into service addresses. The tests read
 * either the shipped file or a replacement put in as an asset override, and each override is
 * followed by a run-state reset before the settings are read again. A helper turns a parse failure
 * into its message, so one line can check which key the error names.
 */
#include "core/config/deployment.h"

#include <gtest/gtest.h>

#include "core_fixture.h"
#include "engine/assets/assets.h"
#include "engine/base/run_state.h"

namespace core_test {
namespace {

using Deployment = CoreTest;

// Gives the message of a DeploymentError, or an empty string when the text is accepted. Another
// exception type passes through to the test.
std::string ErrorOf(const char* text) {
  try {
    GameConfig::ParseDeployment(Json::Parse(text));
  } catch (const GameConfig::DeploymentError& error) {
    return error.what();
  }
  return "";
}

TEST_F(Deployment, TheShippedFileSelectsTheLocalServices) {
  EXPECT_TRUE(GameConfig::UsesLocalServices());
  EXPECT_EQ(GameConfig::Deploy().notice.size(), 3u);
  EXPECT_FALSE(GameConfig::Deploy().storeUrl.empty());
  EXPECT_EQ(GameConfig::Deploy().videoAdAppKey.size(), 32u);
  GameConfig::UseLocalServices("127.0.0.1:47001");
  EXPECT_EQ(GameConfig::HttpAddress(), "http://127.0.0.1:47001/");
  EXPECT_EQ(GameConfig::NewHttpAddress(), "http://127.0.0.1:47001/");
  EXPECT_EQ(GameConfig::SocketAddress(), "ws://127.0.0.1:47001/websocket/");
}

TEST_F(Deployment, AHostOfItsOwnIsKept) {
  engine::OverrideAsset("config/deployment.json",
                        R"({"host": "//api.shellbay.example/", "newHost": "//log.example/"})");
  engine::ResetRunState();
  EXPECT_FALSE(GameConfig::UsesLocalServices());
  GameConfig::UseLocalServices("127.0.0.1:47001");
  EXPECT_EQ(GameConfig::HttpAddress(), "https://api.shellbay.example/");
  EXPECT_EQ(GameConfig::SocketAddress(), "wss://api.shellbay.example/websocket/");
}

TEST_F(Deployment, ABadSettingIsNamed) {
  EXPECT_NE(ErrorOf(R"({"hots": "//x/"})").find("\"hots\""), std::string::npos);
  EXPECT_NE(ErrorOf(R"({"appId": 1024})").find("\"appId\""), std::string::npos);
  EXPECT_NE(ErrorOf(R"({"gameId": "3101"})").find("\"gameId\""), std::string::npos);
  EXPECT_NE(ErrorOf(R"({"notice": ["a", 2]})").find("\"notice\""), std::string::npos);
  EXPECT_NE(ErrorOf("[]").find("one JSON object"), std::string::npos);
  // A key that starts with // passes as a remark, while the misspelt key above is refused.
  EXPECT_EQ(ErrorOf(R"({"// remark": 1, "appId": "7"})"), "");

  // With no file to read, the failure comes at the first Deploy() after the reset.
  engine::OverrideAsset("config/deployment.json", std::nullopt);
  engine::ResetRunState();
  EXPECT_THROW(GameConfig::Deploy(), GameConfig::DeploymentError);
}

}  // namespace
}  // namespace core_test
