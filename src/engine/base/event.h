// A multicast event whose subscriptions end with their owners.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/scope.h"

namespace engine {

/// Names one subscription of one event; 0 is none.
using Subscription = int;

/// Changes made during a raise count from the next raise, except that an ended owner is never called. An exception
/// ends one handler only.
template <class... Args>
class Event {
 public:
  Subscription Add(Scope owner, std::function<void(Args...)> handler) {
    RemoveIf([](const Entry& entry) { return !entry.owner.Alive(); })->push_back({++lastId, owner, std::move(handler)});
    return lastId;
  }
  void Remove(Subscription id) {
    RemoveIf([id](const Entry& entry) { return entry.id == id; });
  }
  void RemoveAllOf(const Scope& owner) {
    RemoveIf([&owner](const Entry& entry) { return entry.owner == owner; });
  }
  void Clear() { entries.reset(); }
  bool Empty() const { return !entries || entries->empty(); }

  void Raise(Args... args) const {
    const auto raised = entries;
    if (!raised) return;
    for (const Entry& entry : *raised) {
      if (entry.owner.Alive()) Guarded("event handler", [&] { entry.handler(args...); });
    }
  }

 private:
  struct Entry {
    Subscription id;
    Scope owner;
    std::function<void(Args...)> handler;
  };

  // The list is replaced, never edited, so a raise in progress keeps the one it began with.
  template <class Predicate>
  std::vector<Entry>* RemoveIf(Predicate drop) {
    entries = entries ? std::make_shared<std::vector<Entry>>(*entries) : std::make_shared<std::vector<Entry>>();
    std::erase_if(*entries, drop);
    return entries.get();
  }

  std::shared_ptr<std::vector<Entry>> entries;
  Subscription lastId = 0;
};

}  // namespace engine
