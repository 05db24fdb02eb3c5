// Frames and Qt events for the network tests: the test plays the host, stepping frames and letting Qt answer between
// them.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTcpServer>
#include <functional>

#include "engine/motion/clock.h"

namespace engine::testing {

inline void EnsureQtApp() {
  if (QCoreApplication::instance()) return;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "engine_tests";
  static char* argv[] = {name, nullptr};
  new QGuiApplication(argc, argv);
}

/// Lets Qt handle its events for a while, without a frame.
inline void PumpQt(int ms) {
  QElapsedTimer timer;
  timer.start();
  do {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  } while (timer.elapsed() < ms);
}

/// One frame, then Qt's events until the next.
inline void Frame() {
  AdvanceFrame();
  PumpQt(2);
}

/// Frames until `done` holds; false after `ms` of real time.
inline bool FramesUntil(const std::function<bool()>& done, int ms = 5000) {
  QElapsedTimer timer;
  timer.start();
  while (!done()) {
    if (timer.elapsed() > ms) return false;
    Frame();
  }
  return true;
}

/// A loopback port on which nothing listens.
inline int FreePort() {
  QTcpServer probe;
  probe.listen(QHostAddress::LocalHost);
  const int port = probe.serverPort();
  probe.close();
  return port;
}

}  // namespace engine::testing
