#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QSettings>
#include <QToolTip>

#include "game/Deduction.h"
#include "game/Settings.h"
#include "tests/ui/QtTestEnvironment.h"
#include "ui/DeductionView.h"
#include "ui/MainWindow.h"
#include "ui/SurfaceView.h"

namespace velmora {
namespace {

constexpr std::size_t kOddsItem = 3;  // its place in the view menu
constexpr std::size_t kDeductionViewItem = 2;

// The player's destroyer on (4, 4) with two enemy pieces beside it, a third
// out of its reach; what the player has learnt of them differs from their
// codes, so a text that read a code would show.
void SetUpOddsGame(GameState& s) {
  s.Ban = BoardArray{};
  testing::PlayersTurnInPlay(s);
  s.Ban[4][4] = kDestroyer;
  s.Ban[4][3] = ComCode(kMine);
  s.Ban[5][4] = ComCode(kCruiser);
  s.Ban[9][2] = ComCode(kCruiser);
  ClearDeduction(s);
  s.Deduce.onCell[4][3] = TypeBit(kCruiser);
  s.Deduce.onCell[5][4] = TypeBit(kBattleship) | TypeBit(kDestroyer);
  s.Kekka[kDestroyer][kCruiser] = 1;
  s.Kekka[kDestroyer][kBattleship] = 0;
  s.Kekka[kDestroyer][kDestroyer] = 2;
}

// The middle of the foot of a cell as the board shows it, overlay included.
QRgb FootPixel(SurfaceView* board, Long x, Long y) {
  return board->grab().toImage().pixel(static_cast<int>(x - 1) * kCell + 1 + kCell / 2,
                                       static_cast<int>(y) * kCell + 1 - 6);
}

QString StoredOddsOption() {
  const QString app = QString::fromUtf8(kSettingsApp);
  QSettings store(testing::SettingsFolder() + '/' + app + '/' + app + QStringLiteral(".ini"),
                  QSettings::IniFormat);
  return store.value(QStringLiteral("View/ShowBattleOdds")).toString();
}

// On by default: while the destroyer is selected each enemy piece in its
// reach shows a bar and its odds in the tooltip and the cursor's text, the
// deductions' list under them when that view is on too; nothing once the
// selection is let go or the item is off, which is kept.
TEST(BattleOddsView, TheSelectedPieceShowsItsOddsOnTheEnemyInReach) {
  MainWindow w;
  ASSERT_TRUE(w.Start());
  w.show();
  GameState& s = w.State();
  SetUpOddsGame(s);
  ASSERT_EQ(s.KomaCount[kBattleship], 2);
  ASSERT_EQ(s.KomaCount[kDestroyer], 3);
  w.ShowState();
  QAction* item = w.ViewAction(kOddsItem);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->text().toStdString(), "戦闘の見込み");
  EXPECT_TRUE(item->isChecked());
  SurfaceView* board = w.Board();
  EXPECT_TRUE(testing::TipAt(board, 4, 3).isEmpty()) << "nothing selected";

  testing::LeftClick(*board, 3 * kCell + 20, 3 * kCell + 20);
  ASSERT_TRUE(s.Selected);
  const QString sure = QStringLiteral("勝ち 100%・負け 0%・相討ち 0%");
  const QString mixed = QStringLiteral("勝ち 0%・負け 40%・相討ち 60%");
  EXPECT_EQ(testing::TipAt(board, 4, 3), sure);
  EXPECT_EQ(testing::TipAt(board, 5, 4), mixed);
  EXPECT_TRUE(testing::TipAt(board, 9, 2).isEmpty()) << "out of reach";
  const QRgb won = FootPixel(board, 4, 3), bothLost = FootPixel(board, 5, 4);
  EXPECT_GT(qGreen(won), qRed(won)) << "the green of a win";
  EXPECT_GT(qRed(bothLost), qBlue(bothLost) + 100) << "the amber of both lost";
  testing::Key(board, Qt::Key_Up);
  QAccessibleInterface* cursor = QAccessible::queryAccessibleInterface(board);
  EXPECT_EQ(cursor->text(QAccessible::Name), QStringLiteral("4列3行 敵 ") + sure);

  w.ViewAction(kDeductionViewItem)->trigger();
  EXPECT_EQ(testing::TipAt(board, 5, 4), mixed + '\n' + DeductionTip(s, 5, 4));
  w.ViewAction(kDeductionViewItem)->trigger();

  item->trigger();
  EXPECT_EQ(StoredOddsOption(), QStringLiteral("0"));
  EXPECT_TRUE(testing::TipAt(board, 4, 3).isEmpty());
  EXPECT_NE(FootPixel(board, 4, 3), won) << "no bar";
  EXPECT_EQ(cursor->text(QAccessible::Name).toStdString(), "4列3行 敵");
  item->trigger();  // on again, for the next start and the other tests
  EXPECT_EQ(StoredOddsOption(), QStringLiteral("1"));
  EXPECT_EQ(FootPixel(board, 4, 3), won);

  testing::Key(board, Qt::Key_Escape);  // the selection let go
  ASSERT_FALSE(s.Selected);
  EXPECT_TRUE(testing::TipAt(board, 4, 3).isEmpty());
  EXPECT_NE(FootPixel(board, 4, 3), won);
  EXPECT_EQ(cursor->text(QAccessible::Name).toStdString(), "4列3行 敵");
  w.close();
}

}  // namespace
}  // namespace velmora
