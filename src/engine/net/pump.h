// Lets Qt handle its events inside a frame, for the stepped clock's settle step.
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

namespace engine::net {

/// Handles Qt's events while `busy` holds, for at most `limitMs` of real time.
template <class Busy>
void PumpWhile(const Busy& busy, int limitMs) {
  if (!QCoreApplication::instance()) return;
  QElapsedTimer elapsed;
  elapsed.start();
  // A heartbeat, so that a wait for more events never outlasts the limit.
  QTimer heartbeat;
  heartbeat.start(5);
  while (busy() && elapsed.elapsed() < limitMs) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

}  // namespace engine::net
