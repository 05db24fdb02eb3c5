// The story server: plot files from one folder, and avatar images from another. No path leaves its folder.
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "local_services/backend.h"

namespace local_services {
namespace {

constexpr uintmax_t kMaxFileBytes = 8 << 20;

/// The file `name` directly inside `folder`, when it is a regular file there.
std::optional<std::string> ReadInside(const std::string& folder, const std::string& name) {
  namespace fs = std::filesystem;
  std::error_code error;
  const fs::path root = fs::weakly_canonical(folder, error);
  if (error) return std::nullopt;
  const fs::path file = fs::weakly_canonical(root / name, error);
  if (error || file.parent_path() != root || !fs::is_regular_file(file, error)) return std::nullopt;
  if (fs::file_size(file, error) > kMaxFileBytes || error) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void Serve(const std::string& folder, const std::string& name, const char* type, httplib::Response& response) {
  if (const std::optional<std::string> bytes = ReadInside(folder, name)) {
    response.set_content(*bytes, type);
  } else {
    response.status = 404;
    response.set_content("not found", "text/plain");
  }
}

}  // namespace

void AddContentRoutes(httplib::Server& server, Backend& backend) {
  // Names are checked before they meet the file system, and again after it has resolved them.
  server.Get(R"(/Resources/plot/(Plot_[A-Za-z0-9_]{1,32}\.json))",
             [&backend](const httplib::Request& request, httplib::Response& response) {
               backend.note(request);
               Serve(backend.plotDir, request.matches[1].str(), "application/json; charset=utf-8", response);
             });
  server.Get(R"(/Resources/avatar/([A-Za-z0-9_]{1,32}\.png))",
             [&backend](const httplib::Request& request, httplib::Response& response) {
               backend.note(request);
               Serve(backend.avatarDir, request.matches[1].str(), "image/png", response);
             });
}

}  // namespace local_services
