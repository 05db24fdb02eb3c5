#include "local_services/worker_pool.h"

#include <thread>

#include "engine/base/log.h"

namespace local_services {

WorkerPool::WorkerPool(size_t most, size_t kept, std::chrono::milliseconds idleEnd)
    : most(std::max<size_t>(most, 1)), kept(kept), idleEnd(idleEnd) {}

WorkerPool::~WorkerPool() { shutdown(); }

void WorkerPool::enqueue(std::function<void()> job) {
  {
    const std::lock_guard lock(mutex);
    jobs.push_back(std::move(job));
    // Every queued job that no idle thread is about to take gets a thread of its own, within the bound.
    if (idle < jobs.size() && threads < most) {
      ++threads;
      try {
        std::thread([this] { Work(); }).detach();
      } catch (const std::system_error& error) {
        --threads;
        engine::LogWarning("backend: no new worker: {}", error.what());
      }
    }
  }
  wake.notify_one();
}

void WorkerPool::shutdown() {
  std::unique_lock lock(mutex);
  stopping = true;
  wake.notify_all();
  ended.wait(lock, [this] { return threads == 0; });
}

void WorkerPool::Work() {
  std::unique_lock lock(mutex);
  for (;;) {
    ++idle;
    const bool woken = wake.wait_for(lock, idleEnd, [this] { return stopping || !jobs.empty(); });
    --idle;
    if (jobs.empty()) {
      if (stopping || (!woken && threads > kept)) break;
      continue;
    }
    std::function<void()> job = std::move(jobs.front());
    jobs.pop_front();
    lock.unlock();
    job();
    lock.lock();
  }
  // The last thing this thread touches: `shutdown` may return, and the pool go, once the lock is given back.
  --threads;
  ended.notify_all();
}

}  // namespace local_services
