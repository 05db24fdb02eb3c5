#include "engine/platform/letter_faces.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QTextLayout>
#include <cstdlib>
#include <thread>

namespace engine {

void BeginReadingLetterList() {
  static std::thread* reader = nullptr;
  if (reader || !qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return;
  reader = new std::thread([] { QFontDatabase::families(); });
  std::atexit([] {
    if (reader->joinable()) reader->join();
  });
}

void LoadLetterFaces(const std::vector<std::pair<int, bool>>& faces) {
  for (const auto& [pixels, bold] : faces) {
    // The labels' family (Label.qml); a line of the game's own letters, so that the shaping of both scripts is ready.
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    QTextLayout layout(QStringLiteral("贝壳湾 99%"), font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
  }
}

}  // namespace engine
