#include "engine/platform/host_window.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QNativeGestureEvent>
#include <QTouchEvent>
#include <QWheelEvent>
#include <algorithm>

#include "engine/base/geometry.h"
#include "engine/scene/input_events.h"

namespace engine {
namespace {

// Fingers have ids of their own beside the mouse's 0.
constexpr int kFirstFinger = 1;
// A notch of a mouse wheel, in eighths of a degree.
constexpr float kNotch = 120;
// A pinch on a touchpad counts as this many notches per doubling of the zoom.
constexpr float kNotchesPerZoom = 10;

}  // namespace

HostWindow::HostWindow(QQuickRenderControl* control) : QQuickWindow(control), stage(new QQuickItem(contentItem())) {
  stage->setObjectName(QStringLiteral("SceneRoot"));
  stage->setSize(QSizeF(kScreenSize.x, kScreenSize.y));
  stage->setTransformOrigin(QQuickItem::TopLeft);
  stage->setClip(true);
  setColor(QColor(0x2a, 0x1d, 0x14));
  // A window that is not shown yet gets no resize events, but its size changes all the same.
  connect(this, &QWindow::widthChanged, this, [this] { Fit(); });
  connect(this, &QWindow::heightChanged, this, [this] { Fit(); });
}

void HostWindow::Fit() {
  const double scale = std::min(width() / kScreenSize.x, height() / kScreenSize.y);
  stage->setScale(scale > 0 ? scale : 1);
  stage->setPosition(
      QPointF((width() - kScreenSize.x * stage->scale()) / 2, (height() - kScreenSize.y * stage->scale()) / 2));
}

double HostWindow::PixelsPerUnit() const { return stage->scale() * effectiveDevicePixelRatio(); }

QPointF HostWindow::ToStage(QPointF windowPoint) const { return stage->mapFromScene(windowPoint); }

QPointF HostWindow::FromStage(QPointF stagePoint) const { return stage->mapToScene(stagePoint); }

bool HostWindow::event(QEvent* event) {
  // The engine routes the pointer itself, so the layouts hold no mouse areas and Qt's own delivery is left out.
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      const bool left = mouse->button() == Qt::LeftButton;
      if (event->type() == QEvent::MouseMove) {
        QueuePointer(0, PointerAction::kMove, ToStage(mouse->position()));
      } else if (left) {
        QueuePointer(0, event->type() == QEvent::MouseButtonRelease ? PointerAction::kRelease : PointerAction::kPress,
                     ToStage(mouse->position()));
      }
      event->accept();
      return true;
    }
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel: {
      auto* touch = static_cast<QTouchEvent*>(event);
      for (const QEventPoint& point : touch->points()) {
        const int id = kFirstFinger + point.id();
        const QPointF at = ToStage(point.scenePosition());
        if (point.state() == QEventPoint::Stationary && event->type() != QEvent::TouchCancel) continue;
        if (event->type() == QEvent::TouchCancel || point.state() == QEventPoint::Released) {
          QueuePointer(id, PointerAction::kRelease, at);
        } else if (point.state() == QEventPoint::Pressed) {
          QueuePointer(id, PointerAction::kPress, at);
        } else {
          QueuePointer(id, PointerAction::kMove, at);
        }
      }
      event->accept();
      return true;
    }
    case QEvent::Wheel: {
      auto* wheel = static_cast<QWheelEvent*>(event);
      QueueWheel(ToStage(wheel->position()), wheel->angleDelta().y() / kNotch);
      event->accept();
      return true;
    }
    case QEvent::NativeGesture: {
      auto* gesture = static_cast<QNativeGestureEvent*>(event);
      if (gesture->gestureType() == Qt::ZoomNativeGesture) {
        QueueWheel(ToStage(gesture->position()), static_cast<float>(gesture->value() * kNotchesPerZoom));
      }
      event->accept();
      return true;
    }
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::InputMethod: {
      // Typing goes to the input box that has the keyboard, and is no key press of the game's.
      if (QQuickItem* field = TypingTarget()) {
        QCoreApplication::sendEvent(field, event);
        return true;
      }
      auto* key = static_cast<QKeyEvent*>(event);
      if (event->type() == QEvent::KeyPress && !key->isAutoRepeat()) {
        const int code = key->key();
        if (code >= Qt::Key_A && code <= Qt::Key_Z) QueueKey(static_cast<char>('A' + (code - Qt::Key_A)));
        if (code >= Qt::Key_0 && code <= Qt::Key_9) QueueKey(static_cast<char>('0' + (code - Qt::Key_0)));
      }
      break;
    }
    case QEvent::Close:
      closeRequested = true;
      break;
    default:
      break;
  }
  return QQuickWindow::event(event);
}

}  // namespace engine
