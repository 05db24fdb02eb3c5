// The settings: the player's id, avatar and version, four switches, the gift code, the two legal documents, account
// deletion, and a chooser of frames that works on the older frame node.
#pragma once

#include <string>
#include <vector>

#include "engine/base/event.h"
#include "ui/base_window.h"

namespace ui {

class SettingPage final : public BaseWindow {
 public:
  explicit SettingPage(engine::Node root);
  void ActionWhenOpenWindow(const WindowArgs& args) override;
  void ActionWhenCloseWindow() override;
  void RefreshWindow() override;

  void OpenKeyBoard();
  void CloseKeyBoard();
  /// Deletes this account's save on the device and quits; the cloud copy stays.
  void LogOffAccount();

 private:
  struct Switch {
    const char* key;
    const char* name;
    engine::Toggle toggle;
  };
  struct FrameItem {
    engine::Toggle toggle;
    engine::Image icon;
    engine::Node check;
    engine::Node locked;
    std::string id;
  };

  void OnSwitch(const Switch& which, bool isOn);
  void BuildFrameChooser();
  void OnFrameChosen(const std::string& id);
  void OnFrameConfirm();

  engine::Button copyBtn = Find("copyBtn");
  engine::Button cdKeyBtn = Find("cdKeyBtn");
  engine::InputField cdKeyInput = Find("cdKeyInput");
  engine::Button cdKeyConfirm = Find("cdKeyConfirm");
  engine::Label cdKeyText = Find("cdKeyText");
  engine::Label version = Find("version");
  std::vector<Switch> switches;
  engine::Label uId = Find("uId");
  engine::Image avatar = Find("avatar");
  engine::Image avatarFrameUser = Find("avatarFrameUser");
  engine::Button blockBtn = Find("blockBtn");
  engine::Button logOffBtn = Find("logOffBtn");
  engine::Node logOffPage = Find("logOffPage");
  engine::Button logOffConfirmBtn = Find("logOffConfirmBtn");
  engine::Button logOffCancelBtn = Find("logOffCancelBtn");
  engine::Button userBtn = Find("userBtn");
  engine::Button privacyBtn = Find("privacyBtn");
  engine::Node avatarPage = Find("avatarPage");
  engine::Image avatarFrame = Find("avatarPage/avatarFrame");
  engine::Button avatarCloseBtn = Find("avatarCloseBtn");
  engine::Label avatarFrameName = Find("avatarFrameName");
  engine::Template avatarFrameItem = Find("avatarFrameItem");
  engine::Node avatarFramePanel = engine::ScrollView(Find("avatarFramePanel")).Content();
  engine::Label avatarFrameSource = Find("avatarFrameSource");
  engine::Button avatarConfirmBtn = Find("avatarConfirmBtn");
  std::vector<FrameItem> frameItems;
  /// Raised by a frame entry as it is chosen.
  engine::Event<const std::string&> avatarFrameEvent;
};

}  // namespace ui
