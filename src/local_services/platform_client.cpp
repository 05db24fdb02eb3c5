/*
 * Sends one blocking request with a client made for that call; a failed connection, another HTTP
 * status and another envelope code all come back alike.
 */
#include "local_services/platform_client.h"

#include <httplib.h>

namespace local_services {

engine::Json AskPlatform(const std::string& base, const std::string& path, const engine::Json& body) {
  // httplib takes scheme, host and port without a trailing slash.
  std::string host = base;
  while (host.ends_with('/')) host.pop_back();
  httplib::Client client(host);
  client.set_connection_timeout(3, 0);
  client.set_read_timeout(5, 0);
  const httplib::Result result = body.Exists() ? client.Post(path, body.Dump(), "application/json") : client.Get(path);
  if (!result || result->status != 200) return {};
  const engine::Json envelope = engine::Json::TryParse(result->body);
  if (envelope["code"].Int() != 200) return {};
  return envelope["data"];
}

}  // namespace local_services
