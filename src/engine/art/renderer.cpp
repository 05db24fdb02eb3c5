#include "engine/art/renderer.h"

#include <fmt/core.h>

#include <QFont>
#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

#include "engine/art/effects.h"
#include "engine/assets/assets.h"

namespace engine::art {
namespace {

/// A picture may show others, but not without end.
constexpr size_t kMaxDepth = 24;
/// Letters of the emoji font are bitmaps of this size; smaller pictures are scaled down from it.
constexpr int kGlyphPixels = 109;
/// The emoji scaled ahead for small pictures are a shortcut, kept up to this, those used longest ago going first.
constexpr qsizetype kMaxScaledGlyphBytes = 2 << 20;
/// The cropped emoji too: a few of them (the coin, the gem, the energy's bolt) are in most windows, and cutting one
/// again costs about a millisecond.
constexpr qsizetype kMaxGlyphBytes = 2 << 20;

/// The emoji text drawn on a transparent canvas, somewhere in it. A text that the font draws as one letter is taken
/// straight from the font: a painter keeps every coloured letter that it draws in a cache of its own, for as long as
/// the font lasts, which the pictures' own cache of the cropped letters makes a second copy of.
QImage EmojiCanvas(const QFont& font, QRawFont& emojiFont, const QString& text) {
  // A text of one character is the font's letter for it when the font has one: that is what laying it out finds, at
  // a fraction of the cost, which is mostly in finding the font.
  const QList<uint> characters = text.toUcs4();
  if (characters.size() == 1) {
    if (!emojiFont.isValid()) emojiFont = QRawFont::fromFont(font);
    if (emojiFont.isValid() && emojiFont.supportsCharacter(characters.front())) {
      const QList<quint32> indexes = emojiFont.glyphIndexesForString(text);
      if (indexes.size() == 1 && indexes.front() != 0) {
        QImage letter = emojiFont.alphaMapForGlyph(indexes.front(), QRawFont::PixelAntialiasing);
        if (!letter.isNull() && letter.format() != QImage::Format_Alpha8 &&
            letter.format() != QImage::Format_Indexed8) {
          return letter.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        }
      }
    }
  }
  QTextLayout layout(text, font);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  layout.endLayout();
  const QList<QGlyphRun> runs = line.isValid() ? line.glyphRuns() : QList<QGlyphRun>();
  if (runs.size() == 1 && runs[0].glyphIndexes().size() == 1) {
    QImage letter = runs[0].rawFont().alphaMapForGlyph(runs[0].glyphIndexes()[0], QRawFont::PixelAntialiasing);
    if (!letter.isNull() && letter.format() != QImage::Format_Alpha8 && letter.format() != QImage::Format_Indexed8) {
      return letter.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
  }
  const int side = kGlyphPixels * 3;
  QImage canvas(side * 2, side, QImage::Format_ARGB32_Premultiplied);
  canvas.fill(Qt::transparent);
  QPainter painter(&canvas);
  painter.setFont(font);
  painter.drawText(QRect(0, 0, canvas.width(), canvas.height()), Qt::AlignCenter, text);
  painter.end();
  return canvas;
}

/// Members that every kind of layer takes.
const std::vector<std::string_view> kCommonMembers = {
    "at",   "scale",      "rotate",  "flip",         "copies", "opacity", "hue",    "grey",
    "tint", "silhouette", "outline", "outlineWidth", "blend",  "with",    "params", "size"};

/// The kind of a layer: the one member that names a kind.
const LayerKind& KindOf(const Json& layer) {
  const LayerKind* kind = nullptr;
  for (const auto& [name, value] : layer.Members()) {
    if (const LayerKind* found = LayerKind::Find(name)) {
      if (kind) throw RecipeError(fmt::format("a layer has both \"{}\" and \"{}\"", kind->name, name));
      kind = found;
    }
  }
  if (!kind) throw RecipeError(fmt::format("a layer names no kind: {}", layer.Dump()));
  return *kind;
}

void CheckMembers(const LayerKind& kind, const Json& layer) {
  for (const auto& [name, value] : layer.Members()) {
    if (name == kind.name) continue;
    if (std::find(kCommonMembers.begin(), kCommonMembers.end(), name) != kCommonMembers.end()) continue;
    if (std::find(kind.options.begin(), kind.options.end(), name) != kind.options.end()) continue;
    throw RecipeError(fmt::format("{} layer: unknown member \"{}\"", kind.name, name));
  }
}

/// Applies `params` defaults and `with` settings of a layer to the parameters in force.
Params ParamsOf(const Json& layer, const Params& outer) {
  Params params = outer;
  for (const auto& [name, value] : layer["params"].Members()) {
    if (!params.contains(name)) params[name] = Resolve(value, params);
  }
  Params settings;
  for (const auto& [name, value] : layer["with"].Members()) settings[name] = Resolve(value, params);
  for (auto& [name, value] : settings) params[name] = value;
  return params;
}

/// On a painter or on a transform alike, so that where a layer will draw can be told before it draws.
template <class Target>
void ApplyPlacement(Target& painter, const Layer& layer) {
  if (layer.Has("at")) {
    const std::vector<float> at = layer.Numbers("at", 2);
    painter.translate(at[0], at[1]);
  }
  if (layer.Has("rotate")) painter.rotate(layer.Number("rotate", 0));
  float sx = 1;
  float sy = 1;
  if (layer.Member("scale").IsArray()) {
    const std::vector<float> scale = layer.Numbers("scale", 2);
    sx = scale[0];
    sy = scale[1];
  } else {
    sx = sy = layer.Number("scale", 1);
  }
  const std::string flip = layer.Text("flip");
  if (flip == "x") {
    sx = -sx;
  } else if (flip == "y") {
    sy = -sy;
  } else if (!flip.empty()) {
    layer.Fail("\"flip\" is \"x\" or \"y\"");
  }
  painter.scale(sx, sy);
}

/// Each copy's placement: [x, y, scale, degrees]; one plain copy when the layer gives none.
std::vector<std::vector<float>> CopiesOf(const Layer& layer) {
  if (!layer.Has("copies")) return {{0, 0, 1, 0}};
  std::vector<std::vector<float>> copies;
  const Json list = layer.Member("copies");
  if (!list.IsArray()) layer.Fail("\"copies\" must be a list of [x, y, scale, degrees]");
  for (const Json& item : list.Items()) {
    std::vector<float> copy;
    for (const Json& number : item.Items()) {
      if (!number.IsNumber()) layer.Fail("\"copies\" must be a list of [x, y, scale, degrees]");
      copy.push_back(number.Float());
    }
    if (copy.size() < 2 || copy.size() > 4) layer.Fail("a copy is [x, y], [x, y, scale] or [x, y, scale, degrees]");
    copy.resize(4, 0);
    if (item.Size() < 3) copy[2] = 1;
    copies.push_back(copy);
  }
  return copies;
}

bool NeedsOwnImage(const Layer& layer) {
  for (std::string_view effect : {"hue", "grey", "tint", "silhouette", "outline", "blend"}) {
    if (layer.Has(effect)) return true;
  }
  return layer.Number("opacity", 1) < 1;
}

QImage BlankLike(const QPainter& painter) {
  const QPaintDevice* device = painter.device();
  QImage image(device->width(), device->height(), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

/// The smallest rectangle that holds every pixel that is not clear (a clear premultiplied pixel is all zero); empty
/// when nothing shows. A layer is drawn apart on an image the size of the whole picture, but mostly covers a small part
/// of it: its effects and its drawing back then only need to touch this part.
QRect DrawnBounds(const QImage& image) {
  const int width = image.width();
  int left = width, right = -1, top = -1, bottom = -1;
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    int x = 0;
    while (x < width && !line[x]) ++x;
    if (x == width) continue;
    int last = width - 1;
    while (last > right && !line[last]) --last;
    left = std::min(left, x);
    right = std::max(right, last);
    if (top < 0) top = y;
    bottom = y;
  }
  if (top < 0) return {};
  return QRect(QPoint(left, top), QPoint(right, bottom));
}

/// The part `area` of `image`, sharing its pixels: what is done to the part is done to the image.
QImage PartOf(QImage& image, const QRect& area) {
  const qsizetype line = image.bytesPerLine();
  uchar* start = image.bits() + area.y() * line + area.x() * 4;
  return QImage(start, area.width(), area.height(), line, image.format());
}

/// Pixels of room round where a layer is expected to draw, for the smoothing of its edges.
constexpr int kSmoothingMargin = 3;

/// The pixels of the picture that a layer with effects may touch, told by its kind before it draws: the layer's
/// extent at each of its copies, with room for its rim and smoothing; the whole picture where nothing is told.
QRect ExpectedArea(const Layer& layer, const LayerKind& kind, QPainter& painter, Renderer& renderer, int rim,
                   const QRect& whole) {
  Canvas canvas(painter, renderer);
  const QRectF extent = kind.extent(layer, canvas);
  if (extent.isEmpty()) return whole;
  QRectF touched;
  for (const std::vector<float>& copy : CopiesOf(layer)) {
    QTransform placed = painter.worldTransform();
    placed.translate(copy[0], copy[1]);
    placed.rotate(copy[3]);
    placed.scale(copy[2], copy[2]);
    ApplyPlacement(placed, layer);
    touched |= placed.mapRect(extent);
  }
  const int margin = rim + kSmoothingMargin;
  const QRect area = touched.toAlignedRect().adjusted(-margin, -margin, margin, margin).intersected(whole);
  // A guess that misses the picture altogether is not trusted to leave it untouched.
  return area.isEmpty() ? whole : area;
}

/// Whether anything drawn on `own`, which stands at `area` of the picture, reaches one of its edges that lies inside
/// the picture: the layer may then have drawn past it.
bool ReachesInnerEdge(const QImage& own, const QRect& area, const QRect& whole) {
  const auto rowShows = [&](int y) {
    const auto* line = reinterpret_cast<const QRgb*>(own.constScanLine(y));
    return std::any_of(line, line + own.width(), [](QRgb pixel) { return pixel != 0; });
  };
  const auto columnShows = [&](int x) {
    for (int y = 0; y < own.height(); ++y) {
      if (reinterpret_cast<const QRgb*>(own.constScanLine(y))[x]) return true;
    }
    return false;
  };
  return (area.top() > whole.top() && rowShows(0)) || (area.bottom() < whole.bottom() && rowShows(own.height() - 1)) ||
         (area.left() > whole.left() && columnShows(0)) ||
         (area.right() < whole.right() && columnShows(own.width() - 1));
}

void PrepareHints(QPainter& painter) {
  painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
}

/// Keeps the painter's state balanced when a fault of a recipe leaves in the middle of a layer.
class SavedState {
 public:
  explicit SavedState(QPainter& painter) : painter(painter) { painter.save(); }
  ~SavedState() { painter.restore(); }
  SavedState(const SavedState&) = delete;
  SavedState& operator=(const SavedState&) = delete;

 private:
  QPainter& painter;
};

float PixelsPerUnitOf(const QPainter& painter) {
  return static_cast<float>(std::sqrt(std::abs(painter.worldTransform().determinant())));
}

}  // namespace

void DrawCaches::Clear() {
  glyphs.Clear();
  scaledGlyphs.Clear();
  emojiFont = QRawFont();
  ClearShapes();
}

void DrawCaches::ClearShapes() {
  svgs.clear();
  shapeFiles.clear();
  sizes.clear();
}

// ---- Pictures ----

void Renderer::CheckNotDrawing(std::string_view key) const {
  if (drawing.size() < kMaxDepth && std::find(drawing.begin(), drawing.end(), key) == drawing.end()) return;
  std::string chain;
  for (const std::string& outer : drawing) chain += outer + " > ";
  throw RecipeError(fmt::format("a picture shows itself: {}{}", chain, key));
}

std::shared_ptr<const Recipe> Renderer::Find(std::string_view key) const {
  std::shared_ptr<const Recipe> recipe = catalogue.Find(key);
  if (!recipe) throw RecipeError(fmt::format("no picture \"{}\"", key));
  return recipe;
}

QImage Renderer::Draw(std::string_view key, QSize size) {
  const Vec2 design = SizeOf(key);
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  PrepareHints(painter);
  painter.translate(size.width() / 2.0, size.height() / 2.0);
  painter.scale(size.width() / design.x, size.height() / design.y);
  DrawPicture(painter, key, {});
  painter.end();
  return image;
}

Vec2 Renderer::SizeOf(std::string_view key) {
  if (auto known = caches.sizes.find(key); known != caches.sizes.end()) return known->second;
  const std::shared_ptr<const Recipe> recipe = Find(key);
  CheckNotDrawing(key);
  drawing.emplace_back(key);
  Vec2 size{128, 128};
  const Json& body = recipe->body;
  if (body["size"].Exists()) {
    const std::vector<int> numbers = body["size"].Ints();
    if (!body["size"].IsArray() || numbers.size() != 2 || numbers[0] <= 0 || numbers[1] <= 0) {
      throw RecipeError(fmt::format("\"{}\": \"size\" must be [width, height]", key));
    }
    size = {static_cast<float>(numbers[0]), static_cast<float>(numbers[1])};
  } else if (body.IsObject()) {
    const LayerKind& kind = KindOf(body);
    if (kind.size) {
      const Params params = ParamsOf(body, recipe->row);
      QImage scratch(1, 1, QImage::Format_ARGB32_Premultiplied);
      QPainter painter(&scratch);
      Canvas canvas(painter, *this);
      size = kind.size(Layer(kind.name, Resolve(body, params), params), canvas);
    }
  }
  drawing.pop_back();
  caches.sizes.emplace(std::string(key), size);
  return size;
}

void Renderer::DrawPicture(QPainter& painter, std::string_view key, const Params& params) {
  const std::shared_ptr<const Recipe> recipe = Find(key);
  CheckNotDrawing(key);
  Params inForce = params;
  for (const auto& [name, value] : recipe->row) inForce[name] = value;
  drawing.emplace_back(key);
  try {
    DrawRecipe(painter, recipe->body, inForce);
  } catch (const RecipeError& error) {
    // Named once, at the innermost picture; the caller names the outermost.
    if (drawing.size() == 1 || std::string_view(error.what()).starts_with("in \"")) throw;
    throw RecipeError(fmt::format("in \"{}\" ({}): {}", key, recipe->file, error.what()));
  }
  drawing.pop_back();
}

// ---- Layers ----

void Renderer::DrawRecipe(QPainter& painter, const Json& recipe, const Params& params) {
  if (recipe.IsString()) {
    const std::string text = SpliceText(recipe.String(), params);
    if (!text.empty()) DrawEmoji(painter, text, 120);
  } else if (recipe.IsArray()) {
    DrawList(painter, recipe, params);
  } else if (recipe.IsObject()) {
    DrawLayer(painter, recipe, params);
  } else {
    throw RecipeError(fmt::format("a recipe is a layer, a list of layers or an emoji text, not {}", recipe.Dump()));
  }
}

void Renderer::DrawList(QPainter& painter, const Json& list, const Params& params) {
  const std::vector<Json> layers = list.Items();
  const bool blends = std::any_of(layers.begin(), layers.end(), [](const Json& layer) { return layer.Has("blend"); });
  if (!blends) {
    for (const Json& layer : layers) DrawRecipe(painter, layer, params);
    return;
  }
  // A blend works on the earlier layers of its own list only, so the list is drawn apart.
  QImage own = BlankLike(painter);
  QPainter inner(&own);
  PrepareHints(inner);
  inner.setWorldTransform(painter.worldTransform());
  for (const Json& layer : layers) DrawRecipe(inner, layer, params);
  inner.end();
  const QRect part = DrawnBounds(own);
  if (part.isEmpty()) return;
  SavedState saved(painter);
  painter.resetTransform();
  painter.drawImage(part.topLeft(), PartOf(own, part));
}

void Renderer::DrawLayer(QPainter& painter, const Json& recipe, const Params& outer) {
  const LayerKind& kind = KindOf(recipe);
  CheckMembers(kind, recipe);
  const Params params = ParamsOf(recipe, outer);
  Json members = Json::Object();
  for (const auto& [name, value] : recipe.Members()) {
    if (name == "params" || name == "with") continue;
    // Nested layers meet their parameters when they are drawn, after their own `params` and `with`.
    members.Set(name, name == "layers" ? value : Resolve(value, params));
  }
  const Layer layer(kind.name, members, params);
  if (layer.Value().IsString() && layer.Value().String().empty()) return;

  auto drawCopies = [&](QPainter& target) {
    for (const std::vector<float>& copy : CopiesOf(layer)) {
      SavedState saved(target);
      target.translate(copy[0], copy[1]);
      target.rotate(copy[3]);
      target.scale(copy[2], copy[2]);
      ApplyPlacement(target, layer);
      Canvas canvas(target, *this);
      kind.draw(layer, canvas);
    }
  };
  if (!NeedsOwnImage(layer)) {
    drawCopies(painter);
    return;
  }

  const std::string blend = layer.Text("blend");
  if (!blend.empty() && blend != "inside" && blend != "erase") layer.Fail("\"blend\" is \"inside\" or \"erase\"");
  const bool outlined = layer.Has("outline");
  const float outlineWidth = outlined ? layer.Number("outlineWidth", 3) * PixelsPerUnitOf(painter) : 0;
  const int rim = outlined ? static_cast<int>(std::ceil(std::max(outlineWidth, 0.f))) + 2 : 0;
  // The layer is drawn apart, on an image of about its own size where its kind tells ahead where it draws, and else
  // (or when it drew up to that image's edge, past what its kind told) on one the size of the whole picture.
  const QRect whole(0, 0, painter.device()->width(), painter.device()->height());
  QRect area = kind.extent ? ExpectedArea(layer, kind, painter, *this, rim, whole) : whole;
  const auto drawApart = [&](const QRect& on) {
    QImage image(on.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter inner(&image);
    PrepareHints(inner);
    // Moved by whole pixels, so that every pixel comes out as it would on the whole picture.
    inner.setWorldTransform(painter.worldTransform() * QTransform::fromTranslate(-on.x(), -on.y()));
    drawCopies(inner);
    inner.end();
    return image;
  };
  QImage own = drawApart(area);
  if (area != whole && ReachesInnerEdge(own, area, whole)) {
    area = whole;
    own = drawApart(area);
  }
  // Only the part that shows is worked on and drawn back, with room for the rim: a clear pixel stays clear under every
  // effect but the rim, and every way of drawing back leaves the picture as it was where the layer is clear.
  QRect part = DrawnBounds(own);
  if (part.isEmpty()) return;
  part = part.adjusted(-rim, -rim, rim, rim).intersected(own.rect());
  QImage piece = PartOf(own, part);
  if (layer.Has("hue")) TurnHue(piece, layer.Number("hue", 0));
  if (layer.Has("grey")) Grey(piece, layer.Number("grey", 0));
  if (layer.Has("tint")) RepaintInShades(piece, ParseColour(layer.Text("tint")));
  if (layer.Has("silhouette")) Silhouette(piece, ParseColour(layer.Text("silhouette")));
  if (outlined) AddOutline(piece, ParseColour(layer.Text("outline")), outlineWidth);
  SavedState saved(painter);
  painter.resetTransform();
  painter.setOpacity(painter.opacity() * std::clamp(layer.Number("opacity", 1), 0.f, 1.f));
  if (blend == "inside") {
    painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
  } else if (blend == "erase") {
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
  }
  painter.drawImage(part.topLeft() + area.topLeft(), piece);
}

// ---- Shapes and letters ----

std::string Renderer::ShapeSource(std::string_view name) {
  if (auto known = caches.shapeFiles.find(name); known != caches.shapeFiles.end()) return known->second;
  const bool plain = !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '/';
  });
  if (!plain || name.find("//") != std::string_view::npos || name.front() == '/') {
    throw RecipeError(fmt::format("\"{}\" is no shape name", name));
  }
  const std::string path = fmt::format("art/shapes/{}.svg", name);
  if (!HasAsset(path)) throw RecipeError(fmt::format("no shape \"{}\" ({})", name, path));
  std::string source = ReadAsset(path);
  caches.shapeFiles.emplace(std::string(name), source);
  return source;
}

QSvgRenderer& Renderer::Svg(const std::string& source) {
  if (auto known = caches.svgs.find(source); known != caches.svgs.end()) return *known->second;
  // Many colour variants of the people's shapes pass through here; the cache is only a shortcut.
  if (caches.svgs.size() > 4000) caches.svgs.clear();
  auto svg = std::make_unique<QSvgRenderer>(QByteArray::fromStdString(source));
  if (!svg->isValid()) throw RecipeError("a shape is no valid SVG");
  return *caches.svgs.emplace(source, std::move(svg)).first->second;
}

const QImage& Renderer::Glyph(std::string_view text) {
  if (const QImage* known = caches.glyphs.Find(text)) return *known;
  QFont font("Noto Color Emoji");
  font.setPixelSize(kGlyphPixels);
  const QImage canvas = EmojiCanvas(font, caches.emojiFont, QString::fromUtf8(text));
  // Cropped to what was drawn, so that every glyph fills its box alike. A line is searched from its ends only as far
  // as the box found so far, and inside it only until a pixel shows: most of the canvas is empty.
  const auto shows = [](QRgb pixel) { return qAlpha(pixel) > 8; };
  const int width = canvas.width();
  int left = width, right = -1, top = canvas.height(), bottom = -1;
  for (int y = 0; y < canvas.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(canvas.constScanLine(y));
    bool seen = false;
    int x = 0;
    while (x < left && !shows(line[x])) ++x;
    if (x < left) {
      left = x;
      seen = true;
    } else if (left == width) {
      continue;
    }
    int last = width - 1;
    while (last > right && !shows(line[last])) --last;
    if (last > right) {
      right = last;
      seen = true;
    }
    if (!seen) seen = std::any_of(line + left, line + right + 1, shows);
    if (!seen) continue;
    top = std::min(top, y);
    bottom = std::max(bottom, y);
  }
  if (right < 0) throw RecipeError(fmt::format("the emoji font has no glyph for \"{}\"", text));
  return caches.glyphs.Put(std::string(text), canvas.copy(left, top, right - left + 1, bottom - top + 1),
                           kMaxGlyphBytes);
}

void Renderer::DrawEmoji(QPainter& painter, std::string_view text, float box) {
  const QImage& glyph = Glyph(text);
  const float fit = box / std::max(glyph.width(), glyph.height());
  const QRectF target(-glyph.width() * fit / 2, -glyph.height() * fit / 2, glyph.width() * fit, glyph.height() * fit);
  // Scaled ahead to about the pixels it will cover, so that small pictures stay smooth.
  const int pixels = std::max(4, static_cast<int>(std::ceil(box * PixelsPerUnitOf(painter) / 4)) * 4);
  const QImage* source = &glyph;
  if (pixels < std::max(glyph.width(), glyph.height())) {
    auto cacheKey = std::make_pair(std::string(text), pixels);
    source = caches.scaledGlyphs.Find(cacheKey);
    if (!source) {
      source = &caches.scaledGlyphs.Put(std::move(cacheKey),
                                        glyph.scaled(pixels, pixels, Qt::KeepAspectRatio, Qt::SmoothTransformation),
                                        kMaxScaledGlyphBytes);
    }
  }
  painter.drawImage(target, *source);
}

// ---- Canvas ----

void Canvas::DrawRecipe(const Json& recipe, const Params& params) { renderer.DrawRecipe(painter, recipe, params); }
void Canvas::DrawPicture(std::string_view key, const Params& params) { renderer.DrawPicture(painter, key, params); }
std::string Canvas::ShapeSource(std::string_view name) { return renderer.ShapeSource(name); }
void Canvas::DrawEmoji(std::string_view text, float box) { renderer.DrawEmoji(painter, text, box); }
Vec2 Canvas::PictureSize(std::string_view key) { return renderer.SizeOf(key); }
float Canvas::PixelsPerUnit() const { return PixelsPerUnitOf(painter); }

void Canvas::DrawSvg(const std::string& source) {
  QSvgRenderer& svg = renderer.Svg(source);
  const QRectF box = svg.viewBoxF();
  svg.render(&painter, QRectF(-box.width() / 2, -box.height() / 2, box.width(), box.height()));
}

Vec2 Canvas::SvgSize(const std::string& source) {
  const QRectF box = renderer.Svg(source).viewBoxF();
  return {static_cast<float>(box.width()), static_cast<float>(box.height())};
}

}  // namespace engine::art
