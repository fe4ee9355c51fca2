#pragma once
// A shown picture surface (BanFR, OkiKoma): a fixed-size box with a flat
// one-pixel border around its inner area. It keeps a copy of the last
// surface shown, so being covered and uncovered does not lose the drawing,
// and reports mouse presses and moves in inner-area pixels, and the keys
// pressed while it has the focus, which its border shows.
// A larger window shows it at a view scale: everything is drawn larger from
// the same logical pixels, and the mouse still reports logical ones. Its
// picture is then the one drawn at the needed size (ShowSharp), never the
// logical one blurred.
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <functional>

#include "platform/Surface.h"

class QHelpEvent;

namespace velmora {

// Where the views read their device pixel ratio (a screen of another ratio
// can be stood in for); an empty reader restores the widget's own.
void SetDeviceRatioReader(std::function<double(const QWidget&)> reader);

class SurfaceView : public QWidget {
  Q_OBJECT
 public:
  // button: 1 left, 2 right, 4 middle (for a move, the buttons held down);
  // shift: 1 Shift, 2 Ctrl, 4 Alt.
  using MouseHandler = std::function<void(int button, int shift, int x, int y)>;
  // A Qt key; false when the key is not taken (it goes on to Qt, Tab too).
  using KeyHandler = std::function<bool(int key)>;
  // The tooltip at a point of the inner area; empty for none. A tip stands
  // for the 40-pixel cell under the point and goes when the mouse leaves it.
  using TipHandler = std::function<QString(int x, int y)>;

  SurfaceView(int innerWidth, int innerHeight, QWidget* parent = nullptr);

  void Show(const Surface& surface);
  // The logical picture last shown.
  const QImage& Image() const { return image_; }
  // The same picture drawn at a whole scale (Surface::Scale()), for a view
  // larger than its logical size or a screen of more pixels to each.
  void ShowSharp(const Surface& surface);
  const QImage& SharpImage() const { return sharp_; }

  // The view scale: the widget is this many times its logical size.
  void SetScale(double scale);
  double Scale() const { return scale_; }
  // The whole scale its picture is drawn at on this screen: the view scale
  // times the device pixel ratio, up to a whole number, at most 3.
  int PictureScale() const;
  // The device pixel ratio it is drawn for: its screen's, or what the
  // reader set by SetDeviceRatioReader says.
  double DeviceRatio() const;
  // A logical point of the inner area on the screen.
  QPoint GlobalOf(int x, int y) const;

  void SetMouseDown(MouseHandler h) { onDown_ = std::move(h); }
  void SetMouseMove(MouseHandler h) { onMove_ = std::move(h); }
  void SetKeyPress(KeyHandler h) { onKey_ = std::move(h); }
  void SetToolTip(TipHandler h) { onTip_ = std::move(h); }
  // Drawn over the shown surface, the painter's origin at the inner area's.
  void SetOverlay(std::function<void(QPainter&)> h) { overlay_ = std::move(h); }

 protected:
  bool event(QEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  bool Inner(const QPointF& p, int& x, int& y) const;
  bool ShowTip(QHelpEvent* event);
  int Border() const;  // in widget pixels
  // The picture at the device pixels the inner area covers.
  const QImage& Shown();

  int innerWidth_;
  int innerHeight_;
  double scale_ = 1.0;
  QImage image_;
  QImage sharp_;
  QImage shown_;  // made from sharp_ (or image_) for the screen, kept until either changes
  qint64 shownFrom_ = 0;
  MouseHandler onDown_;
  MouseHandler onMove_;
  KeyHandler onKey_;
  TipHandler onTip_;
  std::function<void(QPainter&)> overlay_;
};

}  // namespace velmora
