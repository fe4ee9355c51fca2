#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextBrowser>
#include <QToolTip>
#include <string>
#include <vector>

#include "tests/ui/QtTestEnvironment.h"
#include "ui/HelpWindow.h"
#include "ui/MainWindow.h"
#include "ui/PieceTips.h"
#include "ui/SurfaceView.h"

namespace velmora {
namespace {

const char* const kShortNames[15] = {"",     "正空", "軽空", "ド戦", "戦艦", "巡戦", "巡洋", "軽巡",
                                     "駆逐", "工作", "潜水", "機雷", "戦闘", "雷撃", "輸送"};

// A fleet without battlecruisers, a mine that never moves, and a table in
// which everything trades but for a few battles of the destroyer's, one of
// them an advance and two codes past the four the table speaks of.
GameState PowersFixture() {
  GameState s;
  for (Long t = 1; t <= kLastType; ++t) {
    s.KomaName[t] = std::string(kShortNames[t]) + "  ";
    s.KomaCount[t] = 1;
    s.KomaMove[t] = 2;
    s.Kekka[t][0] = 3;
    for (Long d = 1; d <= kLastType; ++d) s.Kekka[t][d] = 2;
  }
  s.KomaCount[kBattlecruiser] = 0;
  s.KomaMove[kMine] = 0;
  s.KomaMove[kFighter] = 4;
  s.Kekka[kDestroyer][kMine] = 1;
  s.Kekka[kDestroyer][kSubmarine] = 3;
  s.Kekka[kDestroyer][kDreadnought] = 0;
  s.Kekka[kDestroyer][kBattlecruiser] = 1;  // no such piece in the fleet
  s.Kekka[kDestroyer][kCruiser] = 4;
  s.Kekka[kDestroyer][kLightCruiser] = 9;
  s.Kekka[kFighter][kDestroyer] = 0;
  s.Kekka[kDreadnought][kDestroyer] = 1;
  s.Kekka[kMine][kDestroyer] = 1;  // a mine never attacks
  s.Ban[6][9] = kDestroyer;
  s.Ban[1][8] = kMine;
  s.Ban[3][9] = kFighter;
  s.Ban[2][3] = ComCode(kDestroyer);
  return s;
}

// Over the player's own pieces the tip tells what the piece beats, loses to
// and trades with, attacking and attacked; over anything else it says
// nothing, least of all an enemy's type.
TEST(PieceTips, TellTheOwnPiecesPowersAndNothingElse) {
  const GameState s = PowersFixture();
  const struct {
    Long x, y;
    std::vector<std::string> lines;
  } cases[] = {
      {6,
       9,
       {"駆逐　移動 2", "攻めて勝つ：潜水、機雷", "攻めて負ける：ド戦",
        "攻めて相討ち：正空、軽空、戦艦、巡洋、軽巡、駆逐、工作、戦闘、雷撃、輸送",
        "攻められて勝つ：戦闘", "攻められて負ける：ド戦",
        "攻められて相討ち：正空、軽空、戦艦、巡洋、軽巡、駆逐、工作、潜水、雷撃、輸送"}},
      {1,
       8,
       {"機雷　動きません", "攻められて負ける：駆逐",
        "攻められて相討ち：正空、軽空、ド戦、戦艦、巡洋、軽巡、工作、潜水、戦闘、雷撃、輸送"}},
      {3,
       9,
       {"戦闘　移動 4（飛行）", "攻めて負ける：駆逐",
        "攻めて相討ち：正空、軽空、ド戦、戦艦、巡洋、軽巡、工作、潜水、機雷、戦闘、雷撃、輸送",
        "攻められて相討ち：正空、軽空、ド戦、戦艦、巡洋、軽巡、駆逐、工作、潜水、戦闘、雷撃、輸"
        "送"}},
      {2, 3, {}},   // the enemy's destroyer
      {5, 5, {}},   // empty sea
      {0, 0, {}},   // off the board
      {12, 9, {}},  // the border
  };
  for (const auto& c : cases) {
    QStringList expected;
    for (const std::string& line : c.lines) expected << QString::fromStdString(line);
    EXPECT_EQ(PieceTip(s, c.x, c.y).toStdString(), expected.join('\n').toStdString())
        << c.x << "," << c.y;
  }
}

// The board's tooltip and the keyboard cursor's accessible text tell the
// same powers of the player's piece, and nothing of the enemy's.
TEST(PieceTips, TheBoardShowsThemOnHoverAndToTheCursor) {
  MainWindow w;
  ASSERT_TRUE(w.Start());
  w.show();
  GameState& s = w.State();
  s.Ban = BoardArray{};
  s.Ban[6][9] = kDestroyer;
  s.Ban[2][3] = ComCode(kDestroyer);
  testing::PlayersTurnInPlay(s);
  QAccessibleInterface* board = QAccessible::queryAccessibleInterface(w.Board());
  ASSERT_NE(board, nullptr);

  const QString powers = PieceTip(s, 6, 9);
  ASSERT_TRUE(powers.startsWith(PieceName(s, kDestroyer))) << powers.toStdString();
  EXPECT_EQ(testing::TipAt(w.Board(), 6, 9), powers);
  EXPECT_TRUE(testing::TipAt(w.Board(), 2, 3).isEmpty());
  s.CurX = 6;
  s.CurY = 9;
  w.ShowState();
  EXPECT_EQ(board->text(QAccessible::Description), powers);
  s.CurX = 2;
  s.CurY = 3;
  w.ShowState();
  EXPECT_TRUE(board->text(QAccessible::Description).isEmpty());
  w.close();
}

QString CellText(QAccessibleTableInterface* table, int row, int column) {
  QAccessibleInterface* cell = table->cellAt(row, column);
  return cell ? cell->text(QAccessible::Name) : QStringLiteral("(no cell)");
}

// What the help's table must say of a battle, from the code alone.
QString ExpectedVerdict(const GameState& s, Long attacker, Long defender) {
  if (s.KomaMove[attacker] == 0) return QStringLiteral("—");
  switch (s.Kekka[attacker][defender]) {
    case 0: return QStringLiteral("負");
    case 1:
    case 3: return QStringLiteral("勝");
    default: return QStringLiteral("相討ち");
  }
}

HelpWindow* PressF1(MainWindow& w) {
  QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
  QApplication::sendEvent(w.Board(), &f1);
  return w.findChild<HelpWindow*>();
}

// Reads the table as a screen reader does and holds it to the state's
// tables: the defenders' names over the columns, each attacker's name,
// count, range, whether it flies, and its verdict against every type.
void ExpectTableTellsTheDataFile(HelpWindow* help, const GameState& s) {
  QAccessibleInterface* table = QAccessible::queryAccessibleInterface(help->PieceTable());
  ASSERT_NE(table, nullptr);
  QAccessibleTableInterface* cells = table->tableInterface();
  ASSERT_NE(cells, nullptr);
  ASSERT_EQ(cells->rowCount(), kLastType);
  ASSERT_EQ(cells->columnCount(), HelpWindow::FirstDefender + kLastType);
  for (Long d = 1; d <= kLastType; ++d)
    EXPECT_EQ(cells->columnDescription(HelpWindow::FirstDefender + static_cast<int>(d) - 1),
              PieceName(s, d));
  for (Long a = 1; a <= kLastType; ++a) {
    const int row = static_cast<int>(a) - 1;
    EXPECT_EQ(CellText(cells, row, HelpWindow::Name), PieceName(s, a));
    EXPECT_FALSE(help->PieceTable()->item(row, HelpWindow::Name)->icon().isNull()) << a;
    EXPECT_EQ(CellText(cells, row, HelpWindow::Count), QString::number(s.KomaCount[a]));
    EXPECT_EQ(CellText(cells, row, HelpWindow::Range), QString::number(s.KomaMove[a]));
    EXPECT_EQ(CellText(cells, row, HelpWindow::Flies),
              IsAircraft(a) ? QStringLiteral("はい") : QStringLiteral("いいえ"));
    for (Long d = 1; d <= kLastType; ++d)
      EXPECT_EQ(CellText(cells, row, HelpWindow::FirstDefender + static_cast<int>(d) - 1),
                ExpectedVerdict(s, a, d))
          << PieceName(s, a).toStdString() << " attacks " << PieceName(s, d).toStdString();
  }
}

// F1 opens the help: its rules and its table of the
// pieces; the table reads the shipped data file, where a transport that
// attacks a fighter sinks alone and a fighter that attacks a transport takes
// it down with it; and a data file of the player's own is told as it is.
TEST(HelpWindow, F1OpensTheRulesAndATableOfThePiecesFromTheDataFile) {
  MainWindow w;
  ASSERT_TRUE(w.Start());
  w.show();
  w.activateWindow();
  QApplication::setActiveWindow(&w);
  HelpWindow* help = PressF1(w);
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(help->isVisible());
  EXPECT_EQ(help->windowTitle().toStdString(), "遊び方");
  EXPECT_TRUE(help->Rules()->toPlainText().contains(QStringLiteral("水路")));
  const GameState& s = w.State();
  ExpectTableTellsTheDataFile(help, s);
  QAccessibleTableInterface* cells =
      QAccessible::queryAccessibleInterface(help->PieceTable())->tableInterface();
  const int fighter = HelpWindow::FirstDefender + kFighter - 1;
  const int transport = HelpWindow::FirstDefender + kTransport - 1;
  EXPECT_EQ(CellText(cells, kTransport - 1, fighter).toStdString(), "負");
  EXPECT_EQ(CellText(cells, kFighter - 1, transport).toStdString(), "相討ち");
  help->close();

  GameState& own = w.State();
  own.KomaName[kDreadnought] = "超弩級戦艦   ";
  own.KomaMove[kDestroyer] = 0;
  own.KomaCount[kMine] = 5;
  own.Kekka[kTransport][kFighter] = 3;  // an advance takes the cell as a win does
  own.Kekka[kFighter][kSubmarine] = 4;  // past the four codes: both cells empty
  EXPECT_EQ(PressF1(w), help) << "one window, made once";
  EXPECT_TRUE(help->isVisible());
  ExpectTableTellsTheDataFile(help, own);
  EXPECT_EQ(CellText(cells, kTransport - 1, fighter).toStdString(), "勝");
  EXPECT_EQ(CellText(cells, kFighter - 1, HelpWindow::FirstDefender + kSubmarine - 1).toStdString(),
            "相討ち");
  w.close();
}

}  // namespace
}  // namespace velmora
