/*
 * Paints the board strip that WriteBan saved before drawing the banner back over it, half
 * transparent, during the computer's turn.
 */
#include "ui/BannerView.h"

#include <QImage>

#include "ui/SurfaceImage.h"

namespace velmora {

void DrawUnderBanner(QPainter& painter, const GameState& s, const BoardSurfaces& g) {
  if (s.ComTurn == 0) return;
  const Surface& under = g.UnderBanner;
  painter.save();
  painter.setOpacity(kBoardThroughBanner);
  painter.drawImage(QRectF(0, kBannerTop, under.Width(), under.Height()), ImageOf(under));
  painter.restore();
}

}  // namespace velmora
