// Turns picture recipes into pixels. Internal to the engine.
#pragma once

#include <QImage>
#include <string_view>

namespace engine {

/// The picture stretched to `size` pixels, premultiplied ARGB, cached. An unknown key is a logged error and gives a
/// null image. Needs the application object (see `InitGraphics`).
QImage Rasterise(std::string_view key, QSize size);

}  // namespace engine
