// The polled input of a frame, and the routing of the pointer to tap areas, input boxes and lists.
#include "engine/scene/input.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QQuickWindow>
#include <algorithm>
#include <cmath>
#include <deque>
#include <set>

#include "engine/base/log.h"
#include "engine/base/run_state.h"
#include "engine/motion/clock.h"
#include "engine/scene/hit_test.h"
#include "engine/scene/input_events.h"
#include "engine/scene/node_data.h"
#include "engine/scene/widgets.h"

namespace engine {
namespace {

// A press that moves this far along a list's axis drags the list instead of tapping, and this far any way drags a
// button that listens for drags.
constexpr double kDragStart = 12;
// Wheel scrolling of a list, in design units a notch.
constexpr double kWheelStep = 90;
// A flung list slows by this share every frame, and stops below the least speed.
constexpr double kFlingKeep = 0.92;
constexpr double kFlingLeast = 0.5;

struct Queued {
  enum class Type { kPointer, kWheel, kKey } type;
  int id = 0;
  PointerAction action = PointerAction::kMove;
  QPointF at;
  float notches = 0;
  char key = 0;
};

void RunListeners(const std::vector<Action>& listeners, std::string_view context) {
  const std::vector<Action> copy = listeners;
  for (const Action& listener : copy) {
    if (listener) Guarded(context, listener);
  }
}

bool ListensForDrags(const NodeData& data) {
  return !data.dragBeginListeners.empty() || !data.dragListeners.empty() || !data.dragEndListeners.empty();
}

template <class Listener>
void RunDragListeners(const std::vector<Listener>& listeners, auto... args) {
  const std::vector<Listener> copy = listeners;
  for (const Listener& listener : copy) {
    if (listener) Guarded("drag", [&] { listener(args...); });
  }
}

struct Finger {
  int id;
  Touch touch;
};

class InputRun {
 public:
  InputRun() {
    On(Phase::kInput).Add(RunScope(), [this] { Step(); });
  }

  std::deque<Queued> queue;
  PointerState pointer;
  std::vector<Finger> fingers;
  std::vector<Touch> touches;
  float wheel = 0;
  std::set<char> keys;

 private:
  void Step() {
    pointer.down = pointer.up = false;
    wheel = 0;
    keys.clear();
    std::erase_if(fingers, [](const Finger& finger) { return finger.touch.phase == Touch::Phase::kEnded; });
    for (Finger& finger : fingers) {
      finger.touch.phase = Touch::Phase::kStationary;
      finger.touch.delta = {};
    }
    // A pointer goes down or up at most once a frame; what follows waits for the next one.
    std::set<int> changed;
    while (!queue.empty()) {
      const Queued event = queue.front();
      if (event.type == Queued::Type::kPointer && event.action != PointerAction::kMove) {
        if (!changed.insert(event.id).second) break;
      }
      queue.pop_front();
      Apply(event);
    }
    pointer.held = primary >= 0;
    touches.clear();
    for (const Finger& finger : fingers) touches.push_back(finger.touch);
    Fling();
  }

  void Apply(const Queued& event) {
    switch (event.type) {
      case Queued::Type::kKey:
        keys.insert(event.key);
        return;
      case Queued::Type::kWheel:
        if (QQuickItem* list = ScrollerOf(CatcherAt(event.at))) {
          Scroll(list, QPointF(event.notches * kWheelStep, event.notches * kWheelStep));
        } else {
          wheel += event.notches;
        }
        return;
      case Queued::Type::kPointer:
        ApplyPointer(event);
    }
  }

  Finger* FingerOf(int id) {
    for (Finger& finger : fingers) {
      if (finger.id == id) return &finger;
    }
    return nullptr;
  }

  void ApplyPointer(const Queued& event) {
    const Vec2 world = StageToWorld(event.at);
    Finger* finger = FingerOf(event.id);
    switch (event.action) {
      case PointerAction::kPress:
        if (finger) return;
        fingers.push_back({event.id, {world, {}, Touch::Phase::kBegan}});
        if (primary < 0) {
          primary = event.id;
          pointer.position = world;
          pointer.down = true;
          Press(event.at);
        }
        return;
      case PointerAction::kMove:
        if (finger) {
          finger->touch.delta += world - finger->touch.position;
          finger->touch.position = world;
          if (finger->touch.phase != Touch::Phase::kBegan) finger->touch.phase = Touch::Phase::kMoved;
        }
        if (primary < 0 || primary == event.id) pointer.position = world;
        if (primary == event.id) Move(event.at);
        return;
      case PointerAction::kRelease:
        if (!finger) return;
        finger->touch.delta += world - finger->touch.position;
        finger->touch.position = world;
        finger->touch.phase = Touch::Phase::kEnded;
        if (primary == event.id) {
          primary = -1;
          pointer.position = world;
          pointer.up = true;
          Release(event.at);
        }
        return;
    }
  }

  // ---- Routing ----

  void Press(QPointF at) {
    QQuickItem* catcher = CatcherAt(at);
    QQuickItem* control = catcher ? ControlOf(catcher) : nullptr;
    Focus(control && KindOf(control) == NodeKind::kInputBox ? control : nullptr);
    pressAt = dragLast = at;
    dragging = false;
    draggingButton = false;
    cancelled = false;
    list = ScrollerOf(catcher);
    fling = {};
    pressed = nullptr;
    if (!control || KindOf(control) != NodeKind::kTapArea || !Touchable(control)) return;
    // One that is not interactable swallows the tap.
    if (!control->property("interactable").toBool()) return;
    pressed = control;
    control->setProperty("pressed", true);
    if (const auto data = ExistingData(control)) RunListeners(data->pressListeners, "press");
  }

  void Move(QPointF at) {
    if (DragButton(at)) return;
    if (list && !dragging) {
      const QPointF moved = at - pressAt;
      const bool horizontal = list->property("horizontal").toBool();
      const double along = std::abs(horizontal ? moved.x() : moved.y());
      const double across = std::abs(horizontal ? moved.y() : moved.x());
      if (along > kDragStart && along >= across) {
        dragging = true;
        cancelled = true;
        if (pressed) pressed->setProperty("pressed", false);
        dragLast = at;
        if (const auto data = ExistingData(list)) RunListeners(data->scrollDragBeginListeners, "drag of a list");
      }
    }
    if (dragging && list) {
      const QPointF step = list->mapFromItem(StageItem(), at) - list->mapFromItem(StageItem(), dragLast);
      Scroll(list, step);
      fling = step;
      dragLast = at;
    }
  }

  /// Moves a pressed button that listens for drags; true while it is dragged, so that no list under it scrolls.
  bool DragButton(QPointF at) {
    if (!draggingButton) {
      const auto data = pressed ? ExistingData(pressed) : nullptr;
      if (!data || !ListensForDrags(*data)) return false;
      const QPointF moved = at - pressAt;
      if (std::hypot(moved.x(), moved.y()) <= kDragStart) return true;
      draggingButton = true;
      cancelled = true;
      pressed->setProperty("pressed", false);
      dragLast = pressAt;
      RunDragListeners(data->dragBeginListeners, StageToWorld(pressAt));
    }
    // The steps that told the drag from a tap are its first move, so the moves add up to the whole way.
    if (at == dragLast) return true;
    const Vec2 from = StageToWorld(dragLast);
    dragLast = at;
    if (const auto data = pressed ? ExistingData(pressed) : nullptr) {
      RunDragListeners(data->dragListeners, StageToWorld(at), StageToWorld(at) - from);
    }
    return true;
  }

  void Release(QPointF at) {
    if (dragging && list) {
      if (const auto data = ExistingData(list)) RunListeners(data->scrollDragEndListeners, "drag of a list");
    }
    dragging = false;
    if (draggingButton) {
      DragButton(at);
      EndButtonDrag(at);
      return;
    }
    QQuickItem* control = pressed;
    pressed = nullptr;
    if (!control) return;
    control->setProperty("pressed", false);
    const auto data = ExistingData(control);
    if (!data) return;
    const Button button{Node(data)};
    RunListeners(data->releaseListeners, "release");
    const auto live = ExistingData(control);
    if (cancelled || !live) return;
    // What lies under the release matters only to a click that something hears: a board cell's tap is read from the
    // pointer, and the walk of the whole scene would come before the save that the tap changes.
    const bool checkable = control->property("checkable").toBool();
    if (!checkable && live->clickListeners.empty()) return;
    if (ControlOf(CatcherAt(at)) != control || !ExistingData(control)) return;
    if (checkable) {
      const Toggle toggle{Node(data)};
      // In a group, a tap cannot switch the chosen one off.
      const bool grouped = control->property("group").value<QObject*>() != nullptr;
      if (!(grouped && toggle.IsOn())) toggle.SetOn(!toggle.IsOn());
    }
    if (ExistingData(control)) button.Click();
  }

  /// A drag's release is its click too; the click comes before the end of the drag.
  void EndButtonDrag(QPointF at) {
    draggingButton = false;
    QPointer<QQuickItem> control = pressed;
    pressed = nullptr;
    if (!control) return;
    control->setProperty("pressed", false);
    const auto data = ExistingData(control);
    if (!data) return;
    RunListeners(data->releaseListeners, "release");
    if (ExistingData(control)) Button(Node(data)).Click();
    if (ExistingData(control)) RunDragListeners(data->dragEndListeners, StageToWorld(at));
  }

  /// Moves a list's content by `step` (its own units; positive shows what is before).
  static void Scroll(QQuickItem* view, QPointF step) {
    const bool horizontal = view->property("horizontal").toBool();
    const char* position = horizontal ? "contentX" : "contentY";
    const double origin = view->property(horizontal ? "originX" : "originY").toDouble();
    const double range = std::max(0.0, view->property(horizontal ? "contentWidth" : "contentHeight").toDouble() -
                                           (horizontal ? view->width() : view->height()));
    const double now = view->property(position).toDouble();
    view->setProperty(position, std::clamp(now - (horizontal ? step.x() : step.y()), origin, origin + range));
  }

  void Fling() {
    if (dragging || !list) return;
    if (std::abs(fling.x()) < kFlingLeast && std::abs(fling.y()) < kFlingLeast) return;
    fling *= kFlingKeep;
    Scroll(list, fling);
  }

  void Focus(QQuickItem* box) {
    QQuickItem* field = nullptr;
    for (QQuickItem* child : box ? box->childItems() : QList<QQuickItem*>()) {
      if (child->inherits("QQuickTextInput")) field = child;
    }
    if (field == typing) return;
    if (typing) {
      typing->setFocus(false);
      QGuiApplication::inputMethod()->hide();
    }
    typing = field;
    if (field) {
      field->forceActiveFocus(Qt::MouseFocusReason);
      QGuiApplication::inputMethod()->show();
    }
  }

 public:
  QPointer<QQuickItem> typing;

 private:
  int primary = -1;
  QPointer<QQuickItem> pressed;
  QPointer<QQuickItem> list;
  QPointF pressAt;
  QPointF dragLast;
  QPointF fling;
  bool dragging = false;
  bool draggingButton = false;
  bool cancelled = false;
};

InputRun& Input() { return RunState<InputRun>(); }

}  // namespace

void QueuePointer(int id, PointerAction action, QPointF stagePoint) {
  Input().queue.push_back({.type = Queued::Type::kPointer, .id = id, .action = action, .at = stagePoint});
}

void QueueWheel(QPointF stagePoint, float notches) {
  Input().queue.push_back({.type = Queued::Type::kWheel, .at = stagePoint, .notches = notches});
}

void QueueKey(char key) { Input().queue.push_back({.type = Queued::Type::kKey, .key = key}); }

void StartInput() { Input(); }

QQuickItem* TypingTarget() {
  QQuickItem* field = Input().typing;
  return field && field->isVisible() ? field : nullptr;
}

const PointerState& Pointer() { return Input().pointer; }

const std::vector<Touch>& Touches() { return Input().touches; }

bool PointerIsMouse() {
  // The window gives the mouse the pointer id 0.
  const std::vector<Finger>& fingers = Input().fingers;
  return fingers.size() == 1 && fingers.front().id == 0;
}

float Wheel() { return Input().wheel; }

bool KeyDown(char key) {
  return Input().keys.contains(static_cast<char>(std::toupper(static_cast<unsigned char>(key))));
}

Node ControlAt(Vec2 position) {
  QQuickItem* catcher = CatcherAt(WorldToStage(position));
  if (!catcher) return {};
  QQuickItem* control = ControlOf(catcher);
  return NodeOf(control ? control : catcher);
}

}  // namespace engine
