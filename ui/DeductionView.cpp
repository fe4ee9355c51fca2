#include "ui/DeductionView.h"

#include <QCoreApplication>
#include <QStringList>
#include <bit>

#include "game/Deduction.h"
#include "ui/NoteMenu.h"

namespace velmora {
namespace {

constexpr int kTypesPerLine = 4;  // keeps the tooltip narrower than the board

// The texts of this file, in their own context, where lupdate finds them.
struct Texts {
  Q_DECLARE_TR_FUNCTIONS(DeductionView)
};

QStringList Entries(const GameState& s, Long x, Long y) {
  const TypeMask m = Candidates(s, x, y);
  QStringList entries;
  const bool single = std::has_single_bit(m);
  for (Long t = 1; t <= kLastType; ++t) {
    if (!(m & TypeBit(t))) continue;
    const QString name = QString::fromStdString(s.KomaName[static_cast<std::size_t>(t)]);
    entries << (single ? Texts::tr("%1(確定)").arg(name)
                       : Texts::tr("%1(%2)").arg(name).arg(Unaccounted(s, t)));
  }
  return entries;
}

}  // namespace

QString PossibleTypes(const GameState& s, Long x, Long y) {
  return Entries(s, x, y).join(QStringLiteral(" / "));
}

QString DeductionTip(const GameState& s, Long x, Long y) {
  const QStringList entries = Entries(s, x, y);
  if (entries.isEmpty()) return {};
  QStringList lines{Texts::tr("推測: ありうる種類（かっこ内は正体の分からない数）")};
  for (qsizetype i = 0; i < entries.size(); i += kTypesPerLine)
    lines << entries.mid(i, kTypesPerLine).join(QStringLiteral(" / "));
  return lines.join('\n');
}

Integer DeducedType(const GameState& s, Long x, Long y) {
  const TypeMask m = Candidates(s, x, y);
  return std::has_single_bit(m) ? static_cast<Integer>(std::countr_zero(m)) : Integer{0};
}

void DrawDeductions(QPainter& painter, const GameState& s) {
  for (Long x = 1; x <= kBoardSize; ++x)
    for (Long y = 1; y <= kBoardSize; ++y) {
      // The player's own note wins: it is drawn in its place.
      const Integer note = s.Notes[x][y];
      if (note > 0 && note <= kLastType) continue;
      const Integer type = DeducedType(s, x, y);
      // A tint of its own tells the game's deduction from the player's note.
      if (type != 0) DrawNoteBand(painter, x, y, ShortName(s, type), QColor(214, 234, 255, 220));
    }
}

}  // namespace velmora
