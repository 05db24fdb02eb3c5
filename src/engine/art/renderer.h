// Draws the recipes of the catalogue into images. Internal to the engine; callers hold the pictures' lock.
#pragma once

#include <QImage>
#include <QRawFont>
#include <QSvgRenderer>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/art/image_shelf.h"
#include "engine/art/layer.h"
#include "engine/art/recipes.h"

namespace engine::art {

/// What drawing keeps between pictures: none of it changes what a picture looks like.
struct DrawCaches {
  ImageShelf<std::string> glyphs;  ///< Cropped, at the font's own size.
  ImageShelf<std::pair<std::string, int>> scaledGlyphs;
  /// The emoji font at the size its letters are cut at, for a text of one character.
  QRawFont emojiFont;
  std::map<std::string, std::unique_ptr<QSvgRenderer>, std::less<>> svgs;
  std::map<std::string, std::string, std::less<>> shapeFiles;
  std::map<std::string, Vec2, std::less<>> sizes;

  void Clear();
  /// Lets go of the shapes read and the sizes found, but keeps the emoji: both of their caches are capped, and every
  /// window that opens draws its emoji again.
  void ClearShapes();
};

class Renderer {
 public:
  Renderer(const Catalogue& catalogue, DrawCaches& caches) : catalogue(catalogue), caches(caches) {}

  /// The picture stretched to `size` pixels. Throws `RecipeError` for an unknown key or a fault of a recipe.
  QImage Draw(std::string_view key, QSize size);
  /// The size that the picture was designed at.
  Vec2 SizeOf(std::string_view key);

  // ---- For the kinds of layer, through `Canvas` ----

  void DrawRecipe(QPainter& painter, const Json& recipe, const Params& params);
  void DrawPicture(QPainter& painter, std::string_view key, const Params& params);
  std::string ShapeSource(std::string_view name);
  QSvgRenderer& Svg(const std::string& source);
  void DrawEmoji(QPainter& painter, std::string_view text, float box);

 private:
  std::shared_ptr<const Recipe> Find(std::string_view key) const;
  void CheckNotDrawing(std::string_view key) const;
  void DrawLayer(QPainter& painter, const Json& layer, const Params& params);
  void DrawList(QPainter& painter, const Json& list, const Params& params);
  const QImage& Glyph(std::string_view text);

  const Catalogue& catalogue;
  DrawCaches& caches;
  /// The keys being drawn, innermost last: for messages, and to stop a picture that shows itself.
  std::vector<std::string> drawing;
};

}  // namespace engine::art
