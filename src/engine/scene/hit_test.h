// What takes a tap at a point of the screen. Internal to the engine; shared by the input and the probe.
#pragma once

#include <QQuickItem>
#include <vector>

namespace engine {

/// The topmost item that catches taps at `stagePoint` (design units from the top left): a tap area, an input box, a
/// list, a touch blocker or a drawn picture. Hidden and untouchable branches, and what their clip cuts off, are
/// passed over.
QQuickItem* CatcherAt(QPointF stagePoint);
/// `CatcherAt` for many points in one walk of the scene, in the order of the points.
std::vector<QQuickItem*> CatchersAt(const std::vector<QPointF>& stagePoints);
/// The tap area or input box that a tap on `catcher` reaches: itself or its nearest such ancestor; null for none.
QQuickItem* ControlOf(QQuickItem* catcher);
/// The nearest scrolling list at or above `catcher` that may be dragged.
QQuickItem* ScrollerOf(QQuickItem* catcher);
bool IsControl(const QQuickItem* item);
/// Whether taps reach the item at all: no untouchable node at or above it.
bool Touchable(QQuickItem* item);

}  // namespace engine
