#include "engine/platform/outline_pictures.h"

#include <QPainter>
#include <QTextLayout>
#include <QUrl>
#include <QUrlQuery>
#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include "engine/platform/noted_pictures.h"

namespace engine {
namespace {

// No outline is drawn larger than this on a side, as no picture is.
constexpr int kLargestSide = 4096;

/// Shared by the game's thread and the drawing thread; never destroyed, since the thread may outlive a run.
struct Ahead {
  std::mutex mutex;
  std::condition_variable drawn;
  /// Asked for and not yet begun.
  std::set<QString> waiting;
  /// The outline that the thread is drawing now; empty between outlines.
  QString drawing;
  std::map<QString, QImage> images;
};

Ahead& TheAhead() {
  static auto* ahead = new Ahead();
  return *ahead;
}

}  // namespace

QImage DrawOutline(const QString& spec) {
  const QUrlQuery query(spec);
  const auto get = [&](const char* name) {
    return QUrl::fromPercentEncoding(query.queryItemValue(name, QUrl::FullyEncoded).toUtf8());
  };
  const QString text = get("t");
  const double shift = get("s").toDouble();
  const double width = get("w").toDouble();
  const double height = get("h").toDouble();
  const QPointF pad(get("padx").toDouble(), get("pady").toDouble());
  const double scale = get("k").toDouble();
  const QSizeF whole(width + 2 * pad.x(), height + 2 * pad.y());
  if (text.isEmpty() || whole.isEmpty() || scale <= 0) {
    QImage blank(1, 1, QImage::Format_ARGB32_Premultiplied);
    blank.fill(Qt::transparent);
    return blank;
  }
  // The same pixels as a layer of the label's size at the screen's scale.
  QImage image(std::min(kLargestSide, static_cast<int>(std::ceil(whole.width() * scale))),
               std::min(kLargestSide, static_cast<int>(std::ceil(whole.height() * scale))),
               QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);

  QFont font(get("family"));
  font.setPixelSize(std::max(1, get("px").toInt()));
  font.setBold(get("bold") == "1");
  // Laid out once as the label lays out its one line: as wide as the label, aligned within it.
  QTextLayout layout(text, font);
  QTextOption option(Qt::Alignment(get("ha").toInt()));
  option.setWrapMode(QTextOption::NoWrap);
  layout.setTextOption(option);
  layout.setCacheEnabled(true);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  if (line.isValid()) {
    line.setLineWidth(width);
    line.setPosition(QPointF(0, 0));
  }
  layout.endLayout();
  const int vertical = get("va").toInt();
  const double top = vertical & Qt::AlignVCenter  ? (height - line.height()) / 2
                     : vertical & Qt::AlignBottom ? height - line.height()
                                                  : 0;
  // The text is drawn once, in the outline's colour, and that one copy is laid down at the eight points round its
  // place: the same pixels as eight drawings of the text where the shift is whole pixels, and a fraction of a pixel
  // off where it is not.
  const QSizeF pixelsPerUnit(image.width() / whole.width(), image.height() / whole.height());
  QImage copy(image.size(), QImage::Format_ARGB32_Premultiplied);
  copy.fill(Qt::transparent);
  {
    QPainter letters(&copy);
    letters.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    letters.scale(pixelsPerUnit.width(), pixelsPerUnit.height());
    letters.setPen(QColor::fromRgba(get("c").toUInt(nullptr, 16)));
    layout.draw(&letters, QPointF(pad.x(), pad.y() + top));
  }
  QPainter painter(&image);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      if (dx == 0 && dy == 0) continue;
      painter.drawImage(QPointF(dx * shift * pixelsPerUnit.width(), dy * shift * pixelsPerUnit.height()), copy);
    }
  }
  painter.end();
  return image;
}

void DrawOutlinesAhead(const std::vector<QString>& specs) {
  Ahead& ahead = TheAhead();
  std::vector<QString> asked;
  {
    const std::lock_guard lock(ahead.mutex);
    for (const QString& spec : specs) {
      if (ahead.waiting.contains(spec) || ahead.images.contains(spec)) continue;
      ahead.waiting.insert(spec);
      asked.push_back(spec);
    }
  }
  if (asked.empty()) return;
  std::thread([asked = std::move(asked)] {
    Ahead& ahead = TheAhead();
    for (const QString& spec : asked) {
      {
        const std::lock_guard lock(ahead.mutex);
        // A label that came for it first drew it itself.
        if (!ahead.waiting.erase(spec)) continue;
        ahead.drawing = spec;
      }
      QImage image = DrawOutline(spec);
      const std::lock_guard lock(ahead.mutex);
      ahead.drawing.clear();
      ahead.images.insert_or_assign(spec, std::move(image));
      ahead.drawn.notify_all();
    }
  }).detach();
}

std::optional<QImage> TakeOutlineAhead(const QString& spec) {
  Ahead& ahead = TheAhead();
  std::unique_lock lock(ahead.mutex);
  // One being drawn is waited for; one that the thread has not begun is left to the label, and the thread passes it
  // over.
  ahead.drawn.wait(lock, [&] { return ahead.drawing != spec; });
  ahead.waiting.erase(spec);
  const auto found = ahead.images.find(spec);
  if (found == ahead.images.end()) return std::nullopt;
  QImage image = std::move(found->second);
  ahead.images.erase(found);
  return image;
}

bool OutlinesAheadIdle() {
  Ahead& ahead = TheAhead();
  const std::lock_guard lock(ahead.mutex);
  return ahead.waiting.empty() && ahead.drawing.isEmpty();
}

void ForgetOutlinesAhead() {
  Ahead& ahead = TheAhead();
  std::map<QString, QImage> dropped;
  const std::lock_guard lock(ahead.mutex);
  dropped.swap(ahead.images);
}

}  // namespace engine
