/*
 * Drives the settings window: the feature switches, the code entry, the legal documents, the
 * log-off and a frame chooser based on the player document's "AvatarFrame" node. The constructor
 * wires the controls and sets their starting state once, while each opening refreshes the avatar
 * and frame from the profile save. A switch stores and applies its setting at once. A picked frame
 * travels from its toggle through avatarFrameEvent to OnFrameChosen, and is written to the node
 * only by OnFrameConfirm.
 */
#include "ui/settings/setting_page.h"

#include <fmt/core.h>

#include "board/orders/order_controller.h"
#include "core/audio/audio_manager.h"
#include "core/clock/timer_manager.h"
#include "core/config/deployment.h"
#include "core/feedback/game_util.h"
#include "core/save/game_data.h"
#include "core/settings/player_settings.h"
#include "engine/audio/audio.h"
#include "engine/motion/routine.h"
#include "engine/platform/system.h"
#include "engine/storage/stored_settings.h"
#include "online/backend/qv_interface.h"
#include "online/sdk/sdk_controller.h"
#include "ui/pop_manager.h"
#include "ui/profile/avatar_lists.h"
#include "ui/profile/personl_controller.h"
#include "ui/window_registry.h"

namespace ui {
namespace {

constexpr int kSettingPageShown = 104;
constexpr int kSwitchTipSize = 35;
constexpr float kSwitchTipAbove = 50;
constexpr int kFrameTipSize = 43;
constexpr const char* kCodePlaceholder = "输入兑换码";

/// The three entries of this account's save on the device.
void DeleteLocalSave() {
  // The suffix ties the keys to this account, so entries stored under another suffix stay.
  const std::string suffix = GameData::SaveKeySuffix();
  for (const char* key : {"PlayerData", "ChessBoard", "SaveT"}) engine::StoredSettings::Delete(key + suffix);
}

}  // namespace

SettingPage::SettingPage(engine::Node root) : BaseWindow(std::move(root)) {
  uId.SetPlainText("ID:" + GameData::Run().uId);
  logOffBtn.OnClick([this] { UIManager::ChangePage(logOffPage, true); });
  logOffCancelBtn.OnClick([this] { UIManager::ChangePage(logOffPage, false); });
  engine::Button(Find("logOffCloseBtn")).OnClick([this] { UIManager::ChangePage(logOffPage, false); });
  logOffConfirmBtn.OnClick([this] { LogOffAccount(); });
  copyBtn.OnClick([] {});
  avatarCloseBtn.OnClick([this] {
    UIManager::ChangePage(avatarPage, false);
    SDKController::ShowHideUserInfoBtn(false);
  });
  cdKeyBtn.OnClick([this] { OpenKeyBoard(); });
  blockBtn.OnClick([this] { CloseKeyBoard(); });
  cdKeyConfirm.OnClick([this] {
    AudioManager::PlaySound("SfxButtonClick");
    // The code goes as a value of the request's body, whatever was typed.
    engine::Start(TimerManager::Scope(), QVInterface::CheckCdKey(cdKeyInput.Text(), cdKeyInput.WorldPosition()));
  });
  avatarConfirmBtn.OnClick([this] { OnFrameConfirm(); });
  // Each legal button opens the document that it names: at the address the deployment gives, else in the game's own
  // window.
  const auto openLegal = [](const std::string& url, const char* window) {
    AudioManager::PlaySound("SfxButtonClick");
    if (url.empty()) {
      // The immediate variant is used because this window may itself be the queue's current one,
      // and a queued document would have to wait for it to close.
      PopManager::PopWindowImmediate(window, {});
    } else {
      engine::OpenUrl(url);
    }
  };
  userBtn.OnClick([openLegal] { openLegal(GameConfig::Deploy().agreementUrl, "UserWindow"); });
  privacyBtn.OnClick([openLegal] { openLegal(GameConfig::Deploy().privacyUrl, "PrivacyWindow"); });

  switches = {{GameData::kPerformanceSetting, "棋盘内人物动画", Find("performanceToggle")},
              {GameData::kMusicSetting, "背景音乐", Find("bgmToggle")},
              {GameData::kSoundSetting, "游戏音效", Find("soundToggle")},
              {GameData::kTipSetting, "合成提示", Find("tipToggle")}};
  const Json setting = GameData::PlayerData()["Setting"];
  for (const Switch& each : switches) {
    // The handler holds its own copy of the switch. The starting state is then set silently, so
    // that building the window neither writes a setting nor plays a click.
    each.toggle.OnChange([this, each](bool isOn) { OnSwitch(each, isOn); });
    // A switch is on when its feature is off.
    each.toggle.SetOnSilently(!setting[each.key].Bool());
  }
  version.SetPlainText("v" + GameData::PlayerData()["Version"].String());
  BuildFrameChooser();
  copyBtn.SetActive(false);
  cdKeyBtn.SetActive(false);
  cdKeyInput.SetActive(true);
}

void SettingPage::ActionWhenOpenWindow(const WindowArgs&) {
  QVInterface::PushEvent("ShowPage", kSettingPageShown, -1);
  RefreshWindow();
}

void SettingPage::RefreshWindow() {
  const PersonalSaveData& save = PersonlController::SaveData();
  const AvatarFrame& frame = FrameAt(save.selectBorderIndex);
  avatarFrameName.SetPlainText(frame.avatarFrameName);
  avatarFrameSource.SetPlainText(frame.source);
  // Position 0 is the empty frame, so the picture is shown from position 1 on.
  avatarFrame.SetActive(save.selectBorderIndex != 0);
  avatar.SetSprite(AvatarAt(save.selectAvatar));
  avatarFrameUser.SetSprite(frame.sprite);
}

// The switch's state is the reverse of the stored setting. Turning the music switch on stores
// false, mutes the music channel and shows the name followed by "已关闭"; turning it off stores true
// and unmutes.
void SettingPage::OnSwitch(const Switch& which, bool isOn) {
  GameData::ChangeSetting(which.key, !isOn);
  const std::string_view key = which.key;
  // Needed only when the animations are switched off, to stop those already running; switching
  // them back on starts nothing here.
  if (key == GameData::kPerformanceSetting && isOn) OrderController::StopAllOrderAni();
  if (key == GameData::kMusicSetting) engine::SetMuted(engine::Channel::kMusic, isOn);
  if (key == GameData::kSoundSetting) engine::SetMuted(engine::Channel::kEffects, isOn);
  // After the change: switching sound off is silent, switching it on is heard.
  AudioManager::PlaySound("SfxButtonClick");
  GameUtil::ShowTip(fmt::format("{}{}", which.name, isOn ? "已关闭" : "已开启"),
                    logOffBtn.WorldPosition() + Vec2{0, kSwitchTipAbove}, kSwitchTipSize);
}

void SettingPage::OpenKeyBoard() {
  AudioManager::PlaySound("SfxButtonClick");
  blockBtn.SetActive(true);
}

void SettingPage::CloseKeyBoard() {
  blockBtn.SetActive(false);
  cdKeyText.SetText(kCodePlaceholder);
  cdKeyInput.SetText("");
}

// A code left half typed is cleared with the window and does not show at the next opening.
void SettingPage::ActionWhenCloseWindow() { CloseKeyBoard(); }

void SettingPage::LogOffAccount() {
  LoadingPage::ShowLoading(true);
  AudioManager::PlaySound("SfxButtonClick");
  // The entries go at once, and once more from the quit handler below. That handler is added
  // before the quit is requested, so that it is in place when quitting begins.
  DeleteLocalSave();
  // Whatever the rest of this frame saves is deleted again just before the quit's last commit.
  engine::Quitting().Add(engine::RunScope(), [] { DeleteLocalSave(); });
  engine::RequestQuit();
}

// ---- The frame chooser of the older node ----

void SettingPage::BuildFrameChooser() {
  // The node maps frame ids to whether they are owned, and also holds the id of the frame in use
  // under "active".
  const Json owned = GameData::PlayerData()["AvatarFrame"];
  const std::string active = owned["active"].String();
  for (const AvatarFrame& frame : AvatarFrames()) {
    const engine::Node entry = avatarFrameItem.Spawn(avatarFramePanel);
    FrameItem item{entry, entry.Find("icon"), entry.Find("check"), entry.Find("locked"), frame.id};
    // The node and the id are copied for the handler, since `item` lasts only for this pass of the
    // loop.
    const engine::Node check = item.check;
    const std::string id = frame.id;
    item.toggle.OnChange([this, check, id](bool on) {
      check.SetActive(on);
      if (on) avatarFrameEvent.Raise(id);
    });
    item.icon.SetSprite(frame.sprite);
    item.locked.SetActive(!owned[frame.id].Bool());
    frameItems.push_back(item);
  }
  // Has to be added before the loop below: switching on the active frame there raises this event,
  // and without a listener the name, source and picture would not be filled in.
  avatarFrameEvent.Add(this, [this](const std::string& id) { OnFrameChosen(id); });
  for (const FrameItem& item : frameItems) {
    if (item.id == active) {
      // Not silent, unlike the others, so its handler raises the event for this one frame. If no
      // frame has the active id, no event is raised.
      item.toggle.SetOn(true);
      item.check.SetActive(true);
    } else {
      item.toggle.SetOnSilently(false);
      item.check.SetActive(false);
    }
  }
}

// An id that is not in the list leaves name, picture and source as they were; the two visibility
// steps after the loop run in any case.
void SettingPage::OnFrameChosen(const std::string& id) {
  for (const AvatarFrame& frame : AvatarFrames()) {
    if (frame.id != id) continue;
    avatarFrameName.SetPlainText(frame.avatarFrameName);
    avatarFrame.SetSprite(frame.sprite);
    avatarFrameSource.SetPlainText(frame.source);
    break;
  }
  avatarFrame.SetActive(id != "none");
  // Confirming is offered only for a frame that the node marks as owned; a locked one can still be
  // looked at.
  avatarConfirmBtn.SetActive(GameData::PlayerData()["AvatarFrame"][id].Bool());
}

void SettingPage::OnFrameConfirm() {
  const std::vector<AvatarFrame>& frames = AvatarFrames();
  // The entries were spawned in the order of the frame list, so one index serves both. The first
  // entry switched on is stored and ends the search; with none on, nothing is saved and no tip
  // appears.
  for (size_t i = 0; i < frameItems.size() && i < frames.size(); ++i) {
    if (!frameItems[i].toggle.IsOn()) continue;
    Json player = GameData::PlayerData();
    player["AvatarFrame"].Set("active", frames[i].id);
    GameData::SaveData(player, "PlayerData");
    RefreshWindow();
    GameUtil::ShowTip("替换成功", avatarConfirmBtn.WorldPosition(), kFrameTipSize);
    return;
  }
}

SHELLBAY_WINDOW(SettingPage);

}  // namespace ui
