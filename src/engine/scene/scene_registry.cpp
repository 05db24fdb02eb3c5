// The records behind node handles, the tree as the game sees it, and the end of nodes.
#include <QHash>
#include <QQmlListReference>
#include <algorithm>
#include <unordered_map>

#include "engine/base/log.h"
#include "engine/base/run_state.h"
#include "engine/scene/component_hooks.h"
#include "engine/scene/node_data.h"
#include "engine/scene/stage.h"

namespace engine {
namespace {

struct Registry {
  QHash<const QQuickItem*, std::shared_ptr<NodeData>> records;
  /// Items destroyed during the frame, deleted at its end.
  std::vector<QPointer<QQuickItem>> doomed;
};

Registry& Records() { return RunState<Registry>(); }

struct StageState {
  QPointer<QQuickItem> stage;
  QPointer<QQmlEngine> engine;
  double devicePixelsPerUnit = 1;
};

StageState& Stage() {
  static StageState state;
  return state;
}

// The engine's module types carry a class name made from their file and a property that no Qt type has, so a kit
// part built on one of them is recognised as well.
struct KindRule {
  const char* prefix;
  const char* signature;
  NodeKind kind;
};

constexpr KindRule kKindRules[] = {
    {"Picture_QMLTYPE_", "designSize", NodeKind::kPicture},
    {"Label_QMLTYPE_", "richText", NodeKind::kLabel},
    {"PlainLabel_QMLTYPE_", "", NodeKind::kLabel},
    {"TapArea_QMLTYPE_", "checkable", NodeKind::kTapArea},
    {"Template_QMLTYPE_", "part", NodeKind::kTemplate},
    {"ScrollList_QMLTYPE_", "horizontal", NodeKind::kScrollList},
    {"Skeleton_QMLTYPE_", "skeleton", NodeKind::kSkeleton},
    {"TouchBlocker_QMLTYPE_", "color", NodeKind::kTouchBlocker},
    {"WorldLayer_QMLTYPE_", "", NodeKind::kWorldLayer},
    {"InputBox_QMLTYPE_", "placeholder", NodeKind::kInputBox},
    {"ProgressBar_QMLTYPE_", "value", NodeKind::kProgressBar},
};

// The types of an engine go with it, and a later one may take the same address.
std::unordered_map<const QMetaObject*, NodeKind>& KnownKinds() {
  static std::unordered_map<const QMetaObject*, NodeKind> known;
  return known;
}

NodeKind KindOfMeta(const QMetaObject* meta) {
  auto& known = KnownKinds();
  if (auto found = known.find(meta); found != known.end()) return found->second;
  NodeKind kind = NodeKind::kPlain;
  for (const QMetaObject* step = meta; step && kind == NodeKind::kPlain; step = step->superClass()) {
    const QByteArray name = step->className();
    for (const KindRule& rule : kKindRules) {
      if (name.startsWith(rule.prefix) && (!*rule.signature || step->indexOfProperty(rule.signature) >= 0)) {
        kind = rule.kind;
        break;
      }
    }
    if (kind != NodeKind::kPlain) break;
    if (name == "QQuickRepeater") kind = NodeKind::kRepeater;
    // The picture that Qt makes beside an item whose `layer` is on, and drops when it goes off: Qt's own, never the
    // game's, so that a layer turned on and off as its button shows and hides leaves no node behind.
    if (name == "QQuickShaderEffectSource") kind = NodeKind::kPart;
    if (name == "QQuickFlickable") kind = NodeKind::kFlickable;
  }
  known.emplace(meta, kind);
  return kind;
}

constexpr const char* kPartName = "engine.part";
// A destroyed item that its layout declared: hidden and out of every walk until the layout goes.
constexpr const char* kGoneName = "engine.gone";
constexpr const char* kLiftName = "engine.lift";

bool IsScrolling(NodeKind kind) { return kind == NodeKind::kFlickable || kind == NodeKind::kScrollList; }

QQuickItem* FlickableContent(QQuickItem* flickable) { return flickable->property("contentItem").value<QQuickItem*>(); }

/// The lifted item whose place `placeholder` keeps.
QQuickItem* LiftedBy(QQuickItem* placeholder) { return placeholder->property("engineLifted").value<QQuickItem*>(); }

void ChildrenInto(QQuickItem* item, bool withTemplates, std::vector<QQuickItem*>& out) {
  QQuickItem* box = IsScrolling(KindOf(item)) ? FlickableContent(item) : item;
  if (!box) return;
  for (QQuickItem* child : box->childItems()) {
    switch (KindOf(child)) {
      case NodeKind::kPart:
      case NodeKind::kRepeater:
        continue;
      case NodeKind::kTemplate:
        if (withTemplates) out.push_back(child);
        continue;
      case NodeKind::kLift:
        if (QQuickItem* lifted = LiftedBy(child)) out.push_back(lifted);
        continue;
      default:
        out.push_back(child);
    }
  }
}

void WalkFrom(QQuickItem* item, const std::function<bool(QQuickItem*)>& visit) {
  if (!visit(item)) return;
  std::vector<QQuickItem*> children;
  ChildrenInto(item, true, children);
  for (QQuickItem* child : children) WalkFrom(child, visit);
}

}  // namespace

NodeKind KindOf(const QQuickItem* item) {
  const QString& name = item->objectName();
  if (name.startsWith(QLatin1String("engine."))) {
    if (name == QLatin1String(kPartName) || name == QLatin1String(kGoneName)) return NodeKind::kPart;
    if (name == QLatin1String(kLiftName)) return NodeKind::kLift;
  }
  return KindOfMeta(item->metaObject());
}

std::shared_ptr<NodeData> DataFor(QQuickItem* item) {
  if (!item) return nullptr;
  Registry& registry = Records();
  if (auto found = registry.records.find(item); found != registry.records.end()) return *found;
  auto data = std::make_shared<NodeData>();
  data->item = item;
  data->kind = KindOf(item);
  QQuickItem* parent = item->parentItem();
  data->active = item->isVisible() || (parent && !parent->isVisible());
  registry.records.insert(item, data);
  // Qt deletes an item with its parent; the record goes with it.
  data->destroyedConnection = QObject::connect(item, &QObject::destroyed, [item] { Records().records.remove(item); });
  return data;
}

std::shared_ptr<NodeData> ExistingData(const QQuickItem* item) {
  if (!item) return nullptr;
  const Registry& registry = Records();
  auto found = registry.records.find(item);
  return found == registry.records.end() ? nullptr : *found;
}

Node NodeOf(QQuickItem* item) {
  const auto data = DataFor(item);
  return data ? Node(data) : Node();
}

QQuickItem* ItemOf(const Node& node) {
  NodeData* data = node.Live();
  return data ? data->item.data() : nullptr;
}

QQuickItem* ItemOrNull(const Node& node) { return node ? ItemOf(node) : nullptr; }

std::vector<QQuickItem*> LogicalChildren(QQuickItem* item) {
  std::vector<QQuickItem*> children;
  ChildrenInto(item, false, children);
  return children;
}

QQuickItem* LogicalParent(QQuickItem* item) {
  if (item == StageItem()) return nullptr;
  if (const auto data = ExistingData(item); data && data->placeholder) item = data->placeholder;
  QQuickItem* parent = item->parentItem();
  if (parent && parent->parentItem() && IsScrolling(KindOf(parent->parentItem())) &&
      FlickableContent(parent->parentItem()) == parent) {
    return parent->parentItem();
  }
  return parent;
}

QQuickItem* ContainerOf(QQuickItem* item) {
  const NodeKind kind = KindOf(item);
  if (kind == NodeKind::kScrollList) {
    if (QQuickItem* content = FlickableContent(item)) {
      for (QQuickItem* child : content->childItems()) {
        if (child->objectName() == QLatin1String("content")) return child;
      }
    }
  }
  if (IsScrolling(kind)) {
    if (QQuickItem* content = FlickableContent(item)) return content;
  }
  return item;
}

void WalkLogical(QQuickItem* item, const std::function<bool(QQuickItem*)>& visit) { WalkFrom(item, visit); }

std::vector<QQuickItem*> PaintOrder(QQuickItem* item) {
  const QList<QQuickItem*> items = item->childItems();
  std::vector<QQuickItem*> children(items.begin(), items.end());
  // Most children share one z and stand in order already; the walks ask for every item's order each time.
  std::vector<std::pair<qreal, QQuickItem*>> byZ;
  byZ.reserve(children.size());
  bool ordered = true;
  for (QQuickItem* child : children) {
    const qreal z = child->z();
    if (!byZ.empty() && z < byZ.back().first) ordered = false;
    byZ.emplace_back(z, child);
  }
  if (ordered) return children;
  std::stable_sort(byZ.begin(), byZ.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (size_t i = 0; i < byZ.size(); ++i) children[i] = byZ[i].second;
  return children;
}

QQuickItem* StageItem() { return Stage().stage; }
QQmlEngine* LayoutEngine() { return Stage().engine; }

void ForgetKnownKinds() { KnownKinds().clear(); }

void SetStage(QQuickItem* stage, QQmlEngine* engine) {
  KnownKinds().clear();
  Stage().stage = stage;
  Stage().engine = engine;
}

void SetDevicePixelsPerUnit(double scale) { Stage().devicePixelsPerUnit = scale; }
double DevicePixelsPerUnit() { return Stage().devicePixelsPerUnit; }

void RecordOwnFlags(QQuickItem* root) {
  // Qt's `visible` reads false under a hidden parent, so hidden parents are shown for a moment while their children
  // are read, from the top down; the records then answer for nodes whose parents are hidden. A hidden node under
  // shown parents is recorded too, since a parent hidden later (a window that waits hidden) hides its flag from Qt.
  std::vector<QQuickItem*> shownForAMoment;
  std::function<void(QQuickItem*, bool)> visit = [&](QQuickItem* item, bool hiddenAbove) {
    const bool own = item->isVisible();
    if (hiddenAbove || !own) DataFor(item)->active = own;
    if (item->childItems().isEmpty()) return;
    if (!own) {
      item->setVisible(true);
      shownForAMoment.push_back(item);
    }
    for (QQuickItem* child : item->childItems()) {
      if (KindOf(child) != NodeKind::kPart) visit(child, hiddenAbove || !own);
    }
  };
  visit(root, false);
  for (auto it = shownForAMoment.rbegin(); it != shownForAMoment.rend(); ++it) (*it)->setVisible(false);
}

// ---- The end of nodes ----

void Node::Destroy() const {
  QQuickItem* item = ItemOf(*this);
  if (!item) return;
  if (item == StageItem()) {
    LogError("the scene's root lasts as long as its host and cannot be destroyed");
    return;
  }
  std::vector<std::shared_ptr<NodeData>> dying;
  WalkLogical(item, [&](QQuickItem* each) {
    if (auto data = ExistingData(each)) dying.push_back(std::move(data));
    return true;
  });
  // Lifted nodes come home first, so that they go with their parents.
  for (const auto& data : dying) {
    if (data->placeholder) Node(data).Lower();
  }
  for (const auto& data : dying) data->dying = true;
  for (const auto& data : dying) {
    data->EndScope();
    ComponentHooks::Bury(*data);
  }
  {
    ComponentHooks::Batch quiet;
    item->setVisible(false);
  }
  Registry& registry = Records();
  const auto own = ExistingData(item);
  const bool built = own && own->built;
  for (const auto& data : dying) registry.records.remove(data->item.data());
  if (built) {
    registry.doomed.emplace_back(item);
  } else {
    item->setObjectName(QLatin1String(kGoneName));
  }
}

void FinishSceneFrame() {
  SyncLifts();
  Registry& registry = Records();
  // Deleting may destroy more (children, components that own nodes), so the list is taken first.
  while (!registry.doomed.empty()) {
    auto doomed = std::exchange(registry.doomed, {});
    for (const QPointer<QQuickItem>& item : doomed) delete item.data();
  }
  ComponentHooks::FlushGraveyard();
  ReturnDueFreedMemory();
}

void ClearScene() {
  QQuickItem* stage = StageItem();
  if (stage) {
    for (QQuickItem* child : LogicalChildren(stage)) NodeOf(child).Destroy();
  }
  FinishSceneFrame();
  // What is left on the stage was declared by no layout of this run.
  if (stage) {
    for (QQuickItem* child : stage->childItems()) delete child;
  }
  Records().records.clear();
}

}  // namespace engine
