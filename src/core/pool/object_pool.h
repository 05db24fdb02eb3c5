// Scene objects kept for reuse, so that tips, fly-ins, effects and list rows are not built again and again: for every
// key a first-in, first-out queue of hidden objects. A copy of a template is named after it with "(Clone)" behind and
// returns under the template's name; an asset's copy is named after its key. Keys are global, so every pooled template
// needs a name of its own.
//
//   engine::Node tip = ObjectPool::GetFromPool(slotTip, tipPanel);
//   ...
//   ObjectPool::PushToPoll(tip);
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/widgets.h"

namespace ObjectPool {

/// An object of the template's key, shown and moved under `parent` where it stands on the screen; a copy is made
/// when none waits. Whatever its last user left (place, scale, texts) stays, so the taker sets what it needs.
engine::Node GetFromPool(const engine::Template& prefab, const engine::Node& parent);
/// The same for the layout `key`: `callback` runs at once when one waits, or when a new copy has been built on a
/// later frame. A copy that cannot be built is dropped without a call, and the next request tries again.
void GetFromPool(const std::string& key, const engine::Node& parent, std::function<void(engine::Node)> callback);

/// Hides the object and queues it under its name without "(Clone)"; it stays under its parent. An object that
/// already waits in its queue is not queued twice.
void PushToPoll(const engine::Node& object);
/// The same, and the object moves to the scene's root.
void PushToPollRemoveParent(const engine::Node& object);

/// The pool's key of an object's name.
std::string KeyOf(std::string_view name);
/// For tests: the objects that wait under a key, destroyed ones not counted.
int WaitingCount(std::string_view key);

}  // namespace ObjectPool
