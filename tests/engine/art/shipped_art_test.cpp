/*
 * Draws the listed pictures through Rasterise and judges the pixels and the log, with no reference
 * images. One test wants no null image and no logged error; the other boils each "Piece/" picture
 * down to a list of numbers and compares the lists pair by pair. Both need the Qt application made
 * first.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <algorithm>
#include <cmath>

#include "engine/art/picture.h"
#include "engine/art/raster.h"
#include "engine/base/log.h"

namespace engine {
namespace {

// Qt allows one application object per process, so a later call returns early. The platform must
// be set before construction, and argc and argv are static because Qt keeps using them.
void EnsureApplication() {
  if (QCoreApplication::instance()) return;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "engine_tests";
  static char* argv[] = {name, nullptr};
  new QGuiApplication(argc, argv);
}

TEST(ShippedArtTest, EveryPictureDrawsWithoutAFault) {
  EnsureApplication();
  ReloadPictures();
  TakeLogLines();
  const std::vector<Sprite> keys = PictureKeys();
  EXPECT_GT(keys.size(), 400u);
  for (const Sprite& key : keys) EXPECT_FALSE(Rasterise(key, QSize(48, 48)).isNull()) << key;
  for (const LogLine& line : TakeLogLines()) EXPECT_NE(line.level, LogLevel::kError) << line.text;
}

/// A coarse look at a picture on a board cell: what a player tells pieces apart by.
std::vector<float> Look(const Sprite& key) {
  const QImage image = Rasterise(key, QSize(105, 105)).scaled(21, 21, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  std::vector<float> look;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor colour = QColor::fromRgba(image.pixel(x, y));
      for (int channel : {colour.red(), colour.green(), colour.blue(), colour.alpha()}) look.push_back(channel);
    }
  }
  return look;
}

TEST(ShippedArtTest, NoTwoPiecesLookAlikeOnTheBoard) {
  EnsureApplication();
  const std::vector<Sprite> keys = PictureKeys("Piece/");
  std::vector<std::vector<float>> looks;
  for (const Sprite& key : keys) looks.push_back(Look(key));
  std::vector<std::pair<float, std::string>> pairs;
  for (size_t a = 0; a < looks.size(); ++a) {
    for (size_t b = a + 1; b < looks.size(); ++b) {
      float difference = 0;
      for (size_t i = 0; i < looks[a].size(); ++i) difference += std::abs(looks[a][i] - looks[b][i]);
      // The mean difference per channel, on a scale of 0 to 255. A look holds 21 * 21 * 4 = 1764
      // numbers, so passing takes a sum above 5292. With the difference first in the pair, sorting
      // puts the most alike pair at the front.
      pairs.emplace_back(difference / looks[a].size(), keys[a] + " and " + keys[b]);
    }
  }
  std::sort(pairs.begin(), pairs.end());
  EXPECT_GT(pairs[0].first, 3.f) << pairs[0].second;
}

}  // namespace
}  // namespace engine
