#include "engine/art/effects.h"

#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

namespace engine::art {
namespace {

/// Calls `change(r, g, b)` with the straight (not premultiplied) colour of every pixel that is not clear.
template <class Change>
void EachPixel(QImage& image, Change change) {
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      const QRgb pixel = line[x];
      const int alpha = qAlpha(pixel);
      if (alpha == 0) continue;
      float r = qRed(pixel) * 255.f / alpha;
      float g = qGreen(pixel) * 255.f / alpha;
      float b = qBlue(pixel) * 255.f / alpha;
      change(r, g, b);
      auto channel = [alpha](float value) {
        return static_cast<int>(std::clamp(value, 0.f, 255.f) * alpha / 255.f + 0.5f);
      };
      line[x] = qRgba(channel(r), channel(g), channel(b), alpha);
    }
  }
}

float Luma(float r, float g, float b) { return 0.299f * r + 0.587f * g + 0.114f * b; }

}  // namespace

void TurnHue(QImage& image, float degrees) {
  // A rotation about the grey axis of the RGB cube: cheap, and close enough to a turn of the hue.
  const float angle = degrees * std::numbers::pi_v<float> / 180;
  const float c = std::cos(angle);
  const float s = std::sin(angle);
  const float k = (1 - c) / 3;
  const float q = std::sqrt(1.f / 3) * s;
  const float m[3][3] = {{c + k, k - q, k + q}, {k + q, c + k, k - q}, {k - q, k + q, c + k}};
  EachPixel(image, [&](float& r, float& g, float& b) {
    const float in[3] = {r, g, b};
    r = m[0][0] * in[0] + m[0][1] * in[1] + m[0][2] * in[2];
    g = m[1][0] * in[0] + m[1][1] * in[1] + m[1][2] * in[2];
    b = m[2][0] * in[0] + m[2][1] * in[1] + m[2][2] * in[2];
  });
}

void Grey(QImage& image, float amount) {
  amount = std::clamp(amount, 0.f, 1.f);
  EachPixel(image, [&](float& r, float& g, float& b) {
    const float luma = Luma(r, g, b);
    r += (luma - r) * amount;
    g += (luma - g) * amount;
    b += (luma - b) * amount;
  });
}

void RepaintInShades(QImage& image, QColor colour) {
  const float strength = colour.alphaF();
  const float tint[3] = {static_cast<float>(colour.red()), static_cast<float>(colour.green()),
                         static_cast<float>(colour.blue())};
  EachPixel(image, [&](float& r, float& g, float& b) {
    const float luma = Luma(r, g, b) / 255;
    float* channels[3] = {&r, &g, &b};
    for (int i = 0; i < 3; ++i) {
      const float shade = luma < 0.5f ? tint[i] * luma * 2 : tint[i] + (255 - tint[i]) * (luma - 0.5f) * 2;
      *channels[i] += (shade - *channels[i]) * strength;
    }
  });
}

void Silhouette(QImage& image, QColor colour) {
  const float strength = colour.alphaF();
  if (colour.alpha() == 255) {
    // A solid colour leaves nothing of the pixel but its alpha: one premultiplied pixel for each alpha, worked out as
    // the general case rounds it. Outlines take this way, over the whole of their picture.
    std::array<QRgb, 256> shade{};
    for (int alpha = 1; alpha < 256; ++alpha) {
      const auto channel = [alpha](int value) { return static_cast<int>(value * alpha / 255.f + 0.5f); };
      shade[alpha] = qRgba(channel(colour.red()), channel(colour.green()), channel(colour.blue()), alpha);
    }
    for (int y = 0; y < image.height(); ++y) {
      auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
      for (int x = 0; x < image.width(); ++x) {
        if (const int alpha = qAlpha(line[x])) line[x] = shade[alpha];
      }
    }
    return;
  }
  EachPixel(image, [&](float& r, float& g, float& b) {
    r += (colour.red() - r) * strength;
    g += (colour.green() - g) * strength;
    b += (colour.blue() - b) * strength;
  });
}

void AddOutline(QImage& image, QColor colour, float width) {
  if (width <= 0 || colour.alpha() == 0) return;
  QImage rim = image;
  Silhouette(rim, QColor(colour.red(), colour.green(), colour.blue()));
  QImage out(image.size(), QImage::Format_ARGB32_Premultiplied);
  out.fill(Qt::transparent);
  QPainter painter(&out);
  // The shape stamped round circles of growing radius, so that thin parts get a full rim too.
  const int rings = std::max(1, static_cast<int>(std::ceil(width / 2)));
  for (int ring = 1; ring <= rings; ++ring) {
    const float radius = width * ring / rings;
    const int steps = std::max(8, static_cast<int>(radius * 4));
    for (int i = 0; i < steps; ++i) {
      const float angle = 2 * std::numbers::pi_v<float> * i / steps;
      painter.drawImage(QPointF(radius * std::cos(angle), radius * std::sin(angle)), rim);
    }
  }
  if (colour.alpha() < 255) {
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.fillRect(out.rect(), QColor(0, 0, 0, colour.alpha()));
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
  }
  painter.drawImage(0, 0, image);
  painter.end();
  image = out;
}

namespace {

/// One line of the squared distance transform (the lower envelope of parabolas): `f` holds each point's squared
/// distance so far; on return `d` holds, for each point, the least `f[q] + (p - q)^2` and `nearest` its q.
void DistanceLine(const std::vector<float>& f, std::vector<float>& d, std::vector<int>& nearest, std::vector<int>& v,
                  std::vector<float>& z) {
  const int n = static_cast<int>(f.size());
  constexpr float kFar = std::numeric_limits<float>::infinity();
  int k = -1;
  for (int q = 0; q < n; ++q) {
    if (f[q] == kFar) continue;
    float s = -kFar;
    while (k >= 0) {
      const int p = v[k];
      s = ((f[q] + static_cast<float>(q) * q) - (f[p] + static_cast<float>(p) * p)) / (2.f * (q - p));
      if (s > z[k]) break;
      --k;
    }
    ++k;
    v[k] = q;
    z[k] = k == 0 ? -kFar : s;
    z[k + 1] = kFar;
  }
  if (k < 0) {
    std::fill(d.begin(), d.end(), kFar);
    std::fill(nearest.begin(), nearest.end(), -1);
    return;
  }
  int j = 0;
  for (int q = 0; q < n; ++q) {
    while (z[j + 1] < q) ++j;
    const int p = v[j];
    d[q] = f[p] + static_cast<float>(q - p) * (q - p);
    nearest[q] = p;
  }
}

}  // namespace

QImage GrownShape(const QImage& coverage, QColor colour, float radius) {
  const int w = coverage.width();
  const int h = coverage.height();
  QImage out(coverage.size(), QImage::Format_ARGB32_Premultiplied);
  out.fill(Qt::transparent);
  if (w == 0 || h == 0) return out;
  constexpr float kFar = std::numeric_limits<float>::infinity();
  // Down each column: the squared distance to the nearest covered pixel of that column, and its row.
  std::vector<float> columnDistance(static_cast<size_t>(w) * h);
  std::vector<int> columnRow(static_cast<size_t>(w) * h);
  {
    std::vector<float> f(h), d(h), z(h + 1);
    std::vector<int> nearest(h), v(h);
    for (int x = 0; x < w; ++x) {
      for (int y = 0; y < h; ++y) f[y] = coverage.constScanLine(y)[x] ? 0.f : kFar;
      DistanceLine(f, d, nearest, v, z);
      for (int y = 0; y < h; ++y) {
        columnDistance[static_cast<size_t>(y) * w + x] = d[y];
        columnRow[static_cast<size_t>(y) * w + x] = nearest[y];
      }
    }
  }
  // Along each row: the nearest covered pixel of all. Its coverage says how far inside it the shape's edge lies, so
  // the rim's edge is placed to a fraction of a pixel and comes out as smooth as a stroked one.
  std::vector<float> f(w), d(w), z(w + 1);
  std::vector<int> nearest(w), v(w);
  const QRgb solid = colour.rgba();
  for (int y = 0; y < h; ++y) {
    std::copy_n(columnDistance.begin() + static_cast<ptrdiff_t>(y) * w, w, f.begin());
    DistanceLine(f, d, nearest, v, z);
    auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < w; ++x) {
      if (d[x] == kFar) continue;
      const int nx = nearest[x];
      const int ny = columnRow[static_cast<size_t>(y) * w + nx];
      const float covered = coverage.constScanLine(ny)[nx] / 255.f;
      const float edge = std::sqrt(d[x]) - (covered - 0.5f);
      const float alpha = std::clamp(radius + 0.5f - edge, 0.f, 1.f);
      if (alpha <= 0) continue;
      line[x] =
          qPremultiply(qRgba(qRed(solid), qGreen(solid), qBlue(solid), static_cast<int>(qAlpha(solid) * alpha + 0.5f)));
    }
  }
  return out;
}

void Multiply(QImage& image, QColor colour) {
  const int m[4] = {colour.red(), colour.green(), colour.blue(), colour.alpha()};
  if (m[0] == 255 && m[1] == 255 && m[2] == 255 && m[3] == 255) return;
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      const QRgb p = line[x];
      // Premultiplied, so the colour channels take the alpha factor as well.
      line[x] = qRgba(qRed(p) * m[0] * m[3] / 65025, qGreen(p) * m[1] * m[3] / 65025, qBlue(p) * m[2] * m[3] / 65025,
                      qAlpha(p) * m[3] / 255);
    }
  }
}

}  // namespace engine::art
