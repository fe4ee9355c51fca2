/*
 * Shows how an attack by the selected piece may end, as bars on the board and as text for one
 * cell. Both check ShownSelection first, so nothing appears on the computer's turn or after the
 * game, and both turn the odds into figures with Percentages.
 */
#include "ui/BattleOddsView.h"

#include <QCoreApplication>

#include "ui/BoardRenderer.h"

namespace velmora {
namespace {

struct Texts {
  Q_DECLARE_TR_FUNCTIONS(BattleOddsView)
};

// The bar lies along the foot of the cell, clear of the note's band on top.
constexpr int kBarInset = 3;
constexpr int kBarHeight = 6;
// Same order as the percentages: won, lost, both lost.
const QColor kEndColours[] = {QColor(60, 200, 80), QColor(235, 45, 45), QColor(245, 185, 20)};

void DrawBar(QPainter& painter, Long x, Long y, const std::array<int, 3>& percent) {
  const QRect bar(static_cast<int>(x - 1) * kCell + kBarInset,
                  static_cast<int>(y) * kCell - kBarInset - kBarHeight, kCell - 2 * kBarInset,
                  kBarHeight);
  // A white frame shows the bar on the red of the reach and on any piece.
  painter.fillRect(bar, Qt::white);
  const QRect inner = bar.adjusted(1, 1, -1, -1);
  int left = inner.left(), sum = 0;
  for (std::size_t i = 0; i < percent.size(); ++i) {
    sum += percent[i];
    // Edges come from the running sum, so rounding errors do not add up: 62, 25 and 13 on 32
    // pixels end at 19, 27 and 32.
    const int right = inner.left() + inner.width() * sum / 100;
    // A share too small for a pixel is left out, such as a leading 3%: 32 * 3 / 100 is 0.
    if (right > left)
      painter.fillRect(left, inner.top(), right - left, inner.height(), kEndColours[i]);
    left = right;
  }
}

}  // namespace

QString OddsText(const BattleOdds& odds) {
  if (odds.Total() <= 0) return {};
  const std::array<int, 3> p = Percentages(odds);
  return Texts::tr("勝ち %1%・負け %2%・相討ち %3%")
      .arg(QString::number(p[0]), QString::number(p[1]), QString::number(p[2]));
}

QString BattleOddsTip(const GameState& s, Long x, Long y) {
  if (!ShownSelection(s)) return {};
  return OddsText(OddsOfSelection(s, x, y));
}

void DrawBattleOdds(QPainter& painter, const GameState& s) {
  if (!ShownSelection(s)) return;
  const OddsBoard odds = OddsOfSelection(s);
  for (Long x = 1; x <= kBoardSize; ++x)
    for (Long y = 1; y <= kBoardSize; ++y) {
      const BattleOdds& o = odds[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
      if (o.Total() > 0) DrawBar(painter, x, y, Percentages(o));
    }
}

}  // namespace velmora
