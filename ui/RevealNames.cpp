/*
 * Tells through RevealByNames whether names must stand in for the sheet and paints them in
 * DrawRevealNames, which does not repeat that test and leaves its font and pen set in the painter.
 */
#include "ui/RevealNames.h"

#include <QFont>

#include "ui/NoteMenu.h"

namespace velmora {

bool RevealByNames(const GameState& s, bool revealOn, const BoardSurfaces& g) {
  return s.GameOver && revealOn && !RevealSheetUsable(g.RevealBmp);
}

void DrawRevealNames(QPainter& painter, const GameState& s) {
  QFont font = painter.font();
  font.setPixelSize(13);
  font.setBold(true);
  painter.setFont(font);
  for (Long x = 1; x <= kBoardSize; ++x)
    for (Long y = 1; y <= kBoardSize; ++y) {
      const Long code = s.Ban[x][y];
      if (SideOf(code) != 1) continue;
      // Below the note's band, so that a note and the truth both show.
      const QRect box(static_cast<int>(x - 1) * kCell + 2, static_cast<int>(y - 1) * kCell + 15,
                      kCell - 4, 18);
      painter.fillRect(box, QColor(255, 255, 255, 230));
      painter.setPen(QColor(160, 0, 0));
      // Qt draws a one-pixel outline one pixel past the right and bottom edges, so the smaller
      // rectangle keeps it on the fill.
      painter.drawRect(box.adjusted(0, 0, -1, -1));
      painter.setPen(Qt::black);
      painter.drawText(box, Qt::AlignCenter, ShortName(s, static_cast<Integer>(KomaType(code))));
    }
}

}  // namespace velmora
