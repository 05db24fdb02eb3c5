#include "killtest/documents.h"

#include <fmt/core.h>

#include <set>

namespace killtest {

namespace {

/// The ledger of delivered orders counts for its size: its ids are random for every run, and its times are the game's
/// clock as set against the server's answer, which may fall a second apart between two runs of the same play.
std::string WithoutOrderIds(Json player) {
  const Json ledger = player["PaidOrders"];
  if (ledger.IsObject()) player.Set("PaidOrders", Json(ledger.Size()));
  return player.Dump();
}

/// A whole number that reads as a moment between 2020 and 2040, in seconds or milliseconds.
bool LooksLikeTime(const Json& value) {
  if (!value.IsInt()) return false;
  const int64_t n = value.Long();
  constexpr int64_t kFrom = 1577836800;
  constexpr int64_t kTo = 2208988800;
  return (n >= kFrom && n < kTo) || (n >= kFrom * 1000 && n < kTo * 1000);
}

void Flatten(const Json& node, const std::string& at, std::map<std::string, std::string>& leaves, bool times) {
  if (node.IsObject()) {
    for (const auto& [key, value] : node.Members()) Flatten(value, at + "/" + key, leaves, times);
    return;
  }
  if (node.IsArray()) {
    const std::vector<Json> items = node.Items();
    for (size_t i = 0; i < items.size(); ++i) Flatten(items[i], fmt::format("{}/{}", at, i), leaves, times);
    leaves[at + "/#"] = std::to_string(items.size());
    return;
  }
  if (node.IsString()) {
    const std::string text = node.String();
    if (!text.empty() && (text.front() == '{' || text.front() == '[')) {
      const Json inner = Json::TryParse(text);
      if (inner.IsObject() || inner.IsArray()) return Flatten(inner, at, leaves, times);
    }
  }
  if (!times && LooksLikeTime(node)) return;
  leaves[at] = node.Dump();
}

std::string Value(const std::map<std::string, std::string>& leaves, const std::string& at) {
  const auto found = leaves.find(at);
  return found == leaves.end() ? "(none)" : found->second;
}

}  // namespace

Pair Documents(Game& game) { return {WithoutOrderIds(game.Must("get player")), game.Must("get board").Dump()}; }

void CheckOneFrame(const Pair& left, const std::vector<Pair>& allowed) {
  for (const Pair& pair : allowed) {
    if (pair == left) return;
  }
  // The same members in another order are the same documents: the order of keys is not the game's.
  const std::map<std::string, std::string> got = Leaves(left, true);
  for (const Pair& pair : allowed) {
    if (Leaves(pair, true) == got) return;
  }
  bool playerSeen = false;
  bool boardSeen = false;
  for (const Pair& pair : allowed) {
    playerSeen = playerSeen || pair.player == left.player;
    boardSeen = boardSeen || pair.board == left.board;
  }
  if (playerSeen && boardSeen) throw Fault("the documents left by the kill come from two different frames");
  // The leaves in which the nearest frame differs, to tell a torn write from a run that went its own way.
  std::vector<std::string> nearest;
  for (const Pair& pair : allowed) {
    const std::map<std::string, std::string> frame = Leaves(pair, true);
    std::vector<std::string> differ;
    for (const auto& [key, value] : got) {
      if (Value(frame, key) != value) differ.push_back(fmt::format("{} is {}, not {}", key, value, Value(frame, key)));
    }
    for (const auto& [key, value] : frame) {
      if (!got.contains(key)) differ.push_back(fmt::format("{} is missing, not {}", key, value));
    }
    if (nearest.empty() || differ.size() < nearest.size()) nearest = differ;
  }
  std::string text = fmt::format("the {} document left by the kill is none that the run held around the cut command",
                                 playerSeen ? "board" : (boardSeen ? "player" : "player and board"));
  for (size_t i = 0; i < nearest.size() && i < 6; ++i) text += "\n    " + nearest[i];
  throw Fault(text);
}

std::map<std::string, std::string> Leaves(const Pair& pair, bool times) {
  std::map<std::string, std::string> leaves;
  Flatten(Json::Parse(pair.player), "player", leaves, times);
  Flatten(Json::Parse(pair.board), "board", leaves, times);
  return leaves;
}

Side CheckPaidOnce(const std::map<std::string, std::string>& killed, const std::map<std::string, std::string>& before,
                   const std::map<std::string, std::string>& after) {
  std::set<std::string> keys;
  for (const auto* leaves : {&killed, &before, &after}) {
    for (const auto& leaf : *leaves) keys.insert(leaf.first);
  }
  std::vector<std::string> likeBefore;
  std::vector<std::string> likeAfter;
  std::vector<std::string> neither;
  // The ledger of delivered orders is bookkeeping: an order delivered by the start after a kill stays in it until the
  // backend's list next shows it acknowledged, one delivered in play may have left it already. The goods are checked.
  keys.erase("player/PaidOrders");
  // A served order's card leaves its slot empty until the customer has walked off and the next order is dealt; a kill
  // in between leaves the slot empty, and the board deals that same next order when it builds. The deal is not a
  // payment: the slot's leaves and the starter orders' count are left out while the restart holds the slot empty.
  for (int slot = 0; Value(after, fmt::format("board/Order/{}/goods/#", slot)) != "(none)"; ++slot) {
    const std::string prefix = fmt::format("board/Order/{}/", slot);
    if (Value(killed, prefix + "goods/#") != "0" || Value(after, prefix + "goods/#") == "0") continue;
    std::erase_if(keys, [&prefix](const std::string& key) { return key.starts_with(prefix); });
    keys.erase("player/StarterOrder");
  }
  for (const std::string& key : keys) {
    const std::string was = Value(before, key);
    const std::string is = Value(after, key);
    const std::string got = Value(killed, key);
    if (was == is) {
      if (got != was) neither.push_back(fmt::format("{} is {}, where the stretch left {}", key, got, was));
    } else if (got == was) {
      likeBefore.push_back(fmt::format("{} is {} as before (after: {})", key, got, is));
    } else if (got == is) {
      likeAfter.push_back(fmt::format("{} is {} as after (before: {})", key, got, was));
    } else {
      neither.push_back(fmt::format("{} is {}: neither {} before nor {} after", key, got, was, is));
    }
  }
  if (neither.empty() && (likeBefore.empty() || likeAfter.empty())) {
    if (!likeAfter.empty()) return Side::kAfter;
    return likeBefore.empty() ? Side::kUnchanged : Side::kBefore;
  }
  std::string text = "the restart after the kill holds part of what the stretch paid or spent:";
  constexpr size_t kShown = 6;
  auto list = [&text](const std::vector<std::string>& lines) {
    for (size_t i = 0; i < lines.size() && i < kShown; ++i) text += "\n    " + lines[i];
    if (lines.size() > kShown) text += fmt::format("\n    ... and {} more", lines.size() - kShown);
  };
  list(neither);
  if (!likeBefore.empty() && !likeAfter.empty()) {
    list(likeBefore);
    list(likeAfter);
  }
  throw Fault(text);
}

Side SideOf(const std::map<std::string, std::string>& killed, const std::map<std::string, std::string>& before,
            const std::map<std::string, std::string>& after) {
  std::set<std::string> keys;
  for (const auto* leaves : {&before, &after}) {
    for (const auto& leaf : *leaves) keys.insert(leaf.first);
  }
  bool likeBefore = true;
  bool likeAfter = true;
  bool differ = false;
  for (const std::string& key : keys) {
    const std::string was = Value(before, key);
    const std::string is = Value(after, key);
    if (was == is) continue;
    differ = true;
    likeBefore = likeBefore && Value(killed, key) == was;
    likeAfter = likeAfter && Value(killed, key) == is;
  }
  if (!differ) return Side::kUnchanged;
  if (likeAfter) return Side::kAfter;
  return likeBefore ? Side::kBefore : Side::kUnchanged;
}

}  // namespace killtest
