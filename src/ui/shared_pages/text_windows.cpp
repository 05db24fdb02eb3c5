/*
 * Fills the announcement from remote text, records that it was shown and marks it read, sends the
 * update button to the store, and registers these two windows along with two that add no behaviour
 * of their own.
 */
#include "ui/shared_pages/text_windows.h"

#include "core/config/deployment.h"
#include "core/config/game_config.h"
#include "core/save/game_data.h"
#include "engine/platform/system.h"
#include "online/backend/qv_interface.h"

namespace ui {
namespace {

constexpr int kNoticeShown = 108;

}  // namespace

NoticePage::NoticePage(engine::Node root) : BaseWindow(std::move(root)) {
  // Written by whoever runs the backend: shown as it stands, never as tags.
  noticeTitle.SetPlainText(GameConfig::CloudText("noticeTitle"));
  noticeContent.SetPlainText(GameConfig::CloudText("noticeContent"));
}

void NoticePage::ActionWhenOpenWindow(const WindowArgs&) {
  QVInterface::PushEvent("ShowPage", kNoticeShown, -1);
  Json player = GameData::PlayerData();
  // The event above is sent at every opening, while the save is written only at the first.
  if (player["Notice"].Bool()) return;
  player.Set("Notice", true);
  GameData::SaveData(player, "PlayerData");
}

UpdateWindow::UpdateWindow(engine::Node root) : BaseWindow(std::move(root)) {
  updateBtn.OnClick([] { engine::OpenUrl(GameConfig::Deploy().storeUrl); });
}

SHELLBAY_WINDOW(NoticePage);
SHELLBAY_WINDOW(UpdateWindow);
SHELLBAY_WINDOW(PrivacyWindow);
SHELLBAY_WINDOW(UserWindow);

}  // namespace ui
