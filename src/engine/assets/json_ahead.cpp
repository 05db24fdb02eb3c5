#include "engine/assets/json_ahead.h"

#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <thread>

#include "engine/assets/assets.h"

namespace engine {
namespace {

/// Shared by the game's thread and the parsing thread; never destroyed, since the thread may outlive a run.
struct Ahead {
  std::mutex mutex;
  std::condition_variable parsed;
  /// Asked for and not yet begun, once for each time asked.
  std::multiset<std::string, std::less<>> waiting;
  /// The file that the thread is parsing now; empty between files.
  std::string parsing;
  /// Parsed and not yet taken, a copy for each time asked; a failed file has none.
  std::map<std::string, std::deque<Json>, std::less<>> documents;
  bool noting = false;
  std::vector<std::string> noted;
};

Ahead& TheAhead() {
  static Ahead* ahead = new Ahead();
  return *ahead;
}

std::optional<Json> ParseFile(const std::string& path) {
  try {
    return Json::Parse(ReadAsset(path));
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace

void ParseJsonAhead(const std::vector<std::string>& paths) {
  Ahead& ahead = TheAhead();
  if (paths.empty()) return;
  std::vector<std::string> asked = paths;
  {
    const std::lock_guard lock(ahead.mutex);
    for (const std::string& path : asked) ahead.waiting.insert(path);
  }
  std::thread([asked = std::move(asked)] {
    Ahead& ahead = TheAhead();
    for (const std::string& path : asked) {
      {
        const std::lock_guard lock(ahead.mutex);
        // A reader that came for it first parsed it itself.
        const auto queued = ahead.waiting.find(path);
        if (queued == ahead.waiting.end()) continue;
        ahead.waiting.erase(queued);
        ahead.parsing = path;
      }
      std::optional<Json> document = ParseFile(path);
      const std::lock_guard lock(ahead.mutex);
      ahead.parsing.clear();
      if (document) ahead.documents[path].push_back(std::move(*document));
      ahead.parsed.notify_all();
    }
  }).detach();
}

std::optional<Json> TakeJsonAhead(std::string_view path) {
  Ahead& ahead = TheAhead();
  std::unique_lock lock(ahead.mutex);
  if (ahead.noting) ahead.noted.emplace_back(path);
  // A copy parsed already is taken at once, and one being parsed is waited for; one that the thread has not begun is
  // left to the reader, which parses it sooner than the thread would, and the thread passes it over.
  for (;;) {
    if (const auto found = ahead.documents.find(path); found != ahead.documents.end()) {
      Json document = std::move(found->second.front());
      found->second.pop_front();
      if (found->second.empty()) ahead.documents.erase(found);
      return document;
    }
    if (ahead.parsing == path) {
      ahead.parsed.wait(lock);
      continue;
    }
    if (const auto queued = ahead.waiting.find(path); queued != ahead.waiting.end()) ahead.waiting.erase(queued);
    return std::nullopt;
  }
}

void ForgetJsonAhead() {
  Ahead& ahead = TheAhead();
  std::map<std::string, std::deque<Json>, std::less<>> dropped;
  {
    const std::lock_guard lock(ahead.mutex);
    dropped.swap(ahead.documents);
  }
}

bool JsonAheadIdle() {
  Ahead& ahead = TheAhead();
  const std::lock_guard lock(ahead.mutex);
  return ahead.waiting.empty() && ahead.parsing.empty();
}

void BeginNotingJsonReads() {
  Ahead& ahead = TheAhead();
  const std::lock_guard lock(ahead.mutex);
  ahead.noting = true;
  ahead.noted.clear();
}

std::string EndNotingJsonReads() {
  Ahead& ahead = TheAhead();
  std::vector<std::string> noted;
  {
    const std::lock_guard lock(ahead.mutex);
    if (!std::exchange(ahead.noting, false)) return "";
    noted.swap(ahead.noted);
  }
  Json list = Json::Array();
  for (const std::string& path : noted) list.Push(Json(path));
  return list.Dump();
}

void ParseNotedJson(std::string_view noted) {
  const Json list = Json::TryParse(noted);
  if (!list.IsArray()) return;
  std::vector<std::string> paths;
  for (int i = 0; i < list.Size(); ++i) {
    if (list[i].IsString()) paths.push_back(list[i].String());
  }
  ParseJsonAhead(paths);
}

}  // namespace engine
