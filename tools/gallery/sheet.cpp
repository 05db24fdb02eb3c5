/*
 * Draws labelled pictures into a grid and saves one PNG per full or partly filled page. Each
 * entry's picture comes from its file or is rasterised from its key, is scaled into its cell and
 * gets its label beneath. The caller receives the paths of the pages that were saved.
 */
#include "sheet.h"

#include <fmt/core.h>

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include "engine/art/raster.h"

namespace gallery {

std::vector<std::string> WriteSheets(const std::vector<SheetEntry>& entries, const std::string& prefix, int columns,
                                     int rows, int cellWidth, int cellHeight) {
  constexpr int kLabel = 34;
  constexpr int kGap = 12;
  std::vector<std::string> written;
  // Columns and rows must be positive, or the loop would never move on.
  const int perPage = columns * rows;
  for (size_t first = 0; first < entries.size(); first += perPage) {
    const int count = static_cast<int>(std::min<size_t>(perPage, entries.size() - first));
    // Rounds up, so the last page is only as tall as it needs: 5 entries in 4 columns give (5 + 3)
    // / 4 = 2 rows.
    const int usedRows = (count + columns - 1) / columns;
    QImage page(columns * (cellWidth + kGap) + kGap, usedRows * (cellHeight + kLabel + kGap) + kGap,
                QImage::Format_ARGB32_Premultiplied);
    page.fill(QColor("#fff3d9"));
    QPainter painter(&page);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QFont font("Noto Sans CJK SC");
    font.setPixelSize(22);
    painter.setFont(font);
    for (int i = 0; i < count; ++i) {
      const SheetEntry& entry = entries[first + i];
      const int x = kGap + (i % columns) * (cellWidth + kGap);
      // With 4 columns of 300 by 600 cells, entry 5 lands in column 1, row 1, at x = 12 + 312 =
      // 324 and y = 12 + 646 = 658.
      const int y = kGap + (i / columns) * (cellHeight + kLabel + kGap);
      const QRect cell(x, y, cellWidth, cellHeight);
      QImage image;
      if (!entry.file.empty()) {
        image.load(QString::fromStdString(entry.file));
      } else {
        image = engine::Rasterise(entry.pictureKey, QSize(cellWidth, cellHeight));
      }
      // An entry whose picture is null keeps its place as a blank cell, which lets callers pad a
      // row with empty entries.
      if (!image.isNull()) {
        const QImage scaled = image.scaled(cell.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        painter.drawImage(x + (cellWidth - scaled.width()) / 2, y + (cellHeight - scaled.height()) / 2, scaled);
      }
      // A long window name is set smaller rather than cut off at the cell's edges.
      const QString label = QString::fromStdString(entry.label);
      QFont fitted = font;
      while (fitted.pixelSize() > 12 && QFontMetrics(fitted).horizontalAdvance(label) > cellWidth) {
        fitted.setPixelSize(fitted.pixelSize() - 1);
      }
      painter.setFont(fitted);
      painter.setPen(QColor("#6b4223"));
      painter.drawText(QRect(x, y + cellHeight, cellWidth, kLabel), Qt::AlignCenter, label);
    }
    // The painter has to let go of the page before it is saved.
    painter.end();
    const std::string file = fmt::format("{}-{}.png", prefix, first / perPage + 1);
    // A page that fails to save is left out of the result, and later pages keep their numbers.
    if (page.save(QString::fromStdString(file))) written.push_back(file);
  }
  return written;
}

}  // namespace gallery
