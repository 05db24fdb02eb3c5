// Colour effects on drawn layers and pictures. Each works in place on a premultiplied ARGB32 image. Internal.
#pragma once

#include <QColor>
#include <QImage>

namespace engine::art {

/// Turns every colour round the colour wheel.
void TurnHue(QImage& image, float degrees);
/// Takes `amount` (0..1) of the colour out.
void Grey(QImage& image, float amount);
/// Repaints in shades of `colour`: dark parts darker, light parts lighter; its alpha is the strength.
void RepaintInShades(QImage& image, QColor colour);
/// Repaints in one flat colour; its alpha is the strength.
void Silhouette(QImage& image, QColor colour);
/// A rim of `width` pixels round everything drawn, under it.
void AddOutline(QImage& image, QColor colour, float width);
/// The shape that `coverage` (an Alpha8 image of antialiased coverage) covers, grown by `radius` pixels on every side,
/// in `colour`: what a round-joined pen of twice the radius traces round the shape, together with the shape. Meant for
/// radii of a pixel and more.
QImage GrownShape(const QImage& coverage, QColor colour, float radius);
/// Multiplies every channel, alpha included.
void Multiply(QImage& image, QColor colour);

}  // namespace engine::art
