// What the host lends the scene: the item that fills the design size, and the engine that builds layouts. Internal to
// the engine.
#pragma once

#include <QQmlEngine>
#include <QQuickItem>

namespace engine {

/// Both null when the host goes.
void SetStage(QQuickItem* stage, QQmlEngine* engine);
QQmlEngine* LayoutEngine();

/// Forgets what each type was found to be, for when the engine lets go of compiled types: their descriptions are
/// freed, and a type compiled later may be given the address of one of them.
void ForgetKnownKinds();

/// Device pixels per design unit, for pictures that are rasterised outside an `Image` (inline sprites).
void SetDevicePixelsPerUnit(double scale);
double DevicePixelsPerUnit();

}  // namespace engine
