// The kinds of layer that a picture recipe is made of, and what a kind sees while it draws. Internal to the engine.
//
// A new kind is one function and one `LayerKind` object in layer_kinds.cpp (a file of its own would be dropped by the
// linker, since nothing names it):
//
//   void DrawStar(const Layer& layer, Canvas& canvas) {
//     QPainterPath path = StarPath(layer.Numbers("star"), layer.Number("points", 5));
//     canvas.FillAndStroke(path, layer);
//   }
//   const LayerKind kStar{"star", DrawStar, {"points"}};
//
// A layer has exactly one member that names its kind; the value of that member says what to draw. Placement, copies,
// colour effects and blending are the same for every kind and are done around the function.
#pragma once

#include <QPainter>
#include <QPainterPath>
#include <initializer_list>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/json/json.h"

namespace engine::art {

/// A fault of a recipe. The message says what is wrong; the picture's file and key are added where it is caught.
struct RecipeError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// The parameters in force at a layer, by name.
using Params = std::map<std::string, Json, std::less<>>;

/// One layer, with every member but its nested layers already resolved against the parameters.
class Layer {
 public:
  Layer(std::string_view kind, Json members, const Params& params) : kind(kind), members(members), params(params) {}

  /// The member that names the kind: `{"rect": [w, h]}` gives [w, h].
  Json Value() const { return members[kind]; }
  Json Member(std::string_view name) const { return members[name]; }
  bool Has(std::string_view name) const { return members.Has(name); }
  /// Each throws `RecipeError` when the member is there but of the wrong type.
  float Number(std::string_view name, float fallback) const;
  std::string Text(std::string_view name, std::string_view fallback = {}) const;
  /// A list of numbers of the given length (any length when `count` is 0).
  std::vector<float> Numbers(std::string_view name, size_t count = 0) const;
  std::vector<float> ValueNumbers(size_t count = 0) const { return Numbers(kind, count); }
  const Params& Parameters() const { return params; }

  [[noreturn]] void Fail(std::string_view problem) const;

 private:
  std::string kind;
  Json members;
  const Params& params;
};

class Renderer;

/// Where a layer draws: a painter whose coordinates are the picture's, with the layer's placement applied.
class Canvas {
 public:
  Canvas(QPainter& painter, Renderer& renderer) : painter(painter), renderer(renderer) {}

  QPainter& painter;

  /// Paints `path` with the layer's `fill` and `stroke`; `strokeBelow` puts the rim under the fill, as for letters.
  void FillAndStroke(const QPainterPath& path, const Layer& layer, bool strokeBelow = false);
  /// Draws a recipe (a layer, a list of layers or an emoji text) here, with `params` in force.
  void DrawRecipe(const Json& recipe, const Params& params);
  /// Draws the picture of another key here, centred, at its own coordinates.
  void DrawPicture(std::string_view key, const Params& params);
  /// The text of a shape file below art/shapes, by name without ".svg".
  std::string ShapeSource(std::string_view name);
  /// Draws SVG text centred here, at the size of its view box.
  void DrawSvg(const std::string& source);
  Vec2 SvgSize(const std::string& source);
  /// Draws an emoji text fitted into a square of `box` units, centred.
  void DrawEmoji(std::string_view text, float box);
  Vec2 PictureSize(std::string_view key);
  /// How many pixels one unit of the picture is here, with the placement that is in force.
  float PixelsPerUnit() const;

 private:
  /// Letters' rims, stroked twice as wide under their fill, are the letters grown by the rim's width, which costs a
  /// fraction of stroking their outlines; false where the painter's placement does not allow it.
  bool GrowRim(const QPainterPath& path, const QColor& colour, float width);

  Renderer& renderer;
};

using DrawFunction = void (*)(const Layer& layer, Canvas& canvas);
/// The size of what a layer shows, where it has one of its own (a shape's view box, another picture's size).
using SizeFunction = Vec2 (*)(const Layer& layer, Canvas& canvas);
/// Where a layer draws, in its own units before its placement, rims included; empty where that is not known ahead.
using ExtentFunction = QRectF (*)(const Layer& layer, Canvas& canvas);

/// A kind of layer. Objects of this type register themselves while the program starts.
class LayerKind {
 public:
  /// `options` are the members that only this kind reads.
  LayerKind(std::string_view name, DrawFunction draw, std::initializer_list<std::string_view> options = {},
            SizeFunction size = nullptr, ExtentFunction extent = nullptr);

  std::string name;
  DrawFunction draw;
  std::vector<std::string> options;
  SizeFunction size;
  /// Lets a layer with effects be drawn apart on an image of about its own size rather than the whole picture's.
  ExtentFunction extent;

  /// Null when no kind has that name.
  static const LayerKind* Find(std::string_view name);
  static std::vector<const LayerKind*> All();
};

}  // namespace engine::art
