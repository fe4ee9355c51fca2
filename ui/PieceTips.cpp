/*
 * Writes the text that tells how one of the player's pieces fares against the types in the fleet.
 * PieceTip turns a board cell into a piece code, and PowerLines builds a heading followed by one
 * line per verdict, first for attacking and then for being attacked. Names, ranges and results are
 * read from the game state on each call.
 */
#include "ui/PieceTips.h"

#include <QCoreApplication>
#include <array>

namespace velmora {
namespace {

struct Texts {
  Q_DECLARE_TR_FUNCTIONS(PieceTips)
};

// Types with a count of zero are left out of the lists.
bool InFleet(const GameState& s, Long type) { return s.KomaCount[type] > 0; }

// One list of names: the types `keep` holds for, in the order of the types.
template <typename Keep>
QString NamesWhere(const GameState& s, Keep keep) {
  QStringList names;
  for (Long t = 1; t <= kLastType; ++t)
    if (InFleet(s, t) && keep(t)) names << PieceName(s, t);
  return names.join(Texts::tr("、"));
}

// The verdict of a battle for the piece that is attacked.
AttackEnd DefenceEndOf(const GameState& s, Long defender, Long attacker) {
  // Kekka is indexed by attacker first, then defender. The one-argument DefenceEndOf turns that
  // result into the defender's view.
  return DefenceEndOf(ResultOfCode(s.Kekka[KomaType(attacker)][KomaType(defender)]));
}

// Holds the untranslated source text; PowerLines translates it when the line is written.
struct LineDef {
  const char* text;  // Texts::tr's source, %1 the names
  AttackEnd verdict;
};
constexpr std::array kAttacking{
    LineDef{QT_TRANSLATE_NOOP("PieceTips", "攻めて勝つ：%1"), AttackEnd::Win},
    LineDef{QT_TRANSLATE_NOOP("PieceTips", "攻めて負ける：%1"), AttackEnd::Lose},
    LineDef{QT_TRANSLATE_NOOP("PieceTips", "攻めて相討ち：%1"), AttackEnd::Both},
};
constexpr std::array kAttacked{
    LineDef{QT_TRANSLATE_NOOP("PieceTips", "攻められて勝つ：%1"), AttackEnd::Win},
    LineDef{QT_TRANSLATE_NOOP("PieceTips", "攻められて負ける：%1"), AttackEnd::Lose},
    LineDef{QT_TRANSLATE_NOOP("PieceTips", "攻められて相討ち：%1"), AttackEnd::Both},
};

}  // namespace

QString PieceName(const GameState& s, Long type) {
  return QString::fromStdString(s.KomaName[KomaType(type)]).trimmed();
}

QStringList PowerLines(const GameState& s, Long type) {
  // Reduces a board code to its type, so PieceTip can pass the cell's code unchanged.
  type = KomaType(type);
  const Long range = s.KomaMove[type];
  QString head = range > 0 ? Texts::tr("%1　移動 %2").arg(PieceName(s, type)).arg(range)
                           : Texts::tr("%1　動きません").arg(PieceName(s, type));
  if (IsAircraft(type)) head += Texts::tr("（飛行）");
  QStringList lines{head};
  // A piece that never moves never attacks.
  if (range > 0) {
    for (const LineDef& line : kAttacking) {
      const QString names =
          NamesWhere(s, [&](Long t) { return AttackEndOf(s, type, t) == line.verdict; });
      if (!names.isEmpty()) lines << QCoreApplication::translate("PieceTips", line.text).arg(names);
    }
  }
  for (const LineDef& line : kAttacked) {
    // Types that cannot move are filtered out as attackers. A verdict with no names left gets no
    // line.
    const QString names = NamesWhere(
        s, [&](Long t) { return s.KomaMove[t] > 0 && DefenceEndOf(s, type, t) == line.verdict; });
    if (!names.isEmpty()) lines << QCoreApplication::translate("PieceTips", line.text).arg(names);
  }
  return lines;
}

QString PieceTip(const GameState& s, Long x, Long y) {
  // Must come before Ban is indexed with x and y.
  if (!InBan(x, y)) return {};
  const Long code = s.Ban[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
  // Empty cells and the computer's pieces give an empty tip.
  if (code <= 0 || SideOf(code) != 0) return {};
  return PowerLines(s, code).join(QLatin1Char('\n'));
}

}  // namespace velmora
