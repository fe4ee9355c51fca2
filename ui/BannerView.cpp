#include "ui/BannerView.h"

#include <QImage>

namespace velmora {

void DrawUnderBanner(QPainter& painter, const GameState& s, const BoardSurfaces& g) {
  if (s.ComTurn == 0) return;
  const Surface& under = g.UnderBanner;
  const QImage strip(reinterpret_cast<const uchar*>(under.Pixels().data()), under.Width(),
                     under.Height(), under.Width() * static_cast<int>(sizeof(Rgb)),
                     QImage::Format_RGB32);
  painter.save();
  painter.setOpacity(kBoardThroughBanner);
  painter.drawImage(0, kBannerTop, strip);
  painter.restore();
}

}  // namespace velmora
