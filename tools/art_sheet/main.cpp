// art_sheet: draws pictures on labelled sheets, so that a designer can look at them side by side.
//
//   build/bin/art_sheet OUT.png [--size N] [--columns N] [--board] KEY_OR_PREFIX...
//
// An argument that is a key draws that picture; any other draws every key that begins with it. Over 120 pictures go
// on further pages, OUT-2.png and on. `--board` puts each picture on a board cell, as the player sees it. Exits 1
// when a picture logs an error.
#include <fmt/core.h>

#include <QFont>
#include <QGuiApplication>
#include <QPainter>
#include <algorithm>
#include <string>
#include <vector>

#include "engine/art/picture.h"
#include "engine/art/raster.h"
#include "engine/base/log.h"

namespace {

// What the command line asked for. A size or column count given there is raised to at least 8, so
// the column count can safely divide in the layout. The keys are still as typed, either whole keys
// or prefixes.
struct Options {
  std::string out;
  int size = 105;
  int columns = 12;
  bool board = false;
  std::vector<std::string> keys;
};

// Pages count from 0, and the first keeps the name as given. With sheet.png, page 1 becomes
// sheet-2.png.
std::string PageFile(const std::string& out, int page) {
  if (page == 0) return out;
  const size_t dot = out.rfind(".png");
  return fmt::format("{}-{}.png", dot == std::string::npos ? out : out.substr(0, dot), page + 1);
}

/// The label under a picture: the key without the part that all keys of the sheet share.
std::string Label(const std::string& key, const std::string& shared) { return key.substr(shared.size()); }

/// Numbers in keys count: Piece/9 before Piece/10.
bool NaturalLess(const std::string& a, const std::string& b) {
  size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    if (std::isdigit(static_cast<unsigned char>(a[i])) && std::isdigit(static_cast<unsigned char>(b[j]))) {
      size_t ei = i, ej = j;
      while (ei < a.size() && std::isdigit(static_cast<unsigned char>(a[ei]))) ++ei;
      while (ej < b.size() && std::isdigit(static_cast<unsigned char>(b[ej]))) ++ej;
      const std::string_view na(a.data() + i, ei - i), nb(b.data() + j, ej - j);
      // The longer run of digits counts as the larger number and runs of equal length compare as
      // text, so nothing is converted and a long number can't overflow. Leading zeros add length:
      // 007 sorts after 10.
      if (na.size() != nb.size()) return na.size() < nb.size();
      if (na != nb) return na < nb;
      i = ei;
      j = ej;
    } else {
      if (a[i] != b[j]) return a[i] < b[j];
      ++i;
      ++j;
    }
  }
  // One key has run out, and the one with less left goes first. Equal keys give false, as
  // std::sort requires.
  return a.size() - i < b.size() - j;
}

// The result begins every key, which Label relies on when it cuts by length. A single key Piece/9
// gives Piece/ and so the label 9.
std::string SharedPrefix(const std::vector<std::string>& keys) {
  if (keys.empty()) return {};
  std::string shared = keys.front().substr(0, keys.front().rfind('/') + 1);
  for (const std::string& key : keys) {
    // Piece/Food/ against the key Piece/Tool/2 looks for a slash before its last one and shrinks
    // to Piece/, so labels start at a whole name.
    while (!shared.empty() && !key.starts_with(shared))
      shared = shared.substr(0, shared.rfind('/', shared.size() - 2) + 1);
  }
  return shared;
}

// Returns the number of pages written, 0 for no keys, or -1 at the first page that can't be saved;
// pages saved earlier stay on disk.
int WriteSheets(const Options& options, const std::vector<std::string>& keys) {
  constexpr int kPerPage = 120;
  constexpr int kGap = 10;
  constexpr int kLabel = 26;
  const std::string shared = SharedPrefix(keys);
  const int cell = options.size;
  int written = 0;
  for (size_t first = 0; first < keys.size(); first += kPerPage) {
    const int count = static_cast<int>(std::min<size_t>(kPerPage, keys.size() - first));
    const int columns = std::min(options.columns, count);
    // Rounds up: 13 pictures in 12 columns give (13 + 11) / 12 = 2 rows. At size 105 that page is
    // 10 + 12 * 115 = 1390 pixels wide and 10 + 2 * 141 = 292 high.
    const int rows = (count + columns - 1) / columns;
    QImage page(kGap + columns * (cell + kGap), kGap + rows * (cell + kLabel + kGap),
                QImage::Format_ARGB32_Premultiplied);
    page.fill(QColor("#fff3d9"));
    QPainter painter(&page);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font("Noto Sans CJK SC");
    font.setPixelSize(16);
    painter.setFont(font);
    for (int i = 0; i < count; ++i) {
      const std::string& key = keys[first + i];
      const int x = kGap + (i % columns) * (cell + kGap);
      const int y = kGap + (i / columns) * (cell + kLabel + kGap);
      if (options.board) {
        painter.setPen(Qt::NoPen);
        // Adding the row shifts the pattern: with 12 columns, picture 12 starts the second row
        // with 12 + 1, odd, under the even picture 0.
        painter.setBrush(QColor((i + i / columns) % 2 ? "#f7dba7" : "#fbe6bd"));
        painter.drawRoundedRect(QRectF(x, y, cell, cell), 8, 8);
      } else {
        painter.setPen(QColor("#ead1a6"));
        painter.setBrush(Qt::NoBrush);
        // The half pixel puts the thin frame on the pixels just outside the cell, so the picture
        // doesn't cover it.
        painter.drawRect(QRectF(x - 0.5, y - 0.5, cell + 1, cell + 1));
      }
      const Vec2 design = engine::PictureSize(key);
      QSize size(cell, cell);
      if (design.x > 0 && design.y > 0) {
        // The tighter side decides, which keeps the proportions: a 210 by 105 design in a cell of
        // 105 gets 0.5 and is drawn 105 by 52. A very thin picture keeps at least one pixel.
        const float fit = std::min(cell / design.x, cell / design.y);
        size = QSize(std::max(1, static_cast<int>(design.x * fit)), std::max(1, static_cast<int>(design.y * fit)));
      }
      const QImage image = engine::Rasterise(key, size);
      // A picture that yields no image leaves its cell empty but still labelled.
      if (!image.isNull()) {
        painter.drawImage(x + (cell - image.width()) / 2, y + (cell - image.height()) / 2, image);
      }
      painter.setPen(QColor("#6b4223"));
      painter.drawText(QRect(x - kGap / 2, y + cell, cell + kGap, kLabel), Qt::AlignCenter,
                       QString::fromStdString(Label(key, shared)));
    }
    painter.end();
    const std::string file = PageFile(options.out, static_cast<int>(first / kPerPage));
    if (!page.save(QString::fromStdString(file))) {
      fmt::print(stderr, "art_sheet: cannot write {}\n", file);
      return -1;
    }
    fmt::print("{}\n", file);
    ++written;
  }
  return written;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  std::vector<std::string> args(argv + 1, argv + argc);
  for (size_t i = 0; i < args.size(); ++i) {
    if ((args[i] == "--size" || args[i] == "--columns") && i + 1 < args.size()) {
      (args[i] == "--size" ? options.size : options.columns) = std::max(8, std::stoi(args[++i]));
    } else if (args[i] == "--board") {
      options.board = true;
    } else if (options.out.empty()) {
      options.out = args[i];
    } else {
      options.keys.push_back(args[i]);
    }
  }
  if (options.out.empty() || options.out == "--help" || options.keys.empty()) {
    fmt::print(stderr, "Usage: art_sheet OUT.png [--size N] [--columns N] [--board] KEY_OR_PREFIX...\n");
    return 2;
  }
  // Qt reads the platform when the application object is built, so this has to come first. Without
  // a display the sheets are drawn offscreen.
  if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  QGuiApplication app(argc, argv);

  std::vector<std::string> keys;
  for (const std::string& wanted : options.keys) {
    // An exact key wins over its use as a prefix: if Piece/1 exists, Piece/10 isn't drawn with it.
    if (engine::HasPicture(wanted)) {
      keys.push_back(wanted);
      continue;
    }
    std::vector<std::string> found = engine::PictureKeys(wanted);
    // Sorting within one argument keeps the arguments' own order on the sheet. A key matched by
    // two arguments is drawn twice.
    std::sort(found.begin(), found.end(), NaturalLess);
    if (found.empty()) fmt::print(stderr, "art_sheet: no picture begins with \"{}\"\n", wanted);
    keys.insert(keys.end(), found.begin(), found.end());
  }
  const int pages = WriteSheets(options, keys);
  int errors = 0;
  // Read after the drawing, so that errors logged while rasterising count towards the exit code.
  for (const engine::LogLine& line : engine::TakeLogLines()) errors += line.level == engine::LogLevel::kError;
  fmt::print("art_sheet: {} picture(s) on {} page(s), {} error(s)\n", keys.size(), std::max(0, pages), errors);
  return pages < 0 || errors ? 1 : 0;
}
