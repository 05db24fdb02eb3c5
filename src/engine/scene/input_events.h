// What the window hands to the frame loop, in design units from the top left. Internal to the engine.
#pragma once

#include <QPointF>

class QQuickItem;

namespace engine {

enum class PointerAction { kPress, kMove, kRelease };

/// The mouse is pointer 0; fingers have ids of their own. Events wait for the next frame's input step.
void QueuePointer(int id, PointerAction action, QPointF stagePoint);
void QueueWheel(QPointF stagePoint, float notches);
/// A letter or digit key, as its upper-case character.
void QueueKey(char key);

/// The text field of the input box that was tapped last, which takes typed keys and input-method text; null when
/// none has the keyboard. Kept by the engine itself, since a window without the system's focus has no focus item.
QQuickItem* TypingTarget();

/// Joins the run's frames; called by the host at the start of every run.
void StartInput();

}  // namespace engine
