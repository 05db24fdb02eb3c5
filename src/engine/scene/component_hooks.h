// Calls the components' hooks at the right moments. Internal to the engine.
#pragma once

#include <QQuickItem>
#include <memory>

#include "engine/scene/component.h"
#include "engine/scene/node_data.h"

namespace engine {

class ComponentHooks {
 public:
  static void Attach(const std::shared_ptr<NodeData>& data, std::unique_ptr<Component> component);

  /// Calls the shown and hidden hooks of the components at and below `item` whose state has changed, parents first.
  static void Sweep(QQuickItem* item);
  /// While held, Qt's own visibility signals leave the hooks to a `Sweep` that follows.
  class Batch {
   public:
    Batch();
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
  };

  /// Ends the components' scopes at once and keeps them until the end of the frame.
  static void Bury(NodeData& data);
  static void FlushGraveyard();

 private:
  static void Dispatch(Component& component, bool shown);
  static void Follow(QQuickItem* item);
  static void Frame();
  static void Tick();
  friend struct ComponentRun;
};

}  // namespace engine
