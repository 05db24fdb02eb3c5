// Stands in for the object pool until it is built: every copy is new, and a returned one is only hidden.
#include "core/shared/object_pool.h"

namespace ObjectPool {

engine::Node GetFromPool(const engine::Template& part, const engine::Node& parent) { return part.Spawn(parent); }

void PushToPoll(const engine::Node& item) {
  if (item) item.SetActive(false);
}

}  // namespace ObjectPool
