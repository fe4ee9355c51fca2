#include "ui/NoteMenu.h"

#include <QCoreApplication>
#include <QFont>
#include <algorithm>

#include "game/Deduction.h"

namespace velmora {

QMenu* BuildNoteMenu(const GameState& s, Long x, Long y, QWidget* parent,
                     const std::function<void(Integer)>& choose) {
  auto* menu = new QMenu(parent);
  const TypeMask possible = Candidates(s, x, y);
  for (Long t = 1; t <= kLastType; ++t) {
    const QString text = QStringLiteral("%1 (%2)")
                             .arg(QString::fromStdString(s.KomaName[static_cast<std::size_t>(t)]))
                             .arg(s.KomaCount[static_cast<std::size_t>(t)]);
    QAction* item = menu->addAction(text);
    item->setEnabled((possible & TypeBit(t)) != 0);
    QObject::connect(item, &QAction::triggered, menu,
                     [choose, t] { choose(static_cast<Integer>(t)); });
  }
  menu->addSeparator();
  QObject::connect(menu->addAction(QCoreApplication::translate("NoteMenu", "メモを消す")),
                   &QAction::triggered, menu, [choose] { choose(0); });
  return menu;
}

QFont NoteBandFont(const QFont& base) {
  QFont font = base;
  font.setPixelSize(11);
  return font;
}

QRect NoteBandRect(const QFontMetrics& metrics, Long x, Long y, const QString& text) {
  // As tall as the line the text is drawn on: the font that draws the
  // Japanese may stand taller than the band's font says, and a band too low
  // for its text would spill over the cell's top, off the board in row 1.
  const int line = metrics.boundingRect(text).height();
  const int height = std::clamp(line, kNoteBandMinHeight, static_cast<int>(kCell));
  return {static_cast<int>(x - 1) * kCell, static_cast<int>(y - 1) * kCell, kCell, height};
}

void DrawNoteBand(QPainter& painter, Long x, Long y, const QString& text, const QColor& back) {
  painter.setFont(NoteBandFont(painter.font()));
  const QRect band = NoteBandRect(painter.fontMetrics(), x, y, text);
  painter.fillRect(band, back);
  painter.setPen(Qt::black);
  painter.drawText(band, Qt::AlignCenter, text);
}

void DrawNotes(QPainter& painter, const GameState& s) {
  for (Long x = 1; x <= kBoardSize; ++x)
    for (Long y = 1; y <= kBoardSize; ++y) {
      const Integer type = s.Notes[x][y];
      if (type <= 0 || type > kLastType || SideOf(s.Ban[x][y]) != 1) continue;
      DrawNoteBand(painter, x, y, ShortName(s, type), QColor(255, 255, 224, 220));
    }
}

}  // namespace velmora
