#include "engine/platform/system.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QUrl>

#include "engine/base/log.h"
#include "engine/base/run_state.h"
#include "engine/platform/system_requests.h"

namespace engine {
namespace {

struct SystemState {
  std::string lastOpenedUrl;
  SystemRequest request = SystemRequest::kNone;
  Event<> quitting;
};

SystemState& State() { return RunState<SystemState>(); }

// Only a real window opens a browser; offscreen runs and tests merely note the address.
bool CanShowBrowser() {
  if (!qGuiApp) return false;
  const QString platform = QGuiApplication::platformName();
  return platform != "offscreen" && platform != "minimal";
}

}  // namespace

void OpenUrl(std::string_view url) {
  // Addresses come from the server: only a well-formed web address goes on, and never through a shell.
  const QUrl address(QString::fromUtf8(url.data(), static_cast<qsizetype>(url.size())), QUrl::StrictMode);
  const QString scheme = address.scheme().toLower();
  if (!address.isValid() || (scheme != "http" && scheme != "https") || address.host().isEmpty()) {
    LogWarning("not opening \"{}\": only http and https addresses are opened", url);
    return;
  }
  State().lastOpenedUrl = std::string(url);
  if (!CanShowBrowser()) {
    LogInfo("would open {}", url);
    return;
  }
  if (!QDesktopServices::openUrl(address)) LogWarning("the browser did not open {}", url);
}

const std::string& LastOpenedUrl() { return State().lastOpenedUrl; }

void RequestQuit() { State().request = SystemRequest::kQuit; }

void RequestRestart() {
  if (State().request == SystemRequest::kNone) State().request = SystemRequest::kRestart;
}

Event<>& Quitting() { return State().quitting; }

SystemRequest TakeSystemRequest() { return std::exchange(State().request, SystemRequest::kNone); }

}  // namespace engine
