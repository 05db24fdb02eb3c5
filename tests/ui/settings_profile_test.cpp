// The settings' switches, gift code, documents and account deletion, and the profile's save.
#include <gtest/gtest.h>

#include "core/config/deployment.h"
#include "core/rewards/add_reward.h"
#include "core/save/game_data.h"
#include "engine/audio/audio.h"
#include "engine/platform/probe.h"
#include "engine/platform/system.h"
#include "engine/storage/stored_settings.h"
#include "ui/base_window.h"
#include "ui/main_screen/main_scene.h"
#include "ui/pop_manager.h"
#include "ui/profile/avatar_lists.h"
#include "ui/profile/personl_controller.h"
#include "ui/window_registry.h"
#include "ui_fixture.h"

namespace ui_test {
namespace {

class Settings : public UiTest {
 protected:
  // The window comes through the queue, hence the wait. If it is not the only one open, the fatal
  // assertion keeps the test's body from running, so no tap lands on another window.
  void SetUp() override {
    StartGame();
    PopManager::PopWindow("SettingPage");
    harness.Wait(1);
    ASSERT_EQ(Open(), std::vector<std::string>{"SettingPage"});
  }
};

// All four switches start on, so one tap each turns them off. They are not turned back between
// cases, which is why both channels are muted after the loop.
TEST_F(Settings, ASwitchTurnsItsFeatureOffAndSaysSo) {
  struct Case {
    const char* toggle;
    const char* key;
    const char* tip;
  };
  const Case cases[] = {{"bgmToggle", "Music", "背景音乐已关闭"},
                        {"soundToggle", "Sound", "游戏音效已关闭"},
                        {"tipToggle", "Tip", "合成提示已关闭"},
                        {"performanceToggle", "Performance", "棋盘内人物动画已关闭"}};
  for (const Case& each : cases) {
    SCOPED_TRACE(each.key);
    // Drops the sounds played so far, so that the list taken after the tap holds this tap's sounds
    // only.
    engine::TakePlayedSounds();
    harness.Tap(each.toggle);
    EXPECT_FALSE(harness.Get("player", std::string("/Setting/") + each.key).Bool());
    EXPECT_TRUE(Shows(each.tip));
    if (std::string_view(each.key) == "Sound") {
      const std::vector<std::string> played = engine::TakePlayedSounds();
      EXPECT_TRUE(std::find(played.begin(), played.end(), "SfxButtonClick") == played.end())
          << "switching sound off is silent";
    }
    harness.Wait(1);
  }
  EXPECT_TRUE(engine::IsMuted(engine::Channel::kMusic));
  EXPECT_TRUE(engine::IsMuted(engine::Channel::kEffects));
  // A second tap turns the music back on, in the save and in the audio channel alike.
  harness.Tap("bgmToggle");
  EXPECT_TRUE(harness.Get("player", "/Setting/Music").Bool());
  EXPECT_FALSE(engine::IsMuted(engine::Channel::kMusic));
}

TEST_F(Settings, AGiftCodeIsTypedRedeemedOnceAndTheFieldIsEmptiedOnClosing) {
  harness.Tap("cdKeyInput");
  harness.Type("SHELLBAY");
  harness.Tap("cdKeyConfirm");
  harness.Wait(0.3);
  EXPECT_TRUE(Shows("兑换成功请前往邮箱查看"));
  // Nothing is typed again: the code is still in the field after the first redemption, and the
  // second press sends the same one.
  harness.Tap("cdKeyConfirm");
  harness.Wait(0.3);
  EXPECT_TRUE(Shows("兑换码已使用")) << "the backend's own words";
  harness.Tap("SettingPage/closeBtn");
  PopManager::PopWindow("SettingPage");
  harness.Wait(1);
  // The reopened window shows the field's placeholder instead of the code typed before it closed.
  EXPECT_TRUE(Shows("输入兑换码"));
  EXPECT_FALSE(Shows("SHELLBAY"));
}

TEST_F(Settings, EachLegalButtonOpensTheDocumentItNames) {
  // The packaged deployment names no addresses: the game's own windows show the documents.
  ASSERT_TRUE(GameConfig::Deploy().agreementUrl.empty() && GameConfig::Deploy().privacyUrl.empty());
  // Taps a button and answers whether the window it should open is the last in the screen's list.
  // The texts are checked before the window is closed, while the document is still showing, and it
  // is closed so that the next tap reaches the settings again.
  const auto opens = [this](const char* button, const char* window) {
    harness.Tap(button);
    harness.Wait(0.5);
    const Json screen = harness.Screen();
    const Json windows = screen["windows"];
    const bool shown = windows.Size() > 0 && windows[windows.Size() - 1].String() == window;
    // The customer-service button has no desk behind it: no document may send the player there.
    for (const Json& text : screen["texts"].Items()) {
      EXPECT_EQ(text.String().find("客服"), std::string::npos) << window << ": " << text.String();
    }
    if (shown) harness.Tap(std::string(window) + "/closeBtn");
    harness.Wait(0.5);
    return shown;
  };
  EXPECT_TRUE(opens("userBtn", "UserWindow"));
  EXPECT_TRUE(opens("privacyBtn", "PrivacyWindow"));
  // Showing the documents in the game's own windows must not have opened an address as well.
  EXPECT_EQ(engine::LastOpenedUrl(), "");

  // A deployment that names them opens them instead.
  auto& deployment = const_cast<GameConfig::Deployment&>(GameConfig::Deploy());
  deployment.agreementUrl = "https://example.org/agreement";
  deployment.privacyUrl = "https://example.org/privacy";
  harness.Tap("userBtn");
  EXPECT_EQ(engine::LastOpenedUrl(), deployment.agreementUrl);
  harness.Tap("privacyBtn");
  EXPECT_EQ(engine::LastOpenedUrl(), deployment.privacyUrl);
  // Puts back the empty addresses that this test's first assertion asks for. The checks above do
  // not stop the test when they fail, so this is reached after a failed one too.
  deployment.agreementUrl.clear();
  deployment.privacyUrl.clear();
}

TEST_F(Settings, DeletingTheAccountRemovesOnlyThisDevicesSaveAndQuits) {
  harness.Tap("logOffBtn");
  harness.Wait(0.5);
  harness.Tap("logOffConfirmBtn");
  // Read without a wait: the confirming tap itself ends the game.
  EXPECT_FALSE(harness.Running());
  // The stored keys carry a suffix, so each name is looked up with it; a bare "PlayerData" would
  // be a different key.
  const std::string suffix = GameData::SaveKeySuffix();
  for (const char* key : {"PlayerData", "ChessBoard", "SaveT"}) {
    EXPECT_FALSE(engine::StoredSettings::Has(key + suffix)) << key;
  }
}

// There is no common SetUp, because some tests must put an old frame node into the save before the
// game starts.
class Profile : public UiTest {};

TEST_F(Profile, AnOldSaveBuildsTheProfileFromItsFrameNode) {
  StartGame([](test::Harness& harness) {
    harness.SetDocument(
        "player", "/AvatarFrame",
        Json::Object({{"active", "activity_2"}, {"none", true}, {"activity_0", true}, {"activity_2", true}}));
  });
  // Asked before the calendar has answered, the profile is there all the same.
  const PersonalSaveData& save = PersonlController::SaveData();
  // The node's "active" becomes the selection by name and by index, and the two must point at the
  // same frame.
  EXPECT_EQ(save.selectBorder, "activity_2");
  EXPECT_EQ(ui::FrameAt(save.selectBorderIndex).id, "activity_2");
  EXPECT_EQ(save.selectAvatar, 0);
  EXPECT_TRUE(save.borderDict.at("activity_0"));
  EXPECT_FALSE(save.borderDict.at("activity_1")) << "frames the node does not own are added locked";
  // The node names three frames, but the profile gets an entry for every frame in the list, owned
  // or locked.
  EXPECT_EQ(save.borderDict.size(), ui::AvatarFrames().size());
  // The profile is also written to the save's document, not just held in memory.
  EXPECT_TRUE(harness.Get("player", "/PersonalSaveData/borderDict/activity_2").Bool());
}

TEST_F(Profile, AFrameRewardIsOwnedAtOnce) {
  StartGame();
  // This reward stands for the frame "activity_5". No window is opened and no time passes before
  // the checks, so adding the reward must itself unlock the frame, both in the profile and in the
  // save.
  GameData::AddReward(Json::Array({Json::Object({{"id", 6805}, {"count", 1}})}), "", 3);
  EXPECT_TRUE(PersonlController::SaveData().borderDict.at("activity_5"));
  EXPECT_TRUE(harness.Get("player", "/PersonalSaveData/borderDict/activity_5").Bool());
}

TEST_F(Profile, UsingAnOwnedFrameMovesTheMarkAndTheHudFollowsOnClosing) {
  StartGame([](test::Harness& harness) {
    // Two frames are owned and "none" is in use, so the switch below goes to a frame the player
    // may wear.
    harness.SetDocument("player", "/AvatarFrame",
                        Json::Object({{"active", "none"}, {"none", true}, {"activity_1", true}}));
  });
  PopManager::PopWindow("PersonalPage");
  harness.Wait(1);
  harness.Tap("btn_change");
  harness.Wait(0.5);
  EXPECT_TRUE(Shows("使用中"));
  // Tapping an entry only picks it; btn_use puts it on. Entry 2 is "activity_1", and the same
  // number is saved as selectBorderIndex and passed to FrameAt below.
  harness.Tap("frameEntry#2");
  harness.Wait(0.2);
  harness.Tap("btn_use");
  EXPECT_EQ(PersonlController::SaveData().selectBorder, "activity_1");
  EXPECT_EQ(harness.Get("player", "/PersonalSaveData/selectBorderIndex").Int(), 2);
  harness.Tap("btn_close");
  harness.Tap("PersonalPage/closeBtn");
  // Read only after both the frame chooser and the profile page are closed, since the main
  // screen's frame is expected to follow at that point.
  EXPECT_EQ(ui::Scene().img_frame.GetSprite(), ui::FrameAt(2).sprite);
}

}  // namespace
}  // namespace ui_test
