/*
 * Hands out hidden scene objects again before building new ones, with all queues held in the one
 * map behind ThePool. A request takes the head of its key's queue and builds a copy when none is
 * left; a returned object is filed under KeyOf of its current name. That name is the link back to
 * the queue, so renaming an object while it is in use sends it to another key.
 */
#include "core/pool/object_pool.h"

#include <algorithm>
#include <deque>
#include <map>

#include "engine/base/run_state.h"
#include "engine/base/text.h"
#include "engine/scene/scene.h"

namespace ObjectPool {
namespace {

constexpr std::string_view kCloneMark = "(Clone)";

struct Pool {
  std::map<std::string, std::deque<engine::Node>, std::less<>> poolDic;
};

Pool& ThePool() { return engine::RunState<Pool>(); }

/// The head of the key's queue, passing over objects that were destroyed while they waited; null when none waits.
engine::Node TakeHead(std::string_view key) {
  auto& pool = ThePool().poolDic;
  const auto found = pool.find(key);
  if (found == pool.end()) return {};
  std::deque<engine::Node>& queue = found->second;
  while (!queue.empty()) {
    engine::Node head = queue.front();
    // Popping before the test discards destroyed entries for good: with a destroyed, b and c alive
    // in the queue, b is returned and only c stays.
    queue.pop_front();
    if (head) return head;
  }
  return {};
}

engine::Node HandOut(const engine::Node& object, const engine::Node& parent) {
  object.SetActive(true);
  object.SetParentInPlace(parent);
  return object;
}

void Queue(const engine::Node& object) {
  if (!object) return;
  std::deque<engine::Node>& queue = ThePool().poolDic[KeyOf(object.Name())];
  // A second entry would hand one object to two takers.
  if (std::find(queue.begin(), queue.end(), object) != queue.end()) return;
  queue.push_back(object);
}

}  // namespace

std::string KeyOf(std::string_view name) { return engine::ReplaceAll(name, kCloneMark, ""); }

engine::Node GetFromPool(const engine::Template& prefab, const engine::Node& parent) {
  const std::string key = prefab.Name();
  engine::Node object = TakeHead(key);
  if (!object) {
    object = prefab.Spawn(parent);
    if (!object) return {};
    object.SetName(key + std::string(kCloneMark));
    object.SetActive(false);
  }
  return HandOut(object, parent);
}

void GetFromPool(const std::string& key, const engine::Node& parent, std::function<void(engine::Node)> callback) {
  if (const engine::Node waiting = TakeHead(key)) {
    HandOut(waiting, parent);
    if (callback) callback(waiting);
    return;
  }
  engine::InstantiateLater(engine::RunScope(), key, parent, [key, callback](engine::Node made) {
    if (!made) return;
    // The new copy joins the back of the queue and the callback gets the head, which is another
    // object if one was returned while the copy was being built.
    PushToPoll(made);
    const engine::Node object = TakeHead(key);
    if (!object) return;
    object.SetActive(true);
    if (callback) callback(object);
  });
}

void PushToPoll(const engine::Node& object) {
  Queue(object);
  if (object) object.SetActive(false);
}

void PushToPollRemoveParent(const engine::Node& object) {
  Queue(object);
  if (!object) return;
  object.SetParentInPlace(engine::SceneRoot());
  object.SetActive(false);
}

int WaitingCount(std::string_view key) {
  const auto& pool = ThePool().poolDic;
  const auto found = pool.find(key);
  if (found == pool.end()) return 0;
  // Destroyed entries are left out of the count but stay queued until TakeHead reaches them.
  return static_cast<int>(std::count_if(found->second.begin(), found->second.end(),
                                        [](const engine::Node& node) { return static_cast<bool>(node); }));
}

}  // namespace ObjectPool
