// The typed handles of the kit's controls.
#include "engine/scene/widgets.h"

#include <QColor>
#include <QQmlComponent>
#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/scene/component_hooks.h"
#include "engine/scene/node_data.h"

namespace engine {
namespace {

// Clamped because a tint outside 0 to 1 has no place in a hex name. An opaque {1, 0.5, 0} becomes
// "#ff8000"; with an alpha of 0 it becomes "#00ff8000", alpha first.
std::string ColorName(Color color) {
  const QColor qt = QColor::fromRgbF(std::clamp(color.r, 0.f, 1.f), std::clamp(color.g, 0.f, 1.f),
                                     std::clamp(color.b, 0.f, 1.f), std::clamp(color.a, 0.f, 1.f));
  return qt.name(qt.alpha() == 255 ? QColor::HexRgb : QColor::HexArgb).toStdString();
}

// The way back from ColorName. Names carry eight bits a channel, so a colour that went through one
// may come back slightly changed; a name Qt can't read gives a default Color.
Color FromName(const std::string& name) {
  const QColor qt(QString::fromStdString(name));
  if (!qt.isValid()) return {};
  return {static_cast<float>(qt.redF()), static_cast<float>(qt.greenF()), static_cast<float>(qt.blueF()),
          static_cast<float>(qt.alphaF())};
}

// The copy also keeps the running closure alive when a listener clears or replaces its own list.
// Empty listeners are skipped, and each of the others gets a Guarded call of its own.
template <class Listener>
void Run(const std::vector<Listener>& listeners, std::string_view context, auto... args) {
  // A listener may change the list; those added now are for the next time.
  const std::vector<Listener> copy = listeners;
  for (const Listener& listener : copy) {
    if (listener) Guarded(context, [&] { listener(args...); });
  }
}

// Null when the item has no such property or it holds no object; GroupMates takes that as standing
// alone.
QObject* GroupOf(QQuickItem* item) { return item->property("group").value<QObject*>(); }

/// The other toggles of the item's group, anywhere in the scene.
std::vector<QQuickItem*> GroupMates(QQuickItem* item) {
  std::vector<QQuickItem*> mates;
  QObject* group = GroupOf(item);
  if (!group || !StageItem()) return mates;
  WalkLogical(StageItem(), [&](QQuickItem* each) {
    if (each != item && KindOf(each) == NodeKind::kTapArea && GroupOf(each) == group) mates.push_back(each);
    return true;
  });
  return mates;
}

// Setting the state a toggle already has does nothing, so listeners hear of changes only.
// Switching off never touches the group, which can therefore end up with none on.
void SwitchTo(const Toggle& toggle, bool on, bool notify) {
  QQuickItem* item = ItemOf(toggle);
  if (!item || toggle.IsOn() == on) return;
  if (on) {
    // The mates go off before this toggle goes on. With A on and B off in one group, B.SetOn(true)
    // clears A, tells A's listeners false, then checks B and tells B's listeners true; while A's
    // listeners run, neither is on.
    for (QQuickItem* mate : GroupMates(item)) {
      const Toggle other(NodeOf(mate));
      if (!other.IsOn()) continue;
      other.SetFlag("checked", false);
      if (notify) other.Notify();
    }
  }
  toggle.SetFlag("checked", on);
  if (notify) toggle.Notify();
}

// Null for a node that is gone, silently, and for an item of another type, with a log line.
// Callers treat both alike.
QQuickItem* FlickableOf(const Node& node) {
  QQuickItem* item = ItemOf(node);
  if (item && !item->inherits("QQuickFlickable")) {
    LogError("{} is no scroll view", node.Name());
    return nullptr;
  }
  return item;
}

// The origin is the content position at which scrolling starts, which need not be 0 in a
// Flickable; the range is how far the position can move from there.
struct Scrolling {
  double originX, originY, rangeX, rangeY;
};

Scrolling ScrollingOf(QQuickItem* view) {
  const auto number = [&](const char* name) { return view->property(name).toDouble(); };
  // Content 1200 high in a view of 500 gives a range of 700; content 300 high gives 0 rather than
  // -200, and callers take 0 as an axis that does not scroll.
  return {number("originX"), number("originY"), std::max(0.0, number("contentWidth") - view->width()),
          std::max(0.0, number("contentHeight") - view->height())};
}

}  // namespace

// ---- Image and Label ----

Color Image::Tint() const { return FromName(GetString("tint")); }

void Image::SetTint(Color tint) const { SetString("tint", ColorName(tint)); }

void Label::SetPlainText(std::string_view text) const { SetText(EscapeTags(text)); }

void Label::SetColor(Color color) const { SetString("color", ColorName(color)); }

// ---- Buttons and toggles ----

void Button::OnClick(Action listener) const {
  // On a node without live data the listener is dropped silently; the other registering methods
  // here do the same.
  if (NodeData* data = Live()) data->clickListeners.push_back(std::move(listener));
}

void Button::SetOnClick(Action listener) const {
  if (NodeData* data = Live()) data->clickListeners = {std::move(listener)};
}

void Button::RemoveListeners() const {
  if (NodeData* data = Live()) data->clickListeners.clear();
}

void Button::Click() const {
  if (NodeData* data = Live()) Run(data->clickListeners, "click of " + Name());
}

void Button::OnPress(Action listener) const {
  if (NodeData* data = Live()) data->pressListeners.push_back(std::move(listener));
}

void Button::OnRelease(Action listener) const {
  if (NodeData* data = Live()) data->releaseListeners.push_back(std::move(listener));
}

void Button::OnDragBegin(std::function<void(Vec2 position)> listener) const {
  if (NodeData* data = Live()) data->dragBeginListeners.push_back(std::move(listener));
}

void Button::OnDrag(std::function<void(Vec2 position, Vec2 delta)> listener) const {
  if (NodeData* data = Live()) data->dragListeners.push_back(std::move(listener));
}

void Button::OnDragEnd(std::function<void(Vec2 position)> listener) const {
  if (NodeData* data = Live()) data->dragEndListeners.push_back(std::move(listener));
}

void Toggle::SetOn(bool on) const { SwitchTo(*this, on, true); }

void Toggle::SetOnSilently(bool on) const { SwitchTo(*this, on, false); }

void Toggle::OnChange(std::function<void(bool on)> listener) const {
  if (NodeData* data = Live()) data->changeListeners.push_back(std::move(listener));
}

// IsOn is read once, before the first listener runs, so all of them get the same value even if one
// switches the toggle meanwhile.
void Toggle::Notify() const {
  NodeData* data = Live();
  if (data) Run(data->changeListeners, "change of " + Name(), IsOn());
}

// ---- Slider ----

void Slider::SetValue(float value) const { SetNumber("value", std::clamp(value, 0.f, 1.f)); }

// ---- Scroll view ----

Vec2 ScrollView::Range() const {
  QQuickItem* view = FlickableOf(*this);
  if (!view) return {};
  const Scrolling scrolling = ScrollingOf(view);
  return {static_cast<float>(scrolling.rangeX), static_cast<float>(scrolling.rangeY)};
}

Vec2 ScrollView::NormalizedPosition() const {
  QQuickItem* view = FlickableOf(*this);
  if (!view) return {0, 1};
  const Scrolling s = ScrollingOf(view);
  // Measured from the origin, so that the start of the content counts as 0 wherever the view has
  // put it.
  const double x = view->property("contentX").toDouble() - s.originX;
  const double y = view->property("contentY").toDouble() - s.originY;
  // contentY grows downwards while 1 means the top, hence the flip: 175 into a range of 700 gives
  // 0.75. Nothing is clamped, so a view pulled past its edge can report values outside 0 to 1.
  return {s.rangeX > 0 ? static_cast<float>(x / s.rangeX) : 0, s.rangeY > 0 ? static_cast<float>(1 - y / s.rangeY) : 1};
}

void ScrollView::SetNormalizedPosition(Vec2 position) const {
  QQuickItem* view = FlickableOf(*this);
  if (!view) return;
  const Scrolling s = ScrollingOf(view);
  // The inverse of NormalizedPosition: with a range of 700, a y of 0.75 puts contentY 175 past the
  // origin.
  if (s.rangeX > 0) view->setProperty("contentX", s.originX + std::clamp(position.x, 0.f, 1.f) * s.rangeX);
  if (s.rangeY > 0) view->setProperty("contentY", s.originY + (1 - std::clamp(position.y, 0.f, 1.f)) * s.rangeY);
}

// Only computes a position; the view moves when the result is handed to SetNormalizedPosition.
Vec2 ScrollView::PositionCentering(const Node& row) const {
  QQuickItem* view = FlickableOf(*this);
  QQuickItem* rowItem = ItemOf(row);
  if (!view || !rowItem) return NormalizedPosition();
  QQuickItem* content = view->property("contentItem").value<QQuickItem*>();
  if (!content) return NormalizedPosition();
  // Taken in the content's own coordinates, so the answer does not depend on the present scroll
  // and the row may be nested deeper.
  const QPointF center = content->mapFromItem(rowItem, QPointF(rowItem->width() / 2, rowItem->height() / 2));
  const Scrolling s = ScrollingOf(view);
  const Vec2 now = NormalizedPosition();
  // Called only for a range above 0, as it divides by it. In a view of 500 with a range of 700 and
  // origin 0, a row centred at 600 wants 350, which is 0.5; one centred at 100 wants -150, which
  // is clamped to the start.
  const auto share = [](double wanted, double range) {
    return static_cast<float>(std::clamp(wanted / range, 0.0, 1.0));
  };
  return {s.rangeX > 0 ? share(center.x() - view->width() / 2 - s.originX, s.rangeX) : now.x,
          s.rangeY > 0 ? 1 - share(center.y() - view->height() / 2 - s.originY, s.rangeY) : now.y};
}

void ScrollView::OnDragBegin(Action listener) const {
  if (NodeData* data = Live()) data->scrollDragBeginListeners.push_back(std::move(listener));
}

void ScrollView::OnDragEnd(Action listener) const {
  if (NodeData* data = Live()) data->scrollDragEndListeners.push_back(std::move(listener));
}

// ---- Template ----

Node Template::Spawn(const Node& parent) const {
  QQuickItem* item = ItemOf(*this);
  QQuickItem* target = ItemOf(parent);
  if (!item || !target) return {};
  auto* part = item->property("part").value<QQmlComponent*>();
  if (!part) {
    LogError("template {} has nothing inside", Name());
    return {};
  }
  // The template's own QML context is passed on, so that bindings inside the part can use the
  // names of the layout it was written in.
  QQuickItem* made = Build(*part, qmlContext(item), ContainerOf(target), "template " + Name());
  if (!made) return {};
  // A part that brings no name takes the template's; one named in the layout keeps its own.
  if (made->objectName().isEmpty()) made->setObjectName(item->objectName());
  return NodeOf(made);
}

std::vector<Node> Template::Fill(const Node& parent, int count) const {
  std::vector<Node> shown;
  QQuickItem* target = ItemOf(parent);
  if (!target) return shown;
  // A list's rows live in its content.
  const Node container = NodeOf(ContainerOf(target));
  // Taken before any spawning, so the hiding loop below sees only the older rows. With 3 children,
  // a count of 5 reuses 3 and spawns 2; a count of 2 shows two and hides the third.
  const std::vector<Node> children = container.Children();
  for (int i = 0; i < count; ++i) {
    const Node row = i < static_cast<int>(children.size()) ? children[i] : Spawn(container);
    // A failed spawn ends the filling, so the result can be shorter than `count`.
    if (!row) return shown;
    row.SetActive(true);
    shown.push_back(row);
  }
  // A negative count turned straight into size_t would be huge and hide nothing; as 0 it hides
  // every child.
  for (size_t i = std::max(count, 0); i < children.size(); ++i) children[i].SetActive(false);
  return shown;
}

}  // namespace engine
