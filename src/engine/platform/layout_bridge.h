// What the `engine` layout module calls in C++ (through its `Native` singleton): tagged text and picture sizes. Also
// the image provider behind `Picture`. Internal to the engine.
#pragma once

#include <QObject>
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
  /// The part of a picture drawn at `pixels` that holds anything not transparent, as shares of its size (0 to 1),
  /// with a pixel to spare on every side; the whole picture until it has been drawn at that size.
  Q_INVOKABLE QRectF pictureContent(const QString& key, const QSize& pixels) const;
};

/// "image://picture/KEY?tint=rrggbb&grey=1&radial=DEGREES". The software renderer has no shaders, so the tint, the
/// grey and a radial fill are drawn into the pixels.
class PictureProvider : public QQuickImageProvider {
 public:
  PictureProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}
  QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};

}  // namespace engine
