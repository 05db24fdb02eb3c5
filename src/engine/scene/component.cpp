// The components' hooks: start, shown and hidden as they happen, and the frame and the second while shown.
#include "engine/scene/component.h"

#include <QQuickWindow>

#include "engine/base/log.h"
#include "engine/base/run_state.h"
#include "engine/motion/clock.h"
#include "engine/scene/component_hooks.h"

namespace engine {

struct ComponentRun {
  struct Entry {
    std::weak_ptr<NodeData> node;
    /// Read only while `node` has not expired: the frame's loops look at every entry, and asking the weak pointer
    /// whether it expired costs no locking.
    NodeData* record;
    Component* component;
    bool Gone() const { return node.expired() || record->dying; }
  };
  /// Every live component, in the order they were added: the order of their frames and ticks.
  std::vector<Entry> entries;
  /// Those of them that may still take frames, in the same order: one that declined a frame never takes another.
  std::vector<Entry> framed;
  /// Components of destroyed nodes, kept until the frame ends in case one of them is still running.
  std::vector<std::unique_ptr<Component>> graveyard;

  ComponentRun() {
    On(Phase::kUpdate).Add(RunScope(), [] { ComponentHooks::Frame(); });
    On(Phase::kTick).Add(RunScope(), [] { ComponentHooks::Tick(); });
  }
};

namespace {

ComponentRun& Run() { return RunState<ComponentRun>(); }

int batchDepth = 0;

bool ShownNow(const QQuickItem* item) { return item && item->window() && item->isVisible(); }

}  // namespace

ComponentHooks::Batch::Batch() { ++batchDepth; }
ComponentHooks::Batch::~Batch() { --batchDepth; }

void ComponentHooks::Attach(const std::shared_ptr<NodeData>& data, std::unique_ptr<Component> component) {
  Component& added = *component;
  if (!data) {
    added.EndScope();
    Run().graveyard.push_back(std::move(component));
    return;
  }
  data->components.push_back(std::move(component));
  ComponentRun& run = Run();
  run.entries.push_back({data, data.get(), &added});
  run.framed.push_back(run.entries.back());
  if (data->hookConnections.empty()) Follow(data->item);
  if (ShownNow(data->item)) Dispatch(added, true);
}

void ComponentHooks::Dispatch(Component& component, bool shown) {
  if (shown == component.shown) return;
  if (!shown) {
    component.shown = false;
    Guarded("OnHidden", [&] { component.OnHidden(); });
    return;
  }
  if (!component.started) {
    component.started = true;
    Guarded("OnStart", [&] { component.OnStart(); });
    // The start may have hidden the node again.
    if (!ShownNow(ItemOrNull(component.Root()))) return;
  }
  component.shown = true;
  Guarded("OnShown", [&] { component.OnShown(); });
}

void ComponentHooks::Sweep(QQuickItem* item) {
  if (!item || batchDepth > 0) return;
  std::vector<std::shared_ptr<NodeData>> touched;
  WalkLogical(item, [&](QQuickItem* each) {
    if (auto data = ExistingData(each); data && !data->components.empty()) touched.push_back(std::move(data));
    return true;
  });
  for (const auto& data : touched) {
    // A hook may change what the next ones see, so each is asked afresh.
    for (size_t i = 0; i < data->components.size() && !data->dying; ++i) {
      Dispatch(*data->components[i], ShownNow(data->item));
    }
  }
}

void ComponentHooks::Bury(NodeData& data) {
  ComponentRun& run = Run();
  for (auto& component : data.components) {
    Guarded("a component's end", [&] { component->OnDestroy(); });
    component->EndScope();
    run.graveyard.push_back(std::move(component));
  }
  data.components.clear();
}

void ComponentHooks::FlushGraveyard() {
  ComponentRun& run = Run();
  while (!run.graveyard.empty()) std::exchange(run.graveyard, {}).clear();
  std::erase_if(run.entries, [](const ComponentRun::Entry& entry) { return entry.Gone(); });
  std::erase_if(run.framed,
                [](const ComponentRun::Entry& entry) { return entry.Gone() || !entry.component->wantsFrames; });
}

void ComponentHooks::Frame() {
  ComponentRun& run = Run();
  for (size_t i = 0; i < run.framed.size(); ++i) {
    if (run.framed[i].Gone()) continue;
    Component* component = run.framed[i].component;
    if (!component->wantsFrames || !component->shown) continue;
    // The record lives through its component's frame, whatever the frame destroys.
    const auto node = run.framed[i].node.lock();
    Guarded("OnFrame", [&] { component->OnFrame(); });
  }
}

void ComponentHooks::Tick() {
  ComponentRun& run = Run();
  for (size_t i = 0; i < run.entries.size(); ++i) {
    if (run.entries[i].Gone()) continue;
    Component* component = run.entries[i].component;
    if (!component->shown) continue;
    const auto node = run.entries[i].node.lock();
    Guarded("OnTick", [&] { component->OnTick(); });
  }
}

// Qt tells each item whose visibility or window changes; outside a batch that is the moment for its hooks.
void ComponentHooks::Follow(QQuickItem* item) {
  const auto data = ExistingData(item);
  if (!data) return;
  const auto changed = [item] {
    if (batchDepth > 0) return;
    const auto record = ExistingData(item);
    for (size_t i = 0; record && !record->dying && i < record->components.size(); ++i) {
      Dispatch(*record->components[i], ShownNow(item));
    }
  };
  data->hookConnections.push_back(QObject::connect(item, &QQuickItem::visibleChanged, changed));
  data->hookConnections.push_back(QObject::connect(item, &QQuickItem::windowChanged, changed));
}

}  // namespace engine
