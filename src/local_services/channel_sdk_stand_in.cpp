// One worker thread carries out the calls in order and calls the listeners from there; a sheet for the player is
// shown on the game's thread at a frame's delivery step. On the stepped clock the frame's settle step waits until the
// worker is idle, so that an answer or a sheet reaches the game on the same frame in every run.
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/scope.h"
#include "engine/base/text.h"
#include "engine/motion/clock.h"
#include "engine/storage/private_files.h"
#include "local_services/platform_client.h"
#include "local_services/sdk_stand_ins.h"

namespace local_services {
namespace {

constexpr int kSettleLimitMs = 10000;

class ChannelSdkStandIn final : public engine::ChannelSdk {
 public:
  ChannelSdkStandIn(std::string backend, std::string guestSecret, Sheets sheets)
      : backend(std::move(backend)),
        guestSecret(std::move(guestSecret)),
        sheets(std::move(sheets)),
        worker([this] { Work(); }) {}

  ~ChannelSdkStandIn() override {
    {
      const std::lock_guard lock(mutex);
      stopping = true;
    }
    wake.notify_all();
    worker.join();
  }

  void Login(TextListener listener) override {
    Post([this, listener] {
      // The platform gives the guest account only to the one who shows its secret, which the player's user alone can
      // read; the file is read afresh, as a real SDK reads its own stored login.
      const std::optional<std::string> secret = guestSecret.empty() ? std::nullopt : engine::ReadFileText(guestSecret);
      if (!secret) {
        engine::LogWarning("channel SDK stand-in: the platform's guest secret cannot be read");
        return listener(kSdkUnreachable, "模拟平台无法连接");
      }
      const engine::Json guest = AskPlatform(backend, "/platform/guest",
                                             engine::Json::Object({{"secret", std::string(engine::Trim(*secret))}}));
      if (!guest["token"].IsString()) return listener(kSdkUnreachable, "模拟平台无法连接");
      {
        const std::lock_guard lock(mutex);
        account = guest.Clone();
      }
      listener(0, engine::Json::Object({{"token", guest["token"]}, {"userId", guest["userId"]}}).Dump());
    });
  }

  void Pay(const engine::SdkOrder& order, const engine::SdkRole&, CodeListener listener) override {
    Post([this, order, listener] {
      const engine::Json body = PayBody(order);
      const engine::Json answer = AskPlatform(backend, "/platform/pay", body);
      const std::string said = answer["answer"].String();
      if (said == "accept") return listener(0);
      if (said == "cancel") return listener(kSdkCancelled);
      if (said != "ask" || !sheets.pay) return listener(kSdkUnreachable);
      // The player decides on the game's thread; the answer goes back through the worker.
      OnGameThread([this, order, body, listener] {
        sheets.pay(order, [this, body, listener](bool confirmed) {
          Post([this, body, confirmed, listener] {
            engine::Json decision = body.Clone();
            decision.Set("confirm", confirmed);
            const engine::Json answer = AskPlatform(backend, "/platform/pay/confirm", decision);
            listener(answer["answer"].String() == "accept" ? 0 : confirmed ? kSdkUnreachable : kSdkCancelled);
          });
        });
      });
    });
  }

  void SetLogoutListener(TextListener listener) override {
    const std::lock_guard lock(mutex);
    logout = std::move(listener);
  }

  void SetGameRoleInfo(const engine::SdkRole& role, const std::string& key) override {
    engine::LogInfo("channel SDK stand-in: role {} at level {} ({})", role.roleId, role.roleLevel, key);
  }

  void AgreePrivacy(CodeListener listener) override {
    Post([listener] { listener(0); });
  }

  bool GetRealNameResult() override { return true; }
  void PlayVideo() override {}
  std::string GetPackageName() override { return "com.shellbay.game"; }

 private:
  engine::Json PayBody(const engine::SdkOrder& order) {
    const std::lock_guard lock(mutex);
    return engine::Json::Object(
        {{"userId", account["userId"].String()}, {"token", account["token"].String()}, {"orderId", order.cpOrderId}});
  }

  void Post(std::function<void()> work) {
    JoinSettle();
    {
      const std::lock_guard lock(mutex);
      queue.push_back(std::move(work));
    }
    wake.notify_all();
  }

  /// Runs `work` on the game's thread at the next frame's delivery step.
  void OnGameThread(std::function<void()> work) {
    const std::lock_guard lock(mutex);
    forGame.push_back(std::move(work));
  }

  void Deliver() {
    std::vector<std::function<void()>> now;
    {
      const std::lock_guard lock(mutex);
      now.swap(forGame);
    }
    for (const auto& work : now) engine::Guarded("channel SDK stand-in", work);
  }

  void Work() {
    std::unique_lock lock(mutex);
    for (;;) {
      wake.wait(lock, [this] { return stopping || !queue.empty(); });
      if (stopping) return;
      std::function<void()> work = std::move(queue.front());
      queue.pop_front();
      busy = true;
      lock.unlock();
      engine::Guarded("channel SDK stand-in", work);
      lock.lock();
      busy = false;
      idle.notify_all();
    }
  }

  /// Joins the current run's delivery and settle steps once.
  void JoinSettle() {
    if (runScope.Alive()) return;
    runScope = engine::RunScope();
    {
      const std::lock_guard lock(mutex);
      forGame.clear();  // Sheets of an ended run have nowhere to show.
    }
    // Subscribed for this object's life, within the run's; each run's steps are new.
    engine::On(engine::Phase::kDeliver).Add(&owner, [this] { Deliver(); });
    engine::On(engine::Phase::kSettle).Add(&owner, [this] {
      std::unique_lock lock(mutex);
      idle.wait_for(lock, std::chrono::milliseconds(kSettleLimitMs), [this] { return !busy && queue.empty(); });
    });
  }

  std::string backend;
  std::string guestSecret;
  Sheets sheets;
  std::mutex mutex;
  std::condition_variable wake;
  std::condition_variable idle;
  std::deque<std::function<void()>> queue;
  std::vector<std::function<void()>> forGame;
  bool busy = false;
  bool stopping = false;
  engine::Json account = engine::Json::Object();
  TextListener logout;
  engine::Scope runScope;
  engine::Owner owner;
  std::thread worker;
};

}  // namespace

std::shared_ptr<engine::ChannelSdk> MakeChannelSdkStandIn(std::string backend, std::string guestSecret, Sheets sheets) {
  return std::make_shared<ChannelSdkStandIn>(std::move(backend), std::move(guestSecret), std::move(sheets));
}

}  // namespace local_services
