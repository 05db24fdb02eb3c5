// Turns picture recipes into pixels. Internal to the engine.
#pragma once

#include <QImage>
#include <string_view>

#include "engine/base/geometry.h"

namespace engine {

/// The picture stretched to `size` pixels, premultiplied ARGB, cached. An unknown key is a logged error and gives a
/// null image. Needs the application object (see `InitGraphics`). May be called from any thread.
QImage Rasterise(std::string_view key, QSize size);
/// The same, recoloured, since the software renderer has no shaders: every channel multiplied by `tint` (its alpha
/// too), after the colour is drained out when `grey` is set. A white tint and no grey give the plain picture.
QImage Rasterise(std::string_view key, QSize size, Color tint, bool grey);

/// Forgets the recipes and all cached images, so that changed or overridden art files are read again.
void ReloadPictures();

}  // namespace engine
