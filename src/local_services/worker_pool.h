// The HTTP server's workers: a thread for each connection being served, up to a bound, so that connections that are
// slow to send their request each hold a worker of their own while a normal request finds another. Threads beyond a
// few end after they have been idle for a while. Private to local_services.
#pragma once

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

namespace local_services {

class WorkerPool final : public httplib::TaskQueue {
 public:
  /// At most `most` threads; `kept` of them stay when idle, the others end after `idleEnd`.
  WorkerPool(size_t most, size_t kept, std::chrono::milliseconds idleEnd);
  ~WorkerPool() override;
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  /// Runs `job` on an idle thread, on a new one while there are fewer than `most`, else as soon as one is free.
  void enqueue(std::function<void()> job) override;
  /// Runs what is queued, then ends every thread and waits for them.
  void shutdown() override;

 private:
  void Work();

  const size_t most;
  const size_t kept;
  const std::chrono::milliseconds idleEnd;
  std::mutex mutex;
  std::condition_variable wake;
  std::condition_variable ended;
  std::deque<std::function<void()>> jobs;
  size_t threads = 0;
  size_t idle = 0;
  bool stopping = false;
};

}  // namespace local_services
