// Turns picture recipes into pixels. Internal to the engine.
#pragma once

#include <QImage>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/geometry.h"

namespace engine {

/// The picture stretched to `size` pixels, premultiplied ARGB, cached. An unknown key is a logged error and gives a
/// null image. Needs the application object (see `InitGraphics`). May be called from any thread.
QImage Rasterise(std::string_view key, QSize size);
/// The same, recoloured, since the software renderer has no shaders: every channel multiplied by `tint` (its alpha
/// too), after the colour is drained out when `grey` is set. A white tint and no grey give the plain picture.
QImage Rasterise(std::string_view key, QSize size, Color tint, bool grey);

/// Draws each picture at its size in pixels on the pictures' threads, ahead of its showing, as `PreparePictures` does
/// at one design size: a picture shown at that size later waits for its drawing, or takes it over while it still
/// waits for a thread. Pictures drawn or waiting already are passed over.
void PreparePicturesAt(const std::vector<std::pair<std::string, QSize>>& pictureSizes);

/// What the pictures' caches hold, in bytes: drawn pictures that only the cache keeps, those that something shows too,
/// and the emoji glyphs kept for drawing, at their own size and scaled.
struct PictureCacheBytes {
  long long idle = 0;
  long long shown = 0;
  long long glyphs = 0;
  long long scaledGlyphs = 0;
};
PictureCacheBytes MeasurePictureCaches();

/// Lets go of the drawn pictures that only the cache holds, down to the small allowance kept once windows have been
/// unloaded, and empties the drawing's caches: pictures that stop showing become idle without the cache hearing of it.
void TrimIdlePictures();

/// Forgets the recipes and all cached images, so that changed or overridden art files are read again.
void ReloadPictures();

}  // namespace engine
