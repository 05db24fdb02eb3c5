/*
 * Delivers a message at once to the handlers registered for it, kept per run in one list per
 * message. Callbacks may register, clear or send while a send is under way, so the send remembers
 * handler ids and looks the list up again instead of keeping iterators. Handlers whose receiver
 * has ended are erased by the next registration, send or clear of that message, not at the moment
 * it ends.
 */
#include "core/bus/event_manager.h"

#include <algorithm>
#include <map>

#include "engine/base/log.h"
#include "engine/base/run_state.h"
#include "engine/scene/component.h"

namespace VelFramework {
namespace {

struct LogicMsgHandler {
  int id = 0;  ///< Unique within the run, so that a removal never hits another subscription.
  const IMsgRegister* receiver = nullptr;
  engine::Scope life;
  EventManager::WithParams callBack;
  // The receiver's type name followed by the raw bytes of the member pointer: an identity to
  // compare, not text to log.
  std::string method;
  int excuteTime = -1;
};

struct Bus {
  /// A list, once made for a message, stays even when it is empty.
  std::map<NetApis::EventId, std::vector<LogicMsgHandler>> handleDict;
  int lastId = 0;
};

Bus& TheBus() { return engine::RunState<Bus>(); }

/// The receiver's scope: its own when it is an owner (a component ends with its node), else its marker's.
engine::Scope LifeOf(const IMsgRegister* receiver, const engine::Owner& marker) {
  // The cast crosses from one base class to the other, so it finds an owner only when the
  // receiver's actual class derives from both.
  if (const auto* owner = dynamic_cast<const engine::Owner*>(receiver)) return engine::Scope(owner);
  return engine::Scope(&marker);
}

std::string ReceiverName(const IMsgRegister* receiver) {
  if (const auto* component = dynamic_cast<const engine::Component*>(receiver)) return component->Root().Name();
  return receiver ? "receiver" : "nothing";
}

bool Gone(const LogicMsgHandler& handler) { return !handler.life.Alive(); }

}  // namespace

std::string EventName(NetApis::EventId id) {
  using NetApis::EventId;
  switch (id) {
    case EventId::All_ExtraShopBuy:
      return "All_ExtraShopBuy";
    case EventId::All_ChangeMask:
      return "All_ChangeMask";
    case EventId::Personal_UpdateBottom:
      return "Personal_UpdateBottom";
    case EventId::BuyEndPassSucess:
      return "BuyEndPassSucess";
    case EventId::Card_RefreshGroup:
      return "Card_RefreshGroup";
  }
  return std::to_string(static_cast<int>(id));
}

void EventManager::Register(const IMsgRegister* receiver, NetApis::EventId msgName, WithParams callBack,
                            std::string method, int excuteTime) {
  if (static_cast<int>(msgName) < 0 || !receiver) {
    engine::LogWarning("RegisterMsg:{} is Null or Empty", ReceiverName(receiver));
    return;
  }
  if (!callBack) {
    engine::LogWarning("RegisterMsg:{}  msg:{} is Null or Empty", ReceiverName(receiver), EventName(msgName));
    return;
  }
  Bus& bus = TheBus();
  std::vector<LogicMsgHandler>& list = bus.handleDict[msgName];
  // Purging comes first because a new receiver can sit at the address of a destroyed one, and the
  // stale entry would make it look already registered.
  std::erase_if(list, Gone);
  const bool known = std::any_of(list.begin(), list.end(), [&](const LogicMsgHandler& handler) {
    return handler.receiver == receiver && handler.method == method;
  });
  if (known) {
    engine::LogWarning("RegisterMsg:{} already Register", EventName(msgName));
    return;
  }
  list.push_back({++bus.lastId, receiver, LifeOf(receiver, receiver->msgLife), std::move(callBack), std::move(method),
                  excuteTime});
}

void EventManager::SendLogicMsg(const IMsgSender*, NetApis::EventId msgName, const Params& param) {
  if (static_cast<int>(msgName) < 0) {
    engine::LogWarning("{} is Null or Empty", static_cast<int>(msgName));
    return;
  }
  Bus& bus = TheBus();
  // Warns only for a message that had no registration in this run; one whose list has since
  // emptied is sent without a warning.
  if (!bus.handleDict.contains(msgName)) {
    engine::LogWarning("{}: is UnRegister", EventName(msgName));
    return;
  }
  // Every subscription present when its turn comes is called once, whatever the callbacks before it add or clear;
  // ones added during the send come last.
  std::vector<int> called;
  // The search restarts from the front on each pass. With handlers 1, 2 and 3, if 1 clears 2 and
  // adds 4, the calls are 1, 3, 4.
  for (;;) {
    std::vector<LogicMsgHandler>& list = bus.handleDict[msgName];
    const auto next = std::find_if(list.begin(), list.end(), [&](const LogicMsgHandler& handler) {
      return std::find(called.begin(), called.end(), handler.id) == called.end();
    });
    if (next == list.end()) return;
    const int id = next->id;
    called.push_back(id);
    if (Gone(*next)) {
      list.erase(next);
      continue;
    }
    // Copied because the callback may clear its own subscription, which would destroy the function
    // while it runs.
    const WithParams callBack = next->callBack;
    callBack(param);

    std::vector<LogicMsgHandler>& after = bus.handleDict[msgName];
    const auto self = std::find_if(after.begin(), after.end(), [id](const LogicMsgHandler& h) { return h.id == id; });
    if (self == after.end() || self->excuteTime < 0) continue;
    // Zero is tested first because decrementing it would give -1, which means no end. A count of 2
    // drops to 1 and stays, then to 0 and is erased; 0 and 1 both end after one call.
    const bool spent = self->excuteTime == 0 || --self->excuteTime == 0;
    if (spent) after.erase(self);
  }
}

void EventManager::ClearSingleLogicMsg(const IMsgRegister* receiver, NetApis::EventId msg) {
  Bus& bus = TheBus();
  const auto found = bus.handleDict.find(msg);
  // Uses find, since indexing would create an empty list and so silence the send's warning for a
  // message nobody registered.
  if (found == bus.handleDict.end()) {
    engine::LogError("{}  在事件系统中不存在", EventName(msg));
    return;
  }
  std::erase_if(found->second,
                [receiver](const LogicMsgHandler& handler) { return handler.receiver == receiver || Gone(handler); });
}

int EventManager::SubscriberCount(NetApis::EventId msg) {
  const Bus& bus = TheBus();
  const auto found = bus.handleDict.find(msg);
  if (found == bus.handleDict.end()) return 0;
  return static_cast<int>(std::count_if(found->second.begin(), found->second.end(),
                                        [](const LogicMsgHandler& handler) { return !Gone(handler); }));
}

}  // namespace VelFramework
