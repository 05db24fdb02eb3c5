#include "core/login/login.h"

#include <fmt/core.h>

#include <vector>

#include "core/clock/timer_manager.h"
#include "core/config/deployment.h"
#include "core/save/game_data.h"
#include "engine/art/picture.h"
#include "engine/base/log.h"
#include "engine/base/start_marks.h"
#include "engine/json/json.h"
#include "engine/motion/clock.h"
#include "engine/motion/routine.h"
#include "engine/motion/tween.h"
#include "engine/platform/system.h"
#include "online/backend/qv_interface.h"
#include "online/sdk/krov_agent.h"
#include "online/sdk/sdk_controller.h"
#include "ui/window_registry.h"

namespace {

/// The bar runs to its end in this time whatever the login does; the figure under it stops at 99.
constexpr float kProgressSeconds = 3;
constexpr int kShownPercent = 99;

/// The SDK's account, or none when its answer is not one.
struct Account {
  std::string token;
  std::string userId;
};

std::optional<Account> ReadAccount(const std::string& text) {
  const Json answer = Json::TryParse(text);
  if (!answer.IsObject()) return std::nullopt;
  const Json token = answer["token"];
  const Json userId = answer["userId"];
  if (!token.IsString() && !token.IsNumber()) return std::nullopt;
  if (!userId.IsString() && !userId.IsNumber()) return std::nullopt;
  Account account{token.String(), userId.String()};
  if (account.token.empty() || account.userId.empty()) return std::nullopt;
  return account;
}

}  // namespace

Login::Login(engine::Node root) : Component(std::move(root)) {
  TimerManager::Begin();
  LoadingPage::ShowLoading(true);
  login.SetActive(true);
  updateWindow.SetActive(false);

  engine::SlideTo(loginProgress, 1, kProgressSeconds).Eased(engine::Ease::kLinear);
  // Owned by the label, so that the count ends when the screen is removed.
  const engine::Label percent = loginProgressTxt;
  engine::TweenInt(percent, 0, kShownPercent, kProgressSeconds, [percent](int64_t value) {
    percent.SetText(fmt::format("{}%", value));
  }).Eased(engine::Ease::kLinear);

  const GameConfig::Deployment& deployment = GameConfig::Deploy();
  const std::vector<engine::Node> lines = infoLine.Fill(info, static_cast<int>(deployment.notice.size()));
  for (size_t i = 0; i < lines.size(); ++i) engine::Label(lines[i]).SetText(deployment.notice[i]);
  updateConfirmBtn.OnClick([] { engine::OpenUrl(GameConfig::Deploy().storeUrl); });

  KROVAgent::Login(engine::Scoped(this, [this](bool success, const std::string& text) { OnLogin(success, text); }));
  KROVAgent::SetLogoutCallback(
      engine::Scoped(this, [this](bool success, const std::string& text) { OnLogout(success, text); }));
}

void Login::OnLogin(bool success, const std::string& text) {
  engine::StartMark("sdk login answered");
  const std::optional<Account> account = success ? ReadAccount(text) : std::nullopt;
  if (!account) {
    // The answer of a failure carries the SDK's reason; a success that is no account is not shown, as it may hold
    // the token.
    engine::LogWarning("Selvra登录失败:{}", success ? "its answer holds no account" : text);
    return;
  }
  engine::LogInfo("Selvra登录成功:{:.1f}", engine::GameSeconds());
  SDKController::Init();
  GameData::Run().vorskToken = account->token;
  GameData::Run().uId = account->userId;
  engine::Start(this, QVInterface::KROVLogin({}));
  engine::Start(this, QVInterface::GetConfigList());
}

void Login::OnLogout(bool success, const std::string& text) {
  if (success) {
    KROVAgent::Logout();
  } else {
    engine::LogWarning("Selvra登出失败:{}", text);
  }
}

void Login::RemoveScreen() {
  Login* screen = Instance();
  if (!screen || !screen->login) return;
  // The poster fills the screen and shows nowhere else: its drawing is not kept for a return to the login screen.
  const engine::Image poster = screen->login.TryFind("poster");
  const std::string key = poster ? poster.GetSprite() : "";
  const Vec2 size = poster ? poster.Size() : Vec2{};
  screen->login.Destroy();
  if (!key.empty()) engine::ForgetPictureAt(key, size);
}

void Login::ShowUpdateWindow() {
  if (Login* screen = Instance(); screen && screen->updateWindow) screen->updateWindow.SetActive(true);
}
