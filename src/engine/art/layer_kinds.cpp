// Every kind of layer that a recipe can use.
#include <fmt/core.h>

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>

#include "engine/art/effects.h"
#include "engine/art/layer.h"
#include "engine/art/recipes.h"

namespace engine::art {
namespace {

// Built on the first call, so a kind's constructor can register before main runs, whatever the
// order of start-up. It holds bare pointers, so a LayerKind has to live as long as the program and
// stay at its address.
std::vector<const LayerKind*>& Kinds() {
  static std::vector<const LayerKind*> kinds;
  return kinds;
}

// `box` is the bounding box of the path in the layer's own units, so a gradient spans the drawn
// shape and not the picture.
QBrush FillBrush(const Layer& layer, const QRectF& box) {
  const Json fill = layer.Member("fill");
  if (fill.IsString()) return QBrush(ParseColour(fill.String()));
  if (!fill.IsArray() || fill.Size() < 2) layer.Fail("\"fill\" is a colour or a list of colours");
  const std::string direction = layer.Text("gradient", "vertical");
  QGradientStops stops;
  const std::vector<Json> colours = fill.Items();
  for (size_t i = 0; i < colours.size(); ++i) {
    if (!colours[i].IsString()) layer.Fail("\"fill\" is a colour or a list of colours");
    // Spreads the colours evenly: three of them land at 0, 0.5 and 1. The check for two or more
    // above keeps the divisor from being zero.
    stops.append({static_cast<double>(i) / (colours.size() - 1), ParseColour(colours[i].String())});
  }
  QGradient gradient;
  if (direction == "vertical") {
    gradient = QLinearGradient(box.center().x(), box.top(), box.center().x(), box.bottom());
  } else if (direction == "horizontal") {
    gradient = QLinearGradient(box.left(), box.center().y(), box.right(), box.center().y());
  } else if (direction == "radial") {
    // The radius is half the longer side: a 100 x 40 box gets 50, so its short sides cut the
    // gradient off before the last colour.
    gradient = QRadialGradient(box.center(), std::max(box.width(), box.height()) / 2);
  } else {
    layer.Fail("\"gradient\" is \"vertical\", \"horizontal\" or \"radial\"");
  }
  gradient.setStops(stops);
  return QBrush(gradient);
}

QPainterPath PathThrough(const std::vector<float>& points, const Layer& layer, bool closed) {
  // Fail does not return, so the indexing below can count on two whole points.
  if (points.size() < 4 || points.size() % 2) layer.Fail("needs pairs of x and y, at least two points");
  QPainterPath path(QPointF(points[0], points[1]));
  for (size_t i = 2; i + 1 < points.size(); i += 2) path.lineTo(points[i], points[i + 1]);
  if (closed) path.closeSubpath();
  return path;
}

// Declared above the kinds that take it, since objects of one file are initialised from top to
// bottom. kRect and kText spell these names out because each adds one more.
const std::initializer_list<std::string_view> kPaint = {"fill", "stroke", "strokeWidth", "gradient"};

// ---- Drawn by the engine ----

void DrawEmojiLayer(const Layer& layer, Canvas& canvas) { canvas.DrawEmoji(layer.Text("emoji"), 120); }

// Drawing and measuring both come through here, so the size is taken from the same prepared text
// that is drawn.
std::string PreparedShape(const Layer& layer, Canvas& canvas) {
  const std::string name = layer.Text("shape");
  return PrepareShape(canvas.ShapeSource(name), layer.Parameters());
}

void DrawShapeLayer(const Layer& layer, Canvas& canvas) { canvas.DrawSvg(PreparedShape(layer, canvas)); }
Vec2 ShapeSize(const Layer& layer, Canvas& canvas) { return canvas.SvgSize(PreparedShape(layer, canvas)); }

void DrawUseLayer(const Layer& layer, Canvas& canvas) { canvas.DrawPicture(layer.Text("use"), layer.Parameters()); }
Vec2 UseSize(const Layer& layer, Canvas& canvas) { return canvas.PictureSize(layer.Text("use")); }

// ---- Where a layer draws ----
// A guess that may fall short (a shape may draw past its view box): the drawing tells when it did, and is done again
// over the whole picture.

/// A box of `width` x `height` about the origin, with room for a stroke of the layer's own.
QRectF BoxWithStroke(const Layer& layer, float width, float height) {
  // The default of 3 has to match the one in FillAndStroke. The whole width is added on each side:
  // a 100 x 50 box with a stroke of 4 reaches from -54 to 54 and from -29 to 29.
  const float stroke = layer.Has("stroke") ? std::max(0.f, layer.Number("strokeWidth", 3)) : 0;
  return QRectF(-width / 2, -height / 2, width, height).adjusted(-stroke, -stroke, stroke, stroke);
}

/// What is drawn centred at the size of its own: a shape's view box, another picture.
template <SizeFunction Size>
QRectF SizedExtent(const Layer& layer, Canvas& canvas) {
  // With the size function as a template argument, each instance is a plain function that fits
  // ExtentFunction.
  const Vec2 size = Size(layer, canvas);
  return QRectF(-size.x / 2, -size.y / 2, size.x, size.y);
}

QRectF BoxExtent(const Layer& layer, Canvas&) {
  const std::vector<float> size = layer.ValueNumbers(2);
  return BoxWithStroke(layer, size[0], size[1]);
}

QRectF EmojiExtent(const Layer& layer, Canvas&) { return BoxWithStroke(layer, 120, 120); }

QRectF PointsExtent(const Layer& layer, Canvas&) {
  const std::vector<float> points = layer.ValueNumbers();
  if (points.size() < 4 || points.size() % 2) layer.Fail("needs pairs of x and y, at least two points");
  QRectF box(QPointF(points[0], points[1]), QSizeF(0, 0));
  for (size_t i = 2; i + 1 < points.size(); i += 2) box |= QRectF(QPointF(points[i], points[i + 1]), QSizeF(0, 0));
  // Counted even without a "stroke" member, unlike in BoxWithStroke, because DrawLine strokes in
  // any case.
  const float stroke = std::max(0.f, layer.Number("strokeWidth", 3));
  return box.adjusted(-stroke, -stroke, stroke, stroke);
}

void DrawGroupLayer(const Layer& layer, Canvas& canvas) {
  if (!layer.Value().IsArray()) layer.Fail("\"layers\" must be a list");
  canvas.DrawRecipe(layer.Value(), layer.Parameters());
}

// ---- Outlines ----

void DrawRect(const Layer& layer, Canvas& canvas) {
  const std::vector<float> size = layer.ValueNumbers(2);
  const float radius = layer.Number("radius", 0);
  QPainterPath path;
  path.addRoundedRect(QRectF(-size[0] / 2, -size[1] / 2, size[0], size[1]), radius, radius);
  canvas.FillAndStroke(path, layer);
}

void DrawEllipse(const Layer& layer, Canvas& canvas) {
  const std::vector<float> size = layer.ValueNumbers(2);
  QPainterPath path;
  path.addEllipse(QRectF(-size[0] / 2, -size[1] / 2, size[0], size[1]));
  canvas.FillAndStroke(path, layer);
}

void DrawPolygon(const Layer& layer, Canvas& canvas) {
  canvas.FillAndStroke(PathThrough(layer.ValueNumbers(), layer, true), layer);
}

void DrawLine(const Layer& layer, Canvas& canvas) {
  const QPainterPath path = PathThrough(layer.ValueNumbers(), layer, false);
  // The colour is the stroke's, else the fill's, else brown. The inner call is evaluated first, so
  // a line's "fill" has to be a single colour even where "stroke" is given.
  const std::string colour = layer.Text("stroke", layer.Text("fill", "#6b4223"));
  QPen pen(ParseColour(colour), layer.Number("strokeWidth", 3), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  canvas.painter.strokePath(path, pen);
}

void DrawText(const Layer& layer, Canvas& canvas) {
  QFont font("Noto Sans CJK SC");
  font.setBold(true);
  // Font sizes are whole pixels and must be above zero, so 0.5 becomes 1.
  font.setPixelSize(std::max(1, static_cast<int>(layer.Number("fontSize", 48))));
  const QFontMetricsF metrics(font);
  const QStringList lines = QString::fromStdString(layer.Text("text")).split('\n');
  QPainterPath path;
  const double height = metrics.height() * lines.size();
  for (int i = 0; i < lines.size(); ++i) {
    const double width = metrics.horizontalAdvance(lines[i]);
    // addText wants the baseline, hence the ascent. Two lines of height 60 and ascent 45 make a
    // block of 120, with baselines at -15 and 45, centred on the origin.
    path.addText(-width / 2, -height / 2 + metrics.ascent() + i * metrics.height(), font, lines[i]);
  }
  canvas.FillAndStroke(path, layer, true);
}

}  // namespace

// ---- The registry ----

LayerKind::LayerKind(std::string_view name, DrawFunction draw, std::initializer_list<std::string_view> options,
                     SizeFunction size, ExtentFunction extent)
    : name(name), draw(draw), options(options.begin(), options.end()), size(size), extent(extent) {
  Kinds().push_back(this);
}

// Names are not checked for being unique: the kind registered first is the one found.
const LayerKind* LayerKind::Find(std::string_view name) {
  for (const LayerKind* kind : Kinds()) {
    if (kind->name == name) return kind;
  }
  return nullptr;
}

std::vector<const LayerKind*> LayerKind::All() { return Kinds(); }

// True means the rim is dealt with, even if nothing of it was visible; false leaves the caller to
// stroke it.
bool Canvas::GrowRim(const QPainterPath& path, const QColor& colour, float width) {
  // Only where the painter merely moves and evenly scales, so that the rim is as wide all round.
  const QTransform transform = painter.worldTransform();
  if (transform.type() > QTransform::TxScale || std::abs(transform.m11() - transform.m22()) > 1e-4 ||
      transform.m11() <= 0 || !painter.device()) {
    return false;
  }
  // In device pixels: a width of 3 at scale 2 gives 6, while at scale 0.4 it gives 1.2 and is left
  // to the pen.
  const float radius = width * static_cast<float>(transform.m11());
  // A thin rim is cheap to stroke, and a distance in whole pixels would show.
  if (radius < 1.5f) return false;
  // GrownShape paints only within the image it is given, so the box needs room for the rim and its
  // soft edge: a radius of 4.2 adds 7.
  const int spare = static_cast<int>(std::ceil(radius)) + 2;
  const QRect box = transform.mapRect(path.boundingRect())
                        .toAlignedRect()
                        .adjusted(-spare, -spare, spare, spare)
                        .intersected(QRect(0, 0, painter.device()->width(), painter.device()->height()));
  if (box.isEmpty()) return true;
  QImage coverage(box.size(), QImage::Format_Alpha8);
  coverage.fill(0);
  {
    QPainter letters(&coverage);
    letters.setRenderHint(QPainter::Antialiasing);
    // Qt applies the left factor first: to device pixels, then shifted to the box's corner.
    // Swapped, the shift would be scaled too.
    letters.setTransform(transform * QTransform::fromTranslate(-box.x(), -box.y()));
    letters.fillPath(path, Qt::white);
  }
  const QImage rim = GrownShape(coverage, colour, radius);
  painter.save();
  // The rim is already in device pixels and would be scaled twice under the layer's placement. The
  // restore brings that back for the fill that follows.
  painter.resetTransform();
  painter.drawImage(box.topLeft(), rim);
  painter.restore();
  return true;
}

void Canvas::FillAndStroke(const QPainterPath& path, const Layer& layer, bool strokeBelow) {
  const QRectF box = path.boundingRect();
  // Letters are filled even without a "fill", in white; other paths without one are only stroked.
  const bool hasFill = layer.Has("fill") || strokeBelow;
  const QBrush brush = layer.Has("fill") ? FillBrush(layer, box) : QBrush(Qt::white);
  const float width = layer.Number("strokeWidth", 3);
  auto stroke = [&] {
    if (!layer.Has("stroke") || width <= 0) return;
    // Letters keep their full rim outside, under the fill.
    if (strokeBelow && GrowRim(path, ParseColour(layer.Text("stroke")), width)) return;
    // A pen is centred on the outline, and the fill then hides its inner half. Doubled, a width of
    // 4 still shows 4 outside the letters; other shapes get 2 on either side.
    QPen pen(ParseColour(layer.Text("stroke")), strokeBelow ? width * 2 : width, Qt::SolidLine, Qt::RoundCap,
             Qt::RoundJoin);
    painter.strokePath(path, pen);
  };
  if (strokeBelow) stroke();
  if (hasFill) painter.fillPath(path, brush);
  if (!strokeBelow) stroke();
}

const LayerKind kEmoji{"emoji", DrawEmojiLayer, {}, nullptr, EmojiExtent};
const LayerKind kShape{"shape", DrawShapeLayer, {}, ShapeSize, SizedExtent<ShapeSize>};
const LayerKind kUse{"use", DrawUseLayer, {}, UseSize, SizedExtent<UseSize>};
// Gives no extent, so a group with effects is drawn apart at the whole picture's size; the same
// goes for kText.
const LayerKind kGroup{"layers", DrawGroupLayer};
const LayerKind kRect{"rect", DrawRect, {"fill", "stroke", "strokeWidth", "gradient", "radius"}, nullptr, BoxExtent};
const LayerKind kEllipse{"ellipse", DrawEllipse, kPaint, nullptr, BoxExtent};
const LayerKind kPolygon{"polygon", DrawPolygon, kPaint, nullptr, PointsExtent};
const LayerKind kLine{"line", DrawLine, kPaint, nullptr, PointsExtent};
const LayerKind kText{"text", DrawText, {"fill", "stroke", "strokeWidth", "gradient", "fontSize"}};

}  // namespace engine::art
