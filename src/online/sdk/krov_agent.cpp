#include "online/sdk/krov_agent.h"

#include <memory>
#include <mutex>

#include "engine/base/log.h"
#include "engine/base/run_state.h"
#include "engine/motion/clock.h"
#include "engine/platform/channel_sdk.h"
#include "engine/platform/system.h"

namespace KROVAgent {
namespace {

/// The one answer that waits for the game's thread. Shared with the SDK's thread, which may still answer after the
/// run has ended; it then finds the slot of the old run, which nobody reads.
struct Slot {
  std::mutex mutex;
  std::function<void()> answer;

  void Put(std::function<void()> next) {
    const std::lock_guard lock(mutex);
    answer = std::move(next);
  }
  /// Reads and empties the slot in one step, so that an answer stored meanwhile is never lost.
  std::function<void()> Take() {
    const std::lock_guard lock(mutex);
    return std::exchange(answer, nullptr);
  }
};

struct Bridge : engine::Owner {
  std::shared_ptr<Slot> slot = std::make_shared<Slot>();
  engine::SdkRole lastRoleInfo;
  bool listening = false;
};

Bridge& TheBridge() {
  Bridge& bridge = engine::RunState<Bridge>();
  if (!bridge.listening) {
    bridge.listening = true;
    engine::On(engine::Phase::kDeliver).Add(&bridge, [] {
      if (std::function<void()> answer = TheBridge().slot->Take()) engine::Guarded("a channel SDK answer", answer);
    });
  }
  return bridge;
}

/// What the SDK's listener does on its own thread: it only stores the answer.
std::weak_ptr<Slot> SlotForSdk() { return TheBridge().slot; }

void HandOver(const std::weak_ptr<Slot>& slot, std::function<void()> answer) {
  if (const std::shared_ptr<Slot> open = slot.lock()) open->Put(std::move(answer));
}

engine::SdkRole ToRole(const RoleInfo& info) {
  const auto value = [&info](std::string_view key) {
    for (const auto& [name, text] : info) {
      if (name == key) return text;
    }
    return std::string();
  };
  return {.roleId = value("id"),
          .roleName = value("name"),
          .serverId = value("server"),
          .serverName = value("server"),
          .roleLevel = value("level"),
          .vipLevel = value("vip")};
}

}  // namespace

void Login(Answer answer) {
  const std::weak_ptr<Slot> slot = SlotForSdk();
  engine::GetChannelSdk().Login([slot, answer](int code, const std::string& json) {
    Log("set login mainThreadCallback");
    HandOver(slot, [answer, code, json] {
      Log("call login mainThreadCallback");
      // The answer's text carries the platform's token, so only the outcome is written down.
      Log(code == 0 ? "True" : "False");
      if (answer) answer(code == 0, json);
    });
  });
}

void Pay(const Json& order, Answer answer) {
  const engine::SdkOrder entity{.goodsId = order["product_id"].String(),
                                .goodsName = order["product_name"].String(),
                                .count = order["count"].Int(),
                                .amount = static_cast<double>(order["price"].Int()),
                                .cpOrderId = order["prefixed_order_id"].String()};
  const std::weak_ptr<Slot> slot = SlotForSdk();
  engine::GetChannelSdk().Pay(entity, TheBridge().lastRoleInfo, [slot, answer](int code) {
    HandOver(slot, [answer, code] {
      if (answer) answer(code == 0, std::to_string(code));
    });
  });
}

void SetLogoutCallback(Answer answer) {
  const std::weak_ptr<Slot> slot = SlotForSdk();
  engine::GetChannelSdk().SetLogoutListener([slot, answer](int code, const std::string& message) {
    HandOver(slot, [answer, code, message] {
      if (answer) answer(code == 0, message);
    });
  });
}

void Logout() {
  Log("restart");
  engine::RequestRestart();
}

void SetRoleInfo(const RoleInfo& roleInfo, const std::string& key) {
  TheBridge().lastRoleInfo = ToRole(roleInfo);
  if (key != "pay") engine::GetChannelSdk().SetGameRoleInfo(TheBridge().lastRoleInfo, key);
}

void AgreePrivacy(std::function<void(bool success)> answer) {
  const std::weak_ptr<Slot> slot = SlotForSdk();
  engine::GetChannelSdk().AgreePrivacy([slot, answer](int code) {
    HandOver(slot, [answer, code] {
      if (answer) answer(code == 0);
    });
  });
}

bool IsRealName() { return engine::GetChannelSdk().GetRealNameResult(); }

void PlayVideo() { engine::GetChannelSdk().PlayVideo(); }

std::string GetPackageName() { return engine::GetChannelSdk().GetPackageName(); }

void Log(const std::string& text) { engine::LogInfo("[KROV] {}", text); }

}  // namespace KROVAgent
