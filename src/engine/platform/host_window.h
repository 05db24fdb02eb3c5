// The window that shows the design size scaled into itself, and turns the device's input into the frame's. Internal
// to the engine.
#pragma once

#include <QQuickItem>
#include <QQuickRenderControl>
#include <QQuickWindow>

namespace engine {

class HostWindow : public QQuickWindow {
 public:
  /// With a render control it draws only when asked, for the headless host.
  explicit HostWindow(QQuickRenderControl* control = nullptr);

  /// The item that holds the scene, 750 x 1500 design units.
  QQuickItem* Stage() const { return stage; }
  /// Scales the stage into the window, keeping its shape, and centres it.
  void Fit();
  /// Device pixels per design unit.
  double PixelsPerUnit() const;

  QPointF ToStage(QPointF windowPoint) const;
  QPointF FromStage(QPointF stagePoint) const;

  bool CloseRequested() const { return closeRequested; }
  void ForgetCloseRequest() { closeRequested = false; }

 protected:
  bool event(QEvent* event) override;

 private:
  QQuickItem* stage;
  bool closeRequested = false;
};

}  // namespace engine
