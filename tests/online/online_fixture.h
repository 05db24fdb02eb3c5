// What the online tests share: the requests that reached the local backend, asking it directly, and running the
// command-line tools that must read what the game sends.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/save/game_data.h"
#include "engine/json/json.h"
#include "engine/net/http.h"
#include "engine/platform/backend_address.h"
#include "support/harness.h"
#include "support/start_windows.h"

namespace online_test {

/// The requests whose path holds `path`.
inline Json Matching(const Json& requests, std::string_view path) {
  Json found = Json::Array();
  for (const Json& request : requests.Items()) {
    if (request["path"].String().find(path) != std::string::npos) found.Push(request);
  }
  return found;
}

/// The backend's reply to a request of the test's own, with the running game's login.
inline Json Ask(test::Harness& harness, const std::string& method, const std::string& path,
                const std::string& body = {}) {
  engine::HttpRequest request{.method = method,
                              .url = engine::GetBackendAddress().http + "mini-game/api/client/" + path,
                              .headers = {{"Authorization", GameData::Run().token}},
                              .body = body};
  engine::HttpCall call = engine::SendHttp(request);
  harness.Frames(2);
  return Json::TryParse(call.Response().body);
}

using test::CloseStartWindows;

/// Steps until the main load has ended, at most `seconds` of game time.
bool WaitForEntry(test::Harness& harness, double seconds = 10);

/// A fresh folder, removed with the object.
struct TempFolder {
  std::string path;
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "shellbay-online-XXXXXX").string();
    path = mkdtemp(pattern.data()) ? pattern : "";
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
};

/// Writes `bytes` to a file and gives what `command` (which reads that file, named by {}) prints.
std::string RunOnFile(const std::string& bytes, const std::string& command);

}  // namespace online_test
