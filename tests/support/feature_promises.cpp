#include "support/feature_promises.h"

#include <fmt/core.h>

#include <cctype>
#include <functional>
#include <map>
#include <string_view>

#include "core/clock/timer_manager.h"
#include "engine/scene/node.h"
#include "support/game_probe.h"
#include "ui/main_screen/main_scene.h"
#include "ui/main_screen/side_entries.h"

namespace test {
namespace {

using engine::Json;

/// The words that name a count: a field whose name holds one can never be -1. Elsewhere -1 is a save's own "none yet"
/// (a slot with no piece, a phase before the start, a lane not reached); nothing of a save goes lower, but where a new
/// player's document starts lower itself (below).
constexpr std::string_view kCountWords[] = {"count",  "num",   "point",  "coin", "gem", "energy",  "dice",
                                            "ticket", "score", "exp",    "star", "key", "bait",    "token",
                                            "times",  "left",  "amount", "free", "pay", "progress"};

bool IsCount(std::string_view key) {
  std::string lower(key);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const std::string_view word : kCountWords) {
    if (lower.find(word) != std::string::npos) return true;
  }
  return false;
}

/// Times and stamps: a number under a key that ends so is a moment, not a count, and stands outside this promise.
bool IsTime(std::string_view key) {
  return key.ends_with('T') || key.ends_with("Time") || key.ends_with("time") || key.ends_with("Stamp");
}

/// The pointer with its array places as "#", so that every member of an array keeps one rule.
using Floors = std::map<std::string, double, std::less<>>;

/// The lowest value that each field below zero holds in a new player's document ("/volcano/step" starts at -2):
/// the template's own marks of "none yet", which a save may hold again later.
const Floors& TemplateFloors() {
  static const Floors floors = [] {
    Floors found;
    const std::function<void(const Json&, const std::string&)> walk = [&](const Json& node, const std::string& path) {
      if (node.IsObject()) {
        for (const auto& [name, child] : node.Members()) walk(child, path + "/" + name);
      } else if (node.IsArray()) {
        for (const Json& child : node.Items()) walk(child, path + "/#");
      } else if (node.IsNumber() && node.Double() < 0) {
        const auto at = found.find(path);
        if (at == found.end() || node.Double() < at->second) found[path] = node.Double();
      }
    };
    walk(game::NewPlayerDocument(0), "");
    return found;
  }();
  return floors;
}

void Walk(const Json& node, const std::string& pointer, const std::string& pattern, std::string_view key,
          std::string_view where, std::vector<std::string>& problems) {
  if (node.IsObject()) {
    for (const auto& [name, child] : node.Members())
      Walk(child, pointer + "/" + name, pattern + "/" + name, name, where, problems);
    return;
  }
  if (node.IsArray()) {
    for (int i = 0; i < node.Size(); ++i)
      Walk(node[i], fmt::format("{}/{}", pointer, i), pattern + "/#", key, where, problems);
    return;
  }
  if (!node.IsNumber() || IsTime(key)) return;
  const double value = node.Double();
  if (value >= 0 || (value == -1 && !IsCount(key))) return;
  const Floors& floors = TemplateFloors();
  if (const auto floor = floors.find(pattern); floor != floors.end() && value >= floor->second) return;
  problems.push_back(fmt::format("{} {} is {}", where, pointer, node.Dump()));
}

/// A feature's save with a window keeps it in order, whether or not it is a class save.
void CheckWindow(const std::string& key, const Json& node, std::string_view where, std::vector<std::string>& problems) {
  const int64_t start = node["startT"].Long();
  const int64_t end = node["endT"].Long();
  if (start > 0 && end > 0 && end < start)
    problems.push_back(fmt::format("{} /{} ends at {}, before its start {}", where, key, end, start));
}

/// A class save keeps its phase among the four it has.
void CheckClassSave(const std::string& key, const Json& node, std::string_view where,
                    std::vector<std::string>& problems) {
  if (node.Has("state") && node["state"].IsInt() && node["startT"].IsInt()) {
    const int state = node["state"].Int();
    if (state < -1 || state > 2) problems.push_back(fmt::format("{} /{} is in no phase: state {}", where, key, state));
  }
}

}  // namespace

std::vector<std::string> FeatureSaveProblems(const Json& player, std::string_view where) {
  std::vector<std::string> problems;
  if (!player.IsObject()) return problems;
  for (const auto& [key, node] : player.Members()) {
    if (!node.IsObject() && !node.IsArray()) continue;
    Walk(node, "/" + key, "/" + key, key, where, problems);
    if (!node.IsObject()) continue;
    CheckWindow(key, node, where, problems);
    if (node["className"].IsString()) CheckClassSave(key, node, where, problems);
  }
  return problems;
}

std::vector<std::string> SideEntryProblems() {
  std::vector<std::string> problems;
  if (!ui::SceneBuilt()) return problems;
  const int64_t now = TimerManager::NowT();
  for (const ui::SideEntry& entry : ui::AllSideEntries()) {
    const engine::Button button = ui::SideEntryButton(entry.name);
    const engine::Button copy = ui::SideEntryBoardCopy(entry.name);
    const bool shown = (button && button.Active()) || (copy && copy.Active());
    if (!shown) continue;
    if (entry.hideAtEnd && entry.endTime) {
      const int64_t end = entry.endTime();
      if (end != 0 && end - now < 1) {
        problems.push_back(fmt::format("the side entry {} still shows {} s after its end", entry.name, now - end));
        continue;
      }
    }
    if (entry.count && button && button.Active()) {
      const engine::Label label = ui::SideEntryCount(entry.name);
      const std::string held = entry.count();
      if (label && label.GetString("text") != held) {
        problems.push_back(fmt::format("the side entry {} shows the count {} but its feature holds {}", entry.name,
                                       label.GetString("text"), held));
      }
    }
    if (entry.redDot) {
      const bool lit = entry.redDot();
      for (const engine::Button& shownButton : {button, copy}) {
        if (!shownButton || !shownButton.Active()) continue;
        const engine::Node dot = shownButton.TryFind("redPoint");
        if (dot && dot.Active() != lit) {
          problems.push_back(fmt::format("the side entry {} {} its red dot, but its feature says {}",
                                         shownButton.Name(), dot.Active() ? "lights" : "hides",
                                         lit ? "something waits" : "nothing waits"));
        }
      }
    }
  }
  return problems;
}

}  // namespace test
