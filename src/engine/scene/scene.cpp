// The scene's root and the layouts under assets/ui, found by the base names of their files.
#include "engine/scene/scene.h"

#include <QGuiApplication>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <map>
#include <utility>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/art/raster.h"
#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/base/run_state.h"
#include "engine/json/json.h"
#include "engine/motion/clock.h"
#include "engine/motion/motion_steps.h"
#include "engine/platform/font_pages.h"
#include "engine/scene/component_hooks.h"
#include "engine/scene/node_data.h"
#include "engine/scene/stage.h"

namespace engine {
namespace {

// The engine's own module is no layout.
constexpr std::string_view kModuleFolder = "ui/engine/";

struct LayoutIndex {
  std::map<std::string, std::string, std::less<>> paths;
  std::map<std::string, QQmlComponent*, std::less<>> components;
  /// How many items of each component stand, so that one that builds nothing any more can be let go of.
  std::map<const QQmlComponent*, int> standing;
  /// The layouts compiled while noting, in their order.
  bool noting = false;
  std::vector<std::string> noted;
  /// Layouts being compiled ahead on the layouts' loading thread; a build of the same file waits for what is left.
  std::vector<QPointer<QQmlComponent>> ahead;
};

LayoutIndex& Index() {
  static LayoutIndex index;
  // A new host has a new engine, and the old one took its components with it.
  static QPointer<QQmlEngine> builtFor;
  if (builtFor != LayoutEngine() || !builtFor) {
    builtFor = LayoutEngine();
    index = {};
  }
  return index;
}

void Rescan(LayoutIndex& index) {
  index.paths.clear();
  for (const std::string& path : ListAssets("ui", ".qml")) {
    if (path.starts_with(kModuleFolder)) continue;
    const size_t slash = path.rfind('/');
    std::string key = path.substr(slash == std::string::npos ? 0 : slash + 1);
    key.resize(key.size() - 4);
    if (auto [at, added] = index.paths.emplace(key, path); !added) {
      LogError("two layouts are called {}: {} and {}", key, at->second, path);
    }
  }
}

/// The layout's file; the folder is read again for a key it does not know, since packs and tests add layouts.
const std::string* LayoutPath(std::string_view key) {
  LayoutIndex& index = Index();
  auto found = index.paths.find(key);
  if (found == index.paths.end()) {
    Rescan(index);
    found = index.paths.find(key);
  }
  return found == index.paths.end() ? nullptr : &found->second;
}

QQmlComponent* ComponentFor(std::string_view key) {
  LayoutIndex& index = Index();
  if (auto found = index.components.find(key); found != index.components.end()) return found->second;
  const std::string* path = LayoutPath(key);
  if (!path) return nullptr;
  // The file's own address lets it use the layouts beside it.
  const QUrl address = QUrl::fromLocalFile(QString::fromStdString(AssetPath(*path)));
  auto* component = new QQmlComponent(LayoutEngine(), LayoutEngine());
  if (AssetOverridden(*path)) {
    std::string text;
    try {
      text = ReadAsset(*path);
    } catch (const AssetError& error) {
      LogError("layout {}: {}", key, error.what());
      delete component;
      return nullptr;
    }
    component->setData(QByteArray::fromStdString(text), address);
  } else {
    // Loaded from its file, a layout's compiled form is kept on disk for the next start, which then need not
    // compile its bindings again.
    component->loadUrl(address, QQmlComponent::PreferSynchronous);
    if (index.noting) index.noted.emplace_back(key);
  }
  index.components.emplace(std::string(key), component);
  return component;
}

/// A layout that failed to build is not kept: the next opening reads its file again and reports afresh.
void ForgetComponent(std::string_view key) {
  LayoutIndex& index = Index();
  const auto found = index.components.find(key);
  if (found == index.components.end()) return;
  index.standing.erase(found->second);
  found->second->deleteLater();
  index.components.erase(found);
}

/// Lets go of the components of which no item stands (those of unloaded windows, above all): a compiled layout holds
/// its bindings' code and its types, which the next opening compiles again from the file.
void ForgetIdleComponents() {
  LayoutIndex& index = Index();
  std::erase_if(index.components, [&](const auto& entry) {
    QQmlComponent* component = entry.second;
    if (const auto standing = index.standing.find(component); standing != index.standing.end()) {
      if (standing->second > 0) return false;
      index.standing.erase(standing);
    }
    delete component;
    return true;
  });
}

QQuickItem* Nursery() {
  static QPointer<QQuickItem> nursery;
  if (!nursery) {
    nursery = new QQuickItem();
    nursery->setParent(LayoutEngine());
  }
  return nursery;
}

struct Later {
  Scope owner;
  std::string key;
  Node parent;
  std::function<void(Node)> done;
  int64_t frame;
  bool hidden;
};

struct LaterQueue {
  std::vector<Later> waiting;

  LaterQueue() {
    On(Phase::kDeliver).Add(RunScope(), [this] {
      std::vector<Later> due;
      std::erase_if(waiting, [&](Later& later) {
        if (later.frame >= FrameCount()) return false;
        due.push_back(std::move(later));
        return true;
      });
      for (Later& later : due) {
        if (!later.owner.Alive()) continue;
        const Node made = later.parent ? Instantiate(later.key, later.parent, later.hidden) : Node();
        if (later.done) Guarded("InstantiateLater", [&] { later.done(made); });
      }
    });
  }
};

}  // namespace

QQuickItem* Build(QQmlComponent& component, QQmlContext* context, QQuickItem* container, std::string_view what,
                  bool hidden) {
  if (component.isError()) {
    LogError("{} cannot be built: {}", what, component.errorString().trimmed().toStdString());
    return nullptr;
  }
  // It grows up in a shown item of its parent's size, where Qt tells its own flags truly, and then moves in.
  QQuickItem* nursery = Nursery();
  nursery->setSize(container->size());
  QObject* object = component.beginCreate(context);
  auto* item = qobject_cast<QQuickItem*>(object);
  if (!item) {
    if (object) component.completeCreate();
    delete object;
    LogError("{} cannot be built{}", what,
             component.isError() ? ": " + component.errorString().trimmed().toStdString() : ": its root is no item");
    return nullptr;
  }
  item->setParentItem(nursery);
  component.completeCreate();
  RecordOwnFlags(item);
  DataFor(item)->built = true;
  // The skeletons' records are made while Qt still tells their own flags.
  std::vector<Node> skeletons;
  WalkLogical(item, [&](QQuickItem* each) {
    if (KindOf(each) == NodeKind::kSkeleton) skeletons.push_back(NodeOf(each));
    return true;
  });
  if (hidden) {
    // Hidden before it enters, it draws none of its pictures and builds none of its outlines until it shows, and
    // then only those of what is still shown.
    item->setVisible(false);
    DataFor(item)->active = false;
  }
  // Qt tells the moved items the window before it tells them that the container hides them, and a picture that
  // learns of its window while it still reads as shown is drawn then: under a hidden container the layout moves in
  // hidden, and takes its own flag back once there.
  const bool hideWhileMoving = item->isVisible() && !container->isVisible();
  {
    ComponentHooks::Batch quiet;
    if (hideWhileMoving) item->setVisible(false);
    item->setParent(container);
    item->setParentItem(container);
    if (hideWhileMoving) item->setVisible(true);
  }
  for (const Node& skeleton : skeletons) detail::SkeletonBuilt(skeleton);
  return item;
}

Node SceneRoot() {
  QQuickItem* stage = StageItem();
  if (!stage) {
    LogError("there is no scene without a host");
    return {};
  }
  return NodeOf(stage);
}

bool HasLayout(std::string_view key) { return LayoutEngine() && LayoutPath(key); }

Node Instantiate(std::string_view key, const Node& parent, bool hidden) {
  QQuickItem* target = ItemOf(parent);
  if (!target) return {};
  if (!LayoutEngine()) {
    LogError("layout {} needs a host", key);
    return {};
  }
  QQmlComponent* component = ComponentFor(key);
  if (!component) {
    if (!LayoutPath(key)) LogError("there is no layout {}", key);
    return {};
  }
  QQuickItem* item =
      Build(*component, LayoutEngine()->rootContext(), ContainerOf(target), fmt::format("layout {}", key), hidden);
  if (!item) {
    ForgetComponent(key);
    return {};
  }
  ++Index().standing[component];
  QObject::connect(item, &QObject::destroyed, component, [component] {
    LayoutIndex& index = Index();
    if (const auto standing = index.standing.find(component); standing != index.standing.end()) --standing->second;
  });
  item->setObjectName(QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size())));
  const auto data = DataFor(item);
  data->layoutRoot = true;
  return Node(data);
}

void InstantiateLater(Scope owner, std::string key, Node parent, std::function<void(Node)> done, bool hidden) {
  RunState<LaterQueue>().waiting.push_back(
      {std::move(owner), std::move(key), std::move(parent), std::move(done), FrameCount(), hidden});
}

void BeginNotingLayouts() {
  LayoutIndex& index = Index();
  index.noting = true;
  index.noted.clear();
}

std::string EndNotingLayouts() {
  LayoutIndex& index = Index();
  if (!std::exchange(index.noting, false)) return "";
  Json list = Json::Array();
  for (const std::string& key : index.noted) list.Push(Json(key));
  index.noted.clear();
  return list.Dump();
}

void LoadLayoutsAhead(std::string_view noted) {
  if (!LayoutEngine()) return;
  const Json keys = Json::TryParse(noted);
  if (!keys.IsArray()) return;
  LayoutIndex& index = Index();
  for (const Json& key : keys.Items()) {
    if (!key.IsString() || index.components.contains(key.String())) continue;
    const std::string* path = LayoutPath(key.String());
    if (!path || AssetOverridden(*path)) continue;
    auto* component = new QQmlComponent(LayoutEngine(), LayoutEngine());
    component->loadUrl(QUrl::fromLocalFile(QString::fromStdString(AssetPath(*path))), QQmlComponent::Asynchronous);
    index.ahead.emplace_back(component);
  }
}

void ForgetLayoutsAhead() {
  LayoutIndex& index = Index();
  for (const QPointer<QQmlComponent>& component : index.ahead) {
    if (component) component->deleteLater();
  }
  index.ahead.clear();
}

namespace {
bool freedMemoryDue = false;
}  // namespace

void ReturnFreedMemory() { freedMemoryDue = true; }

void ReturnDueFreedMemory() {
  if (!std::exchange(freedMemoryDue, false)) return;
  // The script engine frees the wrappers of destroyed items only when it collects, and the C library keeps freed
  // pages for the next allocation unless asked to give them back.
  if (QQmlEngine* engine = LayoutEngine()) {
    engine->collectGarbage();
    ForgetIdleComponents();
    engine->trimComponentCache();
    // The types let go of take their descriptions with them, and the next compiled may be given the same address.
    ForgetKnownKinds();
  }
  // The windows keep the pictures that no item shows any more for a while, in case one asks again; they let go of
  // them here, so that the pictures' own cache finds them idle and keeps only its allowance.
  for (QWindow* window : QGuiApplication::allWindows()) {
    if (auto* quick = qobject_cast<QQuickWindow*>(window)) quick->releaseResources();
  }
  TrimIdlePictures();
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
  ReleaseFontPages();
}

}  // namespace engine
