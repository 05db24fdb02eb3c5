#include "engine/art/picture.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <chrono>
#include <cmath>
#include <functional>
#include <set>
#include <thread>

#include "engine/art/effects.h"
#include "engine/art/image_shelf.h"
#include "engine/art/raster.h"
#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/scene/stage.h"

namespace engine {
namespace {

constexpr char kFixture[] = "art/zz_test/fixture.json";

/// Pictures need the application object; the suite has none of its own.
void EnsureApplication() {
  if (QCoreApplication::instance()) return;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "engine_tests";
  static char* argv[] = {name, nullptr};
  new QGuiApplication(argc, argv);
}

class PictureTest : public testing::Test {
 protected:
  void SetUp() override {
    EnsureApplication();
    TakeLogLines();
  }
  void TearDown() override {
    ClearAssetOverrides();
    ReloadPictures();
  }

  static void Use(const std::string& recipes, const std::string& file = kFixture) {
    OverrideAsset(file, recipes);
    ReloadPictures();
  }

  static std::vector<std::string> Errors() {
    std::vector<std::string> errors;
    for (const LogLine& line : TakeLogLines()) {
      if (line.level == LogLevel::kError) errors.push_back(line.text);
    }
    return errors;
  }

  /// The straight colour at a point, from the top left, of the picture drawn at 100 x 100.
  static QColor At(const std::string& key, int x, int y, Color tint = {}, bool grey = false) {
    const QImage image = Rasterise(key, QSize(100, 100), tint, grey);
    if (image.isNull()) return QColor(0, 0, 0, 0);
    return QColor::fromRgba(image.convertToFormat(QImage::Format_ARGB32).pixel(x, y));
  }
};

bool Near(QColor a, QColor b, int slack = 3) {
  return std::abs(a.red() - b.red()) <= slack && std::abs(a.green() - b.green()) <= slack &&
         std::abs(a.blue() - b.blue()) <= slack && std::abs(a.alpha() - b.alpha()) <= slack;
}

TEST_F(PictureTest, ShapesFillTheirPlaceInTheColourGiven) {
  Use(R"({
    "T/box": {"size": [100, 100], "layers": [{"rect": [50, 100], "at": [-25, 0], "fill": "#ff0000"}]},
    "T/darker": {"size": [100, 100], "layers": [{"rect": [100, 100], "fill": "#c86432-50"}]},
    "T/lighter": {"size": [100, 100], "layers": [{"rect": [100, 100], "fill": "#000000+50"}]},
    "T/ramp": {"size": [100, 100], "layers": [{"rect": [100, 100], "fill": ["#000000", "#ffffff"]}]},
    "T/turned": {"size": [100, 100], "layers": [{"rect": [50, 100], "at": [-25, 0], "fill": "#ff0000", "flip": "x"}]}
  })");
  EXPECT_TRUE(Near(At("T/box", 20, 50), QColor("#ff0000")));
  EXPECT_EQ(At("T/box", 80, 50).alpha(), 0);
  EXPECT_TRUE(Near(At("T/darker", 50, 50), QColor(100, 50, 25)));
  EXPECT_TRUE(Near(At("T/lighter", 50, 50), QColor(128, 128, 128), 2));
  EXPECT_LT(At("T/ramp", 50, 5).red(), 30);
  EXPECT_GT(At("T/ramp", 50, 95).red(), 225);
  // A flip turns the layer round its own place, not the picture's centre.
  EXPECT_TRUE(Near(At("T/turned", 20, 50), QColor("#ff0000")));
  EXPECT_TRUE(Errors().empty());
}

TEST_F(PictureTest, TheCacheDropsTheLeastRecentlyAskedIdleImagesAndKeepsShownOnes) {
  Use(R"({"T/box": {"size": [100, 100], "layers": [{"rect": [100, 100], "fill": "#ff0000"}]}})");
  // Each drawing is 4 MB; a dozen of them that nothing holds pass what the cache keeps of idle ones.
  const auto draw = [](int i) { return Rasterise("T/box", QSize(1024, 1024 + i)); };
  const QImage shown = draw(0);
  std::vector<qint64> idle;
  for (int i = 1; i <= 12; ++i) idle.push_back(draw(i).cacheKey());
  EXPECT_EQ(draw(0).cacheKey(), shown.cacheKey()) << "a shown image is never dropped";
  EXPECT_EQ(draw(12).cacheKey(), idle.back()) << "the last drawn waits for its next use";
  EXPECT_NE(draw(1).cacheKey(), idle.front()) << "the first idle one went and is drawn anew";
  EXPECT_TRUE(Errors().empty());
}

TEST_F(PictureTest, PicturesDrawnAheadAreThoseThatAShowingWouldDraw) {
  // A family, a picture that shows another with its own parameters, and an emoji: the drawing threads copy each
  // recipe that they meet, the rows' parameters with it.
  Use(R"({
    "T/swatch": {"size": [100, 100], "params": {"main": "#0000ff"},
                 "layers": [{"rect": [80, 80], "fill": "$main"}, {"emoji": "⭐", "size": 40, "at": [20, 20]}]},
    "T/framed": {"size": [100, 100], "layers": [{"rect": [100, 100], "fill": "#222222"}, {"use": "T/swatch", "scale": 0.7}]},
    "flags": {"rows": {"a": {"main": "#ff0000"}, "b": {"main": "#00ff00"}, "c": {"main": "#808080"},
                       "d": {"main": "#ffcc00"}, "e": {"main": "#00ccff"}, "f": {"main": "#cc00ff"}},
              "keys": {"T/flag_*": {"use": "T/swatch"}, "T/flag_*_framed": {"use": "T/framed", "with": {"main": "$main-30"}}}}
  })");
  const std::vector<Sprite> keys = PictureKeys("T/");
  ASSERT_EQ(keys.size(), 14u);
  const Vec2 design{60, 60};
  const QSize pixels(static_cast<int>(std::ceil(design.x * DevicePixelsPerUnit())),
                     static_cast<int>(std::ceil(design.y * DevicePixelsPerUnit())));
  std::vector<QImage> alone;
  for (const Sprite& key : keys) alone.push_back(Rasterise(key, pixels).copy());
  ReloadPictures();
  // Shown at once after they are handed over: some are drawn ahead by then, some are being drawn and waited for, and
  // the rest are taken back from the queue and drawn by the showing.
  PreparePictures(keys, design);
  for (size_t k = 0; k < keys.size(); ++k) EXPECT_TRUE(Rasterise(keys[k], pixels) == alone[k]) << keys[k];
  // Handed over and left for the threads alone, they are found drawn.
  ReloadPictures();
  PreparePictures(keys, design);
  for (int wait = 0; wait < 200 && MeasurePictureCaches().idle <
                                       static_cast<long long>(keys.size()) * pixels.width() * pixels.height() * 4;
       ++wait) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  for (size_t k = 0; k < keys.size(); ++k) EXPECT_TRUE(Rasterise(keys[k], pixels) == alone[k]) << keys[k];
  EXPECT_TRUE(Errors().empty());
}

TEST_F(PictureTest, ParametersComeFromRowsWithAndDefaults) {
  Use(R"({
    "T/swatch": {"size": [100, 100], "params": {"main": "#0000ff"}, "layers": [{"rect": [100, 100], "fill": "$main"}]},
    "T/red": {"use": "T/swatch", "with": {"main": "#ff0000"}},
    "T/lit": {"use": "T/swatch", "with": {"main": "#000000"}, "layers": []},
    "flags": {"rows": {"green": {"main": "#00ff00"}, "grey": {"main": "#808080"}},
              "keys": {"T/flag_*": {"use": "T/swatch"}, "T/flag_*_light": {"use": "T/swatch", "with": {"main": "$main+50"}}}}
  })");
  EXPECT_TRUE(Near(At("T/swatch", 50, 50), QColor("#0000ff")));
  EXPECT_TRUE(Near(At("T/red", 50, 50), QColor("#ff0000")));
  EXPECT_TRUE(Near(At("T/flag_green", 50, 50), QColor("#00ff00")));
  EXPECT_TRUE(Near(At("T/flag_grey_light", 50, 50), QColor(192, 192, 192), 2));
  // A layer with two kinds is a fault of the recipe.
  EXPECT_TRUE(Rasterise("T/lit", QSize(10, 10)).isNull());
  EXPECT_EQ(Errors().size(), 1u);
  EXPECT_EQ(PictureKeys("T/flag_"),
            (std::vector<std::string>{"T/flag_green", "T/flag_green_light", "T/flag_grey", "T/flag_grey_light"}));
}

TEST_F(PictureTest, SizesComeFromTheRecipeOrWhatItShows) {
  Use(R"({
    "T/plain": "⭐",
    "T/wide": {"size": [300, 100], "layers": [{"rect": [10, 10], "fill": "#ffffff"}]},
    "T/shown": {"use": "T/wide", "opacity": 0.5},
    "T/chest": {"shape": "kit/chest"}
  })");
  EXPECT_EQ(PictureSize("T/plain"), (Vec2{128, 128}));
  EXPECT_EQ(PictureSize("T/wide"), (Vec2{300, 100}));
  EXPECT_EQ(PictureSize("T/shown"), (Vec2{300, 100}));
  EXPECT_EQ(PictureSize("T/chest"), (Vec2{120, 110}));
  EXPECT_TRUE(Errors().empty());
}

TEST_F(PictureTest, BlendsWorkOnTheEarlierLayersOfTheirList) {
  Use(R"({
    "T/inside": {"size": [100, 100], "layers": [
      {"ellipse": [50, 50], "fill": "#ffffff"},
      {"rect": [100, 100], "fill": "#ff0000", "blend": "inside"}]},
    "T/erase": {"size": [100, 100], "layers": [
      {"rect": [100, 100], "fill": "#00ff00"},
      {"rect": [20, 20], "fill": "#000000", "blend": "erase"}]},
    "T/nested": {"size": [100, 100], "layers": [
      {"rect": [100, 100], "fill": "#0000ff"},
      {"layers": [{"ellipse": [20, 20], "fill": "#ffffff"}, {"rect": [100, 100], "fill": "#ff0000", "blend": "inside"}]}]}
  })");
  EXPECT_TRUE(Near(At("T/inside", 50, 50), QColor("#ff0000")));
  EXPECT_EQ(At("T/inside", 5, 5).alpha(), 0);
  EXPECT_EQ(At("T/erase", 50, 50).alpha(), 0);
  EXPECT_TRUE(Near(At("T/erase", 10, 10), QColor("#00ff00")));
  // The inner list's blend leaves the blue of the outer list alone.
  EXPECT_TRUE(Near(At("T/nested", 50, 50), QColor("#ff0000")));
  EXPECT_TRUE(Near(At("T/nested", 5, 5), QColor("#0000ff")));
}

TEST_F(PictureTest, ColourEffectsAndCopies) {
  Use(R"({
    "T/shadow": {"size": [100, 100], "layers": [{"rect": [40, 40], "fill": "#ff0000", "silhouette": "#000000"}]},
    "T/grey": {"size": [100, 100], "layers": [{"rect": [100, 100], "fill": "#ff0000", "grey": 1}]},
    "T/hue": {"size": [100, 100], "layers": [{"rect": [100, 100], "fill": "#ff0000", "hue": 120}]},
    "T/faint": {"size": [100, 100], "layers": [{"rect": [100, 100], "fill": "#ff0000", "opacity": 0.5}]},
    "T/rim": {"size": [100, 100], "layers": [{"rect": [40, 40], "fill": "#ff0000", "outline": "#0000ff", "outlineWidth": 10}]},
    "T/pair": {"size": [100, 100], "layers": [{"rect": [20, 20], "fill": "#ff0000", "copies": [[-30, 0], [30, 0, 2]]}]}
  })");
  EXPECT_TRUE(Near(At("T/shadow", 50, 50), QColor("#000000")));
  EXPECT_TRUE(Near(At("T/grey", 50, 50), QColor(76, 76, 76), 2));
  EXPECT_GT(At("T/hue", 50, 50).green(), 200);
  EXPECT_NEAR(At("T/faint", 50, 50).alpha(), 128, 2);
  EXPECT_TRUE(Near(At("T/rim", 50, 50), QColor("#ff0000")));
  EXPECT_TRUE(Near(At("T/rim", 26, 50), QColor("#0000ff")));
  EXPECT_EQ(At("T/rim", 10, 50).alpha(), 0);
  EXPECT_TRUE(Near(At("T/pair", 20, 50), QColor("#ff0000")));
  EXPECT_EQ(At("T/pair", 50, 50).alpha(), 0);
  EXPECT_TRUE(Near(At("T/pair", 89, 50), QColor("#ff0000")));
  EXPECT_TRUE(Errors().empty());
}

TEST_F(PictureTest, ASmallLayerWithEffectsOnABigPictureDrawsAsOverTheWholePicture) {
  // Layers with effects are worked on only where they show; the picture must come out as when the whole picture was
  // worked on: a tinted, rimmed, faint square in the middle and a rimmed one whose rim runs off the edge.
  Use(R"({"T/big": {"size": [600, 600], "layers": [
    {"rect": [600, 600], "fill": "#208040"},
    {"rect": [40, 40], "at": [-100, -80], "fill": "#c06030", "tint": "#3060c0a0", "outline": "#ffffff",
     "outlineWidth": 4, "opacity": 0.7},
    {"rect": [30, 30], "at": [290, 0], "fill": "#e0c020", "hue": 90, "outline": "#402010", "outlineWidth": 6}
  ]}})");
  const QImage drawn = Rasterise("T/big", QSize(600, 600));
  ASSERT_FALSE(drawn.isNull());

  QImage expected(600, 600, QImage::Format_ARGB32_Premultiplied);
  expected.fill(Qt::transparent);
  QPainter painter(&expected);
  const auto hints = QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing;
  painter.setRenderHints(hints);
  painter.translate(300, 300);
  const auto square = [](float side) {
    QPainterPath path;
    path.addRoundedRect(QRectF(-side / 2, -side / 2, side, side), 0, 0);
    return path;
  };
  painter.fillPath(square(600), QColor("#208040"));
  const auto whole = [&](QPointF at, float side, QColor fill, const std::function<void(QImage&)>& effects,
                         float opacity) {
    QImage own(600, 600, QImage::Format_ARGB32_Premultiplied);
    own.fill(Qt::transparent);
    QPainter inner(&own);
    inner.setRenderHints(hints);
    inner.setWorldTransform(painter.worldTransform());
    inner.translate(at);
    inner.fillPath(square(side), fill);
    inner.end();
    effects(own);
    painter.save();
    painter.resetTransform();
    painter.setOpacity(opacity);
    painter.drawImage(0, 0, own);
    painter.restore();
  };
  whole(
      {-100, -80}, 40, QColor("#c06030"),
      [](QImage& own) {
        art::RepaintInShades(own, QColor("#3060c0a0"));
        art::AddOutline(own, QColor("#ffffff"), 4);
      },
      0.7f);
  whole(
      {290, 0}, 30, QColor("#e0c020"),
      [](QImage& own) {
        art::TurnHue(own, 90);
        art::AddOutline(own, QColor("#402010"), 6);
      },
      1);
  painter.end();

  int differing = 0;
  for (int y = 0; y < 600; ++y) {
    for (int x = 0; x < 600; ++x) differing += drawn.pixel(x, y) != expected.pixel(x, y);
  }
  EXPECT_EQ(differing, 0);
  EXPECT_TRUE(Errors().empty());
}

TEST_F(PictureTest, ALayerWithEffectsThatDrawsPastItsOwnSizeIsDrawnWhole) {
  // A layer with effects is drawn apart near where its kind says it draws; a picture that draws past its own size, and
  // a layer turned and copied, must still come out whole.
  Use(R"({"T/wide": {"size": [20, 20], "layers": [{"rect": [90, 8], "fill": "#ff0000"}]},
          "T/host": {"size": [100, 100], "layers": [
            {"use": "T/wide", "silhouette": "#0000ff"},
            {"rect": [10, 10], "at": [0, 30], "fill": "#00ff00", "rotate": 45, "opacity": 0.5,
             "copies": [[-30, 0], [30, 0]]}]}})");
  EXPECT_TRUE(Near(At("T/host", 8, 50), QColor("#0000ff")));
  EXPECT_TRUE(Near(At("T/host", 91, 50), QColor("#0000ff")));
  EXPECT_EQ(At("T/host", 50, 60).alpha(), 0);
  EXPECT_TRUE(Near(At("T/host", 20, 80), QColor(0, 255, 0, 128), 4));
  EXPECT_TRUE(Near(At("T/host", 80, 80), QColor(0, 255, 0, 128), 4));
  EXPECT_TRUE(Near(At("T/host", 20, 85), QColor(0, 255, 0, 128), 4));
  EXPECT_TRUE(Errors().empty());
}

TEST_F(PictureTest, ASolidSilhouetteKeepsEveryAlphaAndTakesTheColour) {
  // One pixel for each alpha, of mixed colours; a solid colour and one a shade short of solid must agree.
  QImage solid(256, 1, QImage::Format_ARGB32_Premultiplied);
  for (int alpha = 0; alpha < 256; ++alpha) {
    solid.setPixel(alpha, 0, qPremultiply(qRgba(alpha, 255 - alpha, 90, alpha)));
  }
  QImage almost = solid;
  art::Silhouette(solid, QColor(200, 120, 40));
  art::Silhouette(almost, QColor(200, 120, 40, 254));
  for (int alpha = 0; alpha < 256; ++alpha) {
    const QRgb a = solid.pixel(alpha, 0), b = almost.pixel(alpha, 0);
    ASSERT_EQ(qAlpha(a), alpha);
    EXPECT_LE(std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)), 3)
        << alpha;
    if (alpha >= 128) {
      EXPECT_NEAR(qRed(qUnpremultiply(a)), 200, 1) << alpha;
    }
  }
}

TEST_F(PictureTest, TintAndGreyAreAppliedToTheDrawnImage) {
  Use(R"({"T/red": {"size": [100, 100], "layers": [{"rect": [100, 100], "fill": "#ff8040"}]}})");
  EXPECT_TRUE(Near(At("T/red", 50, 50, Color{1, 1, 1, 1}), QColor("#ff8040")));
  EXPECT_TRUE(Near(At("T/red", 50, 50, Color{0.5f, 1, 1, 1}), QColor(128, 128, 64)));
  EXPECT_NEAR(At("T/red", 50, 50, Color{1, 1, 1, 0.3f}).alpha(), 77, 2);
  const QColor grey = At("T/red", 50, 50, Color{}, true);
  EXPECT_EQ(grey.red(), grey.green());
  EXPECT_EQ(grey.green(), grey.blue());
  // The plain picture is unchanged by the recoloured ones drawn from it.
  EXPECT_TRUE(Near(At("T/red", 50, 50), QColor("#ff8040")));
}

TEST_F(PictureTest, ShapesTakeParametersAndTheirOwnDefaults) {
  OverrideAsset("art/shapes/zz_test/square.svg",
                R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100" data-main="#00ff00">)"
                R"(<rect x="0" y="0" width="50" height="100" fill="$main"/>)"
                R"(<rect x="50" y="0" width="50" height="100" fill="$main-50"/></svg>)");
  Use(R"({
    "T/default": {"shape": "zz_test/square"},
    "T/blue": {"shape": "zz_test/square", "with": {"main": "#0000ff"}},
    "T/escape": {"shape": "../tables/Level"}
  })");
  EXPECT_TRUE(Near(At("T/default", 25, 50), QColor("#00ff00")));
  EXPECT_TRUE(Near(At("T/default", 75, 50), QColor(0, 128, 0), 2));
  EXPECT_TRUE(Near(At("T/blue", 25, 50), QColor("#0000ff")));
  EXPECT_TRUE(Errors().empty());
  EXPECT_TRUE(Rasterise("T/escape", QSize(10, 10)).isNull());
  EXPECT_EQ(Errors().size(), 1u);
}

TEST_F(PictureTest, FaultsAreLoggedErrorsWithTheirPlace) {
  Use(R"({
    "T/typo": {"size": [100, 100], "layers": [{"rect": [10, 10], "fil": "#ffffff"}]},
    "T/unset": {"size": [100, 100], "layers": [{"rect": [10, 10], "fill": "$nothing"}]},
    "T/loop": {"use": "T/loop2"},
    "T/loop2": {"layers": [{"use": "T/loop"}]},
    "T/twice": "⭐"
  })");
  Use(R"({"T/twice": "🌙"})", "art/zz_test/second.json");
  const std::vector<std::string> loading = Errors();
  ASSERT_EQ(loading.size(), 0u);  // Files are read on first use.
  EXPECT_TRUE(HasPicture("T/twice"));
  const std::vector<std::string> duplicate = Errors();
  ASSERT_EQ(duplicate.size(), 1u);
  EXPECT_NE(duplicate[0].find("T/twice"), std::string::npos);

  for (const char* key : {"T/typo", "T/unset", "T/loop", "T/missing"}) {
    EXPECT_TRUE(Rasterise(key, QSize(20, 20)).isNull()) << key;
    const std::vector<std::string> errors = Errors();
    ASSERT_EQ(errors.size(), 1u) << key;
    EXPECT_NE(errors[0].find(key), std::string::npos) << errors[0];
  }
  EXPECT_FALSE(HasPicture("T/missing"));
  // The empty key is no picture, and no fault.
  EXPECT_TRUE(Rasterise("", QSize(20, 20)).isNull());
  EXPECT_TRUE(Errors().empty());
}

TEST_F(PictureTest, EmojiAndLettersDraw) {
  Use(R"({
    "T/emoji": "🐚",
    "T/word": {"size": [200, 100], "layers": [{"text": "贝壳湾", "fontSize": 60, "fill": "#ff0000", "stroke": "#000000"}]}
  })");
  for (const char* key : {"T/emoji", "T/word"}) {
    const QImage image = Rasterise(key, QSize(100, 100));
    ASSERT_FALSE(image.isNull());
    int drawn = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) drawn += qAlpha(image.pixel(x, y)) > 128;
    }
    EXPECT_GT(drawn, 1000) << key;
  }
  EXPECT_TRUE(Errors().empty());
}

TEST_F(PictureTest, ALettersGrownRimCoversWhatARoundPenOfTwiceItsWidthStrokes) {
  // Letters and a thin bar, at rims from thin to thick and at positions off the pixel grid.
  struct Case {
    float radius;
    QPointF at;
    int pixelSize;
  };
  for (const Case c : {Case{1.5f, {20.3, 90.6}, 40}, Case{4.f, {24, 100}, 66}, Case{10.f, {30.5, 110.25}, 73},
                       Case{14.f, {36, 120}, 90}}) {
    QFont font("Noto Sans CJK SC");
    font.setBold(true);
    font.setPixelSize(c.pixelSize);
    QPainterPath path;
    path.addText(c.at, font, "装扮季");
    path.addRect(QRectF(c.at.x(), 150.4, 200, 0.6));
    const QSize size(340, 190);
    QImage coverage(size, QImage::Format_Alpha8);
    coverage.fill(0);
    QImage stroked(size, QImage::Format_ARGB32_Premultiplied);
    stroked.fill(Qt::transparent);
    {
      QPainter painter(&coverage);
      painter.setRenderHint(QPainter::Antialiasing);
      painter.fillPath(path, Qt::white);
      QPainter pen(&stroked);
      pen.setRenderHint(QPainter::Antialiasing);
      pen.strokePath(path, QPen(Qt::black, 2 * c.radius, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      pen.fillPath(path, Qt::black);
    }
    const QImage grown = art::GrownShape(coverage, QColor(107, 66, 35), c.radius);
    ASSERT_EQ(grown.size(), size);
    int far = 0;
    double total = 0;
    for (int y = 0; y < size.height(); ++y) {
      for (int x = 0; x < size.width(); ++x) {
        const int difference = std::abs(qAlpha(grown.pixel(x, y)) - qAlpha(stroked.pixel(x, y)));
        far += difference > 160;
        total += difference;
      }
    }
    // Only the antialiased edge may differ, by less than two thirds of a pixel but at a few corners: a rim a pixel
    // too wide or too narrow differs all round.
    EXPECT_LE(far, 80) << c.radius;
    EXPECT_LT(total / (size.width() * size.height()), 1.5) << c.radius;
  }
  EXPECT_TRUE(art::GrownShape(QImage(), Qt::black, 3).isNull());
}

TEST_F(PictureTest, AnEmojiOfOneCharacterIsTheLetterThatLayingItOutFinds) {
  // The same shell, taken from the font straight and laid out with a variation selector after it, at sizes above and
  // below the letter's own.
  Use(R"({"T/straight": "🐚", "T/laid": "🐚\ufe0f", "T/bolt": "⚡", "T/boltLaid": "⚡\ufe0f"})");
  for (const QSize size : {QSize(100, 100), QSize(40, 40), QSize(300, 300)}) {
    const QImage straight = Rasterise("T/straight", size);
    ASSERT_FALSE(straight.isNull());
    EXPECT_TRUE(straight == Rasterise("T/laid", size)) << size.width();
    EXPECT_TRUE(Rasterise("T/bolt", size) == Rasterise("T/boltLaid", size)) << size.width();
  }
  EXPECT_TRUE(Errors().empty());
}

TEST(ImageShelf, PastItsBytesThoseUsedLongestAgoGoUntilHalfIsLeft) {
  EnsureApplication();
  art::ImageShelf<std::string> shelf;
  const auto image = [] { return QImage(16, 16, QImage::Format_ARGB32_Premultiplied); };  // 1 kB each
  const qsizetype most = 8 * 1024;
  for (const char* key : {"a", "b", "c", "d", "e", "f", "g", "h"}) shelf.Put(key, image(), most);
  EXPECT_EQ(shelf.bytes, most);
  // The first two are used again, so the next to come sends the four used longest ago away, and then takes its
  // place beside the half that is left.
  ASSERT_TRUE(shelf.Find(std::string_view("a")));
  ASSERT_TRUE(shelf.Find(std::string_view("b")));
  shelf.Put("i", image(), most);
  std::set<std::string> kept;
  for (const auto& [key, held] : shelf.images) kept.insert(key);
  EXPECT_EQ(kept, (std::set<std::string>{"a", "b", "g", "h", "i"}));
  EXPECT_EQ(shelf.bytes, 5 * 1024);
  EXPECT_FALSE(shelf.Find(std::string_view("c")));
}

TEST_F(PictureTest, AnEmojiIsCroppedToWhatItDrawsAndFillsItsBox) {
  // Round, long and tall glyphs all reach as far on their longer side, centred, and none is cut off.
  Use(R"({"T/shell": "🐚", "T/bread": "🥖", "T/tower": "🗼"})");
  std::set<int> longSides;
  for (const char* key : {"T/shell", "T/bread", "T/tower"}) {
    const QImage image = Rasterise(key, QSize(100, 100));
    ASSERT_FALSE(image.isNull()) << key;
    int left = 100, right = -1, top = 100, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        if (qAlpha(image.pixel(x, y)) <= 8) continue;
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
    }
    longSides.insert(std::max(right - left, bottom - top));
    EXPECT_NEAR(left + right, 99, 1) << key << ": centred across";
    EXPECT_NEAR(top + bottom, 99, 1) << key << ": centred down";
  }
  ASSERT_EQ(longSides.size(), 1u);
  EXPECT_GE(*longSides.begin(), 90);
  EXPECT_TRUE(Errors().empty());
}

uint32_t Crc32(const char* data, size_t size) {
  uint32_t crc = 0xffffffff;
  for (size_t i = 0; i < size; ++i) {
    crc ^= static_cast<uint8_t>(data[i]);
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xedb88320 & (0 - (crc & 1)));
  }
  return ~crc;
}

std::string PngOf(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes.toStdString();
}

TEST_F(PictureTest, DownloadedPicturesAreBoundedAndNamedByContent) {
  QImage image(40, 20, QImage::Format_ARGB32);
  image.fill(QColor("#336699"));
  const std::string png = PngOf(image);
  const Sprite sprite = PictureFromBytes(png);
  ASSERT_FALSE(sprite.empty());
  EXPECT_EQ(PictureFromBytes(png), sprite);
  EXPECT_TRUE(HasPicture(sprite));
  EXPECT_EQ(PictureSize(sprite), (Vec2{40, 20}));
  EXPECT_TRUE(Near(At(sprite, 50, 50), QColor("#336699")));

  // A header that claims a huge picture is refused before anything is decoded.
  std::string huge = png;
  const char wide[] = {0, 0, 0x4e, 0x20, 0, 0, 0x4e, 0x20};  // 20000 x 20000
  huge.replace(16, 8, wide, 8);
  const uint32_t crc = Crc32(huge.data() + 12, 17);  // The header chunk's type and data.
  const char crcBytes[] = {static_cast<char>(crc >> 24), static_cast<char>(crc >> 16), static_cast<char>(crc >> 8),
                           static_cast<char>(crc)};
  huge.replace(29, 4, crcBytes, 4);
  EXPECT_TRUE(PictureFromBytes(huge).empty());
  EXPECT_TRUE(PictureFromBytes("not a picture").empty());
  EXPECT_TRUE(PictureFromBytes("").empty());
  EXPECT_TRUE(PictureFromBytes(std::string(9 << 20, 'x')).empty());
  EXPECT_TRUE(Errors().empty());  // Bad downloads come from outside: warnings, not errors.
}

}  // namespace
}  // namespace engine
