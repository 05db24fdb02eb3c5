// Typed messages between a feature's controller and its pages, for new code in place of the positional bus of
// event_manager.h. The message's type is the channel: a page subscribes with itself as the owner when it opens, and
// the subscription ends with the owner's scope (a window's, a component's); a controller or a sub-window sends a
// value of the type, heard at once by every subscriber in the order that they subscribed.
//
//   // events/some_event/some_event_messages.h
//   struct GateOpened {
//     int gate = 0;
//   };
//   // the page
//   bus::Message<GateOpened>::Subscribe(this, [this](const GateOpened& opened) { ShowGate(opened.gate); });
//   // the controller
//   bus::Message<GateOpened>::Send({.gate = 3});
//
// Subscriptions are state of a run: they end with it, as the owners that hold them do.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/run_state.h"
#include "engine/base/scope.h"

namespace bus {

template <class T>
class Message {
 public:
  using Handler = std::function<void(const T& message)>;

  /// Adds a subscription that lasts while `owner` does. An owner may hold several.
  static void Subscribe(engine::Scope owner, Handler handler) {
    if (!handler) return;
    List& list = engine::RunState<List>();
    DropGone(list);
    list.entries.push_back(std::make_shared<Entry>(Entry{std::move(owner), std::move(handler)}));
  }

  /// Ends every subscription of `owner` before its scope ends, also during a send: it hears no more of it.
  static void Unsubscribe(const engine::Scope& owner) {
    for (const std::shared_ptr<Entry>& entry : engine::RunState<List>().entries) {
      if (entry->owner == owner) entry->ended = true;
    }
    DropGone(engine::RunState<List>());
  }

  /// Every live subscriber, in the order that they subscribed. One added during the send does not hear it; one that
  /// throws is logged and the others still hear it.
  static void Send(const T& message) {
    List& list = engine::RunState<List>();
    DropGone(list);
    const std::vector<std::shared_ptr<Entry>> hearing = list.entries;
    for (const std::shared_ptr<Entry>& entry : hearing) {
      if (entry->ended || !entry->owner.Alive()) continue;
      engine::Guarded(typeid(T).name(), [&] { entry->handler(message); });
    }
  }

  /// The live subscriptions; for tests.
  static int Subscribers() {
    List& list = engine::RunState<List>();
    DropGone(list);
    return static_cast<int>(list.entries.size());
  }

 private:
  struct Entry {
    engine::Scope owner;
    Handler handler;
    bool ended = false;
  };
  struct List {
    std::vector<std::shared_ptr<Entry>> entries;
  };

  static void DropGone(List& list) {
    std::erase_if(list.entries,
                  [](const std::shared_ptr<Entry>& entry) { return entry->ended || !entry->owner.Alive(); });
  }
};

}  // namespace bus
