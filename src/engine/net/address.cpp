#include <QHostAddress>
#include <QString>
#include <QUrl>

#include "engine/net/http.h"

namespace engine {

bool IsAllowedAddress(std::string_view url) {
  const QUrl parsed(QString::fromUtf8(url.data(), static_cast<qsizetype>(url.size())), QUrl::StrictMode);
  if (!parsed.isValid() || parsed.host().isEmpty()) return false;
  const QString scheme = parsed.scheme().toLower();
  if (scheme == "https" || scheme == "wss") return true;
  if (scheme != "http" && scheme != "ws") return false;
  // Plain text never leaves the machine: the local services are the only peers it may reach.
  const QString host = parsed.host().toLower();
  if (host == "localhost") return true;
  const QHostAddress address(host);
  return !address.isNull() && address.isLoopback();
}

}  // namespace engine
