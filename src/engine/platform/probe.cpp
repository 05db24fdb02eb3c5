// The probe acts through the host's window, with the events a device would send, and reads the screen as drawn.
#include "engine/platform/probe.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <algorithm>
#include <optional>

#include "engine/base/log.h"
#include "engine/platform/host_access.h"
#include "engine/scene/hit_test.h"
#include "engine/scene/node_data.h"
#include "engine/scene/rich_text.h"

namespace engine::probe {
namespace {

// A shown thing is at least this opaque.
constexpr double kSeen = 0.01;
/// A control shows to a finger only where at least this much of it shows each way, in stage units. Less is no part of
/// the drawn screen: an entry that a scrolled column leaves just above its cut, touching it by a rounding error, or a
/// button that has not yet grown from nothing.
constexpr double kControlSide = 1;

HostWindow* Window() {
  HostWindow* window = CurrentWindow();
  if (!window) LogError("the probe needs a host");
  return window;
}

bool mouseHeld = false;

void SendMouse(QEvent::Type type, Vec2 topLeft) {
  HostWindow* window = Window();
  if (!window) return;
  const QPointF at = window->FromStage(QPointF(topLeft.x, topLeft.y));
  if (type == QEvent::MouseButtonPress) mouseHeld = true;
  if (type == QEvent::MouseButtonRelease) mouseHeld = false;
  const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
  const Qt::MouseButtons buttons = mouseHeld ? Qt::LeftButton : Qt::NoButton;
  QMouseEvent event(type, at, at, window->mapToGlobal(at), button, buttons, Qt::NoModifier);
  QCoreApplication::sendEvent(window, &event);
}

void SendKey(int key, const QString& text) {
  HostWindow* window = Window();
  if (!window) return;
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QCoreApplication::sendEvent(window, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QCoreApplication::sendEvent(window, &release);
}

int KeyOf(char32_t c) {
  if (c >= 'a' && c <= 'z') return Qt::Key_A + static_cast<int>(c - 'a');
  if (c >= 'A' && c <= 'Z') return Qt::Key_A + static_cast<int>(c - 'A');
  if (c >= '0' && c <= '9') return Qt::Key_0 + static_cast<int>(c - '0');
  if (c == ' ') return Qt::Key_Space;
  if (c == '\n') return Qt::Key_Return;
  return c < 0x80 ? static_cast<int>(c) : Qt::Key_unknown;
}

double OpacityOf(const QQuickItem* item) {
  double opacity = 1;
  for (const QQuickItem* step = item; step; step = step->parentItem()) opacity *= step->opacity();
  return opacity;
}

/// The part of the item that can be seen: its bounds in stage units, cut by the clips above it and the screen.
QRectF SeenRect(const QQuickItem* item) {
  QQuickItem* stage = StageItem();
  QRectF rect = item->mapRectToItem(stage, QRectF(0, 0, item->width(), item->height()));
  for (const QQuickItem* step = item->parentItem(); step && step != stage; step = step->parentItem()) {
    if (step->clip()) rect &= step->mapRectToItem(stage, QRectF(0, 0, step->width(), step->height()));
  }
  return rect & QRectF(0, 0, kScreenSize.x, kScreenSize.y);
}

/// The part that can be seen, when any can.
std::optional<QRectF> SeenArea(const QQuickItem* item) {
  if (!item->isVisible() || OpacityOf(item) < kSeen) return std::nullopt;
  const QRectF rect = SeenRect(item);
  if (rect.isEmpty()) return std::nullopt;
  return rect;
}

/// The part of a control that a finger can find, when there is one. The reading and the lookup of a tap target both
/// go by it, so that "the second of these buttons" names the same one in both.
std::optional<QRectF> ControlArea(const QQuickItem* item) {
  std::optional<QRectF> area = SeenArea(item);
  if (area && (area->width() < kControlSide || area->height() < kControlSide)) area.reset();
  return area;
}

/// Every item in drawing order, back to front, except that a lifted node is met at the place it keeps, not in the
/// layer that draws it: the "third button" of a row stays the third while a tutorial lifts it.
/// The visit is told the item's kind, which the walk has read already; a visit that answers false ends the walk.
bool Walk(QQuickItem* item, NodeKind kind, const std::function<bool(QQuickItem*, NodeKind)>& visit) {
  if (!item->isVisible()) return true;
  if (!visit(item, kind)) return false;
  for (QQuickItem* child : PaintOrder(item)) {
    const NodeKind childKind = KindOf(child);
    if (childKind == NodeKind::kPart) continue;
    if (childKind == NodeKind::kLift) {
      // A stand-in names what it holds the place of; the holder in the layer is passed over.
      auto* lifted = child->property("engineLifted").value<QQuickItem*>();
      if (lifted && !Walk(lifted, KindOf(lifted), visit)) return false;
      continue;
    }
    if (!Walk(child, childKind, visit)) return false;
  }
  return true;
}

std::string PathOf(QQuickItem* item) {
  std::string path = item->objectName().toStdString();
  for (QQuickItem* step = LogicalParent(item); step && step != StageItem(); step = LogicalParent(step)) {
    const auto data = ExistingData(step);
    if (data && data->layoutRoot) path = step->objectName().toStdString() + "/" + path;
  }
  return path;
}

Rect TopLeftRect(const QRectF& rect) {
  return {{static_cast<float>(rect.left()), static_cast<float>(rect.top())},
          {static_cast<float>(rect.right()), static_cast<float>(rect.bottom())}};
}

}  // namespace

void PointerDown(Vec2 topLeftPosition) { SendMouse(QEvent::MouseButtonPress, topLeftPosition); }

void PointerMove(Vec2 topLeftPosition) { SendMouse(QEvent::MouseMove, topLeftPosition); }

void PointerUp(Vec2 topLeftPosition) { SendMouse(QEvent::MouseButtonRelease, topLeftPosition); }

void TypeText(const std::string& text) {
  HostWindow* window = Window();
  if (!window) return;
  for (const char32_t c : QString::fromStdString(text).toUcs4()) {
    const QString character = QString::fromUcs4(&c, 1);
    if (c < 0x80) {
      SendKey(KeyOf(c), c == '\n' ? QString() : character);
    } else {
      // Letters beyond ASCII come from the input method, committed whole.
      QInputMethodEvent event;
      event.setCommitString(character);
      QCoreApplication::sendEvent(window, &event);
    }
  }
}

void Wheel(Vec2 topLeftPosition, float notches) {
  HostWindow* window = Window();
  if (!window) return;
  const QPointF at = window->FromStage(QPointF(topLeftPosition.x, topLeftPosition.y));
  QWheelEvent event(at, window->mapToGlobal(at), QPoint(), QPoint(0, static_cast<int>(notches * 120)), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(window, &event);
}

namespace {

enum Want : unsigned { kControls = 1, kPictures = 2, kTexts = 4, kBlocked = 8 };

/// One walk of the scene that gathers what `want` asks for. Input is blocked while a touch blocker covers the whole
/// screen and no control takes a tap: a window's backdrop with the window's buttons above it blocks nothing.
Shown Read(unsigned want, QQuickItem* from = nullptr) {
  Shown shown;
  // Whether input is blocked hangs on the controls, so they are gathered for it too.
  if (want & kBlocked) want |= kControls;
  bool fullBlocker = false;
  QQuickItem* stage = StageItem();
  if (!stage) return shown;
  std::vector<QQuickItem*> controlItems;
  std::vector<QPointF> centers;
  const QRectF screen(0, 0, kScreenSize.x, kScreenSize.y);
  QQuickItem* top = from ? from : stage;
  Walk(top, KindOf(top), [&](QQuickItem* item, NodeKind kind) {
    const bool control = kind == NodeKind::kTapArea || kind == NodeKind::kInputBox;
    const bool picture = kind == NodeKind::kPicture;
    const bool text = kind == NodeKind::kLabel || kind == NodeKind::kInputBox;
    const std::optional<QRectF> seen =
        ((want & kPictures) && picture) || ((want & kTexts) && text) ? SeenArea(item) : std::nullopt;
    const std::optional<QRectF> tappable = (want & kControls) && control ? ControlArea(item) : std::nullopt;
    if (tappable) {
      const QRectF rect = *tappable;
      const bool interactable =
          Touchable(item) && (kind != NodeKind::kTapArea || item->property("interactable").toBool());
      shown.controls.push_back({.name = item->objectName().toStdString(),
                                .path = PathOf(item),
                                .rect = TopLeftRect(rect),
                                .interactable = interactable});
      controlItems.push_back(item);
      centers.push_back(rect.center());
    }
    if ((want & kPictures) && picture && seen) {
      std::string key = item->property("key").toString().toStdString();
      if (!key.empty()) shown.pictures.push_back({.key = std::move(key), .rect = TopLeftRect(*seen)});
    }
    if ((want & kPictures) && item->objectName() == QLatin1String("redPoint")) {
      if (const std::optional<QRectF> dot = SeenArea(item)) shown.redDots.push_back(TopLeftRect(*dot));
    }
    if ((want & kTexts) && text && seen) {
      std::string text = item->property("text").toString().toStdString();
      if (kind == NodeKind::kLabel) text = TagsToPlainText(text);
      if (!text.empty()) shown.texts.push_back(std::move(text));
    }
    if ((want & kBlocked) && !fullBlocker && kind == NodeKind::kTouchBlocker && Touchable(item)) {
      const QRectF rect = item->mapRectToItem(stage, QRectF(0, 0, item->width(), item->height()));
      fullBlocker = rect.adjusted(-1, -1, 1, 1).contains(screen);
    }
    return true;
  });
  // A control is covered when a tap on its middle would reach another.
  const std::vector<QQuickItem*> catchers = CatchersAt(centers);
  for (size_t i = 0; i < shown.controls.size(); ++i)
    shown.controls[i].covered = ControlOf(catchers[i]) != controlItems[i];
  shown.blocked = fullBlocker && std::none_of(shown.controls.begin(), shown.controls.end(),
                                              [](const ShownControl& c) { return c.interactable && !c.covered; });
  return shown;
}

}  // namespace

std::vector<ShownControl> ShownControls() { return Read(kControls).controls; }

std::optional<ShownControl> FindControl(std::string_view target, int index) {
  std::optional<ShownControl> found;
  QQuickItem* stage = StageItem();
  if (!stage) return found;
  const bool byName = target.find('/') == std::string_view::npos;
  const std::string ending = "/" + std::string(target);
  int seen = 0;
  Walk(stage, KindOf(stage), [&](QQuickItem* item, NodeKind kind) {
    if (kind != NodeKind::kTapArea && kind != NodeKind::kInputBox) return true;
    // A name without a slash matches a path only by its last step, which is the name itself.
    const std::string name = item->objectName().toStdString();
    std::string path;
    if (byName) {
      if (name != target) return true;
    } else {
      path = PathOf(item);
      if (name != target && path != target && !path.ends_with(ending)) return true;
    }
    const std::optional<QRectF> area = ControlArea(item);
    if (!area || seen++ < index) return true;
    const QRectF rect = *area;
    found = ShownControl{
        .name = name,
        .path = byName ? PathOf(item) : path,
        .rect = TopLeftRect(rect),
        .interactable = Touchable(item) && (kind != NodeKind::kTapArea || item->property("interactable").toBool())};
    found->covered = ControlOf(CatcherAt(rect.center())) != item;
    // The first match ends the walk.
    return false;
  });
  return found;
}

std::vector<ShownPicture> ShownPictures() { return Read(kPictures).pictures; }

std::vector<std::string> ShownTexts() { return Read(kTexts).texts; }

std::vector<std::string> ShownTextsIn(const Node& node) {
  QQuickItem* item = ItemOf(node);
  if (!item) return {};
  return Read(kTexts, item).texts;
}

bool InputBlocked() { return Read(kBlocked).blocked; }

Shown ShownScreen() { return Read(kControls | kPictures | kTexts | kBlocked); }

Vec2 TopLeftCenter(const Node& node) {
  QQuickItem* item = ItemOf(node);
  QQuickItem* stage = StageItem();
  if (!item || !stage) return {};
  const QPointF center = item->mapToItem(stage, QPointF(item->width() / 2, item->height() / 2));
  return {static_cast<float>(center.x()), static_cast<float>(center.y())};
}

}  // namespace engine::probe
