// What the `engine` layout module calls in C++ (through its `Native` singleton): tagged text and picture sizes. Also
// the image provider behind `Picture`. Internal to the engine.
#pragma once

#include <QColor>
#include <QFont>
#include <QObject>
#include <QPointF>
#include <QQuickImageProvider>
#include <QSizeF>
#include <QString>

namespace engine {

class LayoutBridge : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  /// A label's tagged text as rich text; with `outline`, the copy that draws its outline.
  Q_INVOKABLE QString format(const QString& text, qreal fontSize, const QString& outline) const;
  /// Whether a label's text shows as it stands, as plain text: no tags and no line breaks.
  Q_INVOKABLE bool isPlain(const QString& text) const;
  /// The size that a picture was designed at.
  Q_INVOKABLE QSizeF pictureSize(const QString& key) const;
  /// Has a picture drawn ahead at `size` (design units) on the pictures' threads, for a layout still being built.
  Q_INVOKABLE void preparePicture(const QString& key, const QSizeF& size) const;
  /// The part of a picture drawn at `pixels` that holds anything not transparent, as shares of its size (0 to 1),
  /// with a pixel to spare on every side; the whole picture until it has been drawn at that size.
  Q_INVOKABLE QRectF pictureContent(const QString& key, const QSize& pixels) const;
  /// Where `OutlineProvider` draws the outline of a label of one plain line: its text in `colour`, moved by `shift`
  /// to the eight points round its place, in a picture of the label's size and `pad` more on each side, drawn at
  /// `pixelScale`. The font and alignments are the label's own.
  Q_INVOKABLE QString outlineSource(const QString& text, const QFont& font, const QColor& colour, qreal shift,
                                    const QSizeF& size, const QPointF& pad, int horizontal, int vertical,
                                    qreal pixelScale) const;
};

/// "image://outline/SPEC", SPEC made by `LayoutBridge::outlineSource`: the eight copies of a label's text that draw
/// its outline, as one picture, so that a shown label costs one picture and not eight texts.
class OutlineProvider : public QQuickImageProvider {
 public:
  OutlineProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}
  QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};

/// "image://picture/KEY?tint=rrggbb&grey=1&radial=DEGREES&w=UNITS&h=UNITS". The software renderer has no shaders, so
/// the tint, the grey and a radial fill are drawn into the pixels. `w` and `h` give the size that it shows at, in
/// design units, where the asker cannot say it in pixels (a picture inside rich text).
class PictureProvider : public QQuickImageProvider {
 public:
  PictureProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}
  QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};

}  // namespace engine
