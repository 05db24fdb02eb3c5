// The first screen: it covers the game with the loading overlay, runs its bar, shows the publisher's notice and logs
// in with the channel SDK; on success it hands over to the backend, whose answers enter the game through the main
// load. There is no offline mode: a failed login leaves the player here. The screen stays until the main load (on
// later starts) or the opening cut-scene (on the first) removes it.
#pragma once

#include <string>

#include "core/shared/singleton.h"
#include "engine/scene/component.h"
#include "engine/scene/widgets.h"

class Login final : public engine::Component, public MonoSingleton<Login> {
 public:
  /// On the layout "Login"; runs the opening sequence at once.
  explicit Login(engine::Node root);

  /// Removes the screen (the layout's `login` part); this object stays with the scene.
  static void RemoveScreen();
  /// The force-update window, whose button opens the store page.
  static void ShowUpdateWindow();

  /// The channel SDK's answers. An answer that is no JSON object with a "token" and a "userId" is a failure.
  void OnLogin(bool success, const std::string& text);
  void OnLogout(bool success, const std::string& text);

 private:
  engine::Node login = Find("login");
  engine::Image poster = Find("poster");
  engine::Slider loginProgress = Find("loginProgress");
  engine::Label loginProgressTxt = Find("loginProgressTxt");
  /// The publication notice, a label a line: a line of plain letters has its outline drawn once, where a text of
  /// several lines is drawn nine times over.
  engine::Node info = Find("info");
  engine::Template infoLine = Find("infoLine");
  engine::Button webBtn = Find("webBtn");
  engine::Node privacy = Find("privacy");
  engine::Button privacyConfirmBtn = Find("privacyConfirmBtn");
  engine::Button privacyCancelBtn = Find("privacyCancelBtn");
  engine::Node updateWindow = Find("updateWindow");
  engine::Button updateConfirmBtn = Find("updateConfirmBtn");
};
