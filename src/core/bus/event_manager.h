// The message bus between the pages of the live events, the card season and the profile: a page registers a callback
// for a message when it opens and clears it when it closes; controllers and sub-windows send the message with
// positional arguments, delivered at once, in registration order.
//
//   class KitePage final : public ui::BaseWindow, public VelFramework::IMsgRegister {
//     void OnChangeMask(const VelFramework::EventManager::Params& param);
//   };
//   VelFramework::EventManager::RegisterLogicMsg(this, NetApis::EventId::All_ChangeMask, &KitePage::OnChangeMask);
//   VelFramework::EventManager::SendLogicMsg(this, NetApis::EventId::All_ChangeMask);
#pragma once

#include <any>
#include <functional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "core/shared/net_apis.h"
#include "engine/base/scope.h"

namespace VelFramework {

/// A receiver of messages. One that is also an `engine::Owner` (a component, a window) counts as gone as soon as its
/// scope ends; any other as soon as it is destroyed. Subscriptions of a receiver that is gone are dropped unheard.
class IMsgRegister {
 public:
  IMsgRegister() = default;
  IMsgRegister(const IMsgRegister&) {}
  IMsgRegister& operator=(const IMsgRegister&) { return *this; }
  virtual ~IMsgRegister() = default;

 private:
  friend class EventManager;
  engine::Owner msgLife;
};

/// A sender; the bus does not use it.
class IMsgSender {
 public:
  virtual ~IMsgSender() = default;
};

class EventManager {
 public:
  /// The message's positional arguments.
  using Params = std::vector<std::any>;
  using WithParams = std::function<void(const Params& param)>;

  /// `excuteTime` is the number of calls left: negative for no end, and 0 counts as one call. The same receiver
  /// with the same method is registered once; a second registration is logged and ignored.
  template <class T>
  static void RegisterLogicMsg(T* receiver, NetApis::EventId msgName, void (T::*callBack)(const Params& param),
                               int excuteTime = -1) {
    static_assert(std::is_base_of_v<IMsgRegister, T>);
    std::string method = typeid(T).name();
    method.append(reinterpret_cast<const char*>(&callBack), sizeof callBack);
    WithParams call;
    if (receiver && callBack) call = [receiver, callBack](const Params& param) { (receiver->*callBack)(param); };
    Register(receiver, msgName, std::move(call), std::move(method), excuteTime);
  }
  static void SendLogicMsg(const IMsgSender* sender, NetApis::EventId msgName, const Params& param = {});
  /// Removes every subscription of that receiver to that message.
  static void ClearSingleLogicMsg(const IMsgRegister* receiver, NetApis::EventId msg);

  /// For tests: the subscriptions to a message.
  static int SubscriberCount(NetApis::EventId msg);

 private:
  static void Register(const IMsgRegister* receiver, NetApis::EventId msgName, WithParams callBack, std::string method,
                       int excuteTime);
};

/// The member's name ("Fish_ChangeMask"), or the number for a value that names none.
std::string EventName(NetApis::EventId id);

}  // namespace VelFramework
