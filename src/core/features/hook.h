// A typed hook: the place where a rule of the shared game (a paid production, a merge, an order served, gems spent)
// tells whoever listens. Features subscribe from their own folders at start-up, so the rule that raises the hook
// never names them.
//
//   // board/board_hooks.h
//   features::Hook<PaidProduction>& OnPaidProduction();
//   // events/kite_festival/kite_drops.cpp
//   SHELLBAY_HOOK(BoardHooks::OnPaidProduction(), kKiteRank, [](const BoardHooks::PaidProduction& made) { ... });
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/log.h"

namespace features {

template <class Event>
class Hook {
 public:
  using Handler = std::function<void(const Event&)>;

  /// Lower ranks hear the hook first; equal ranks in the order they subscribed. `who` names the subscriber in the
  /// log when its handler throws. Returns true, so that it can initialise a static.
  bool Subscribe(int rank, std::string who, Handler handler) {
    auto at = handlers.begin();
    while (at != handlers.end() && at->rank <= rank) ++at;
    handlers.insert(at, {rank, std::move(who), std::move(handler)});
    return true;
  }

  /// Every subscriber in rank order; one that throws is logged and the others still hear it.
  void Raise(const Event& event) const {
    for (const Entry& entry : handlers) {
      engine::Guarded(entry.who.c_str(), [&] { entry.handler(event); });
    }
  }

  bool Empty() const { return handlers.empty(); }

 private:
  struct Entry {
    int rank;
    std::string who;
    Handler handler;
  };
  std::vector<Entry> handlers;
};

}  // namespace features

#define SHELLBAY_HOOK_CAT2(a, b) a##b
#define SHELLBAY_HOOK_CAT(a, b) SHELLBAY_HOOK_CAT2(a, b)
/// Subscribes a handler at start-up, from the file that holds it. The handler is the rest of the arguments, so that a
/// lambda's own commas need no parentheses.
#define SHELLBAY_HOOK(hook, rank, ...)                                      \
  [[maybe_unused]] static const bool SHELLBAY_HOOK_CAT(kHooked, __LINE__) = \
      (hook).Subscribe(rank, __FILE__, __VA_ARGS__)
