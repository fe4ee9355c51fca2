/*
 * Opens the main window and checks that the battle log and the status bar give a screen reader the
 * same text as the widgets hold, first at the start and then after a move played by mouse presses
 * in a position written into the game state.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QMouseEvent>
#include <QPlainTextEdit>

#include "tests/ui/QtTestEnvironment.h"
#include "ui/MainWindow.h"
#include "ui/StatusBar.h"
#include "ui/SurfaceView.h"

namespace velmora {
namespace {

// Cells count from 1, and the press lands one pixel past the cell's middle: with cells of 40
// pixels, x 6 gives 5 * 40 + 20 + 1 = 221.
void LeftClickCell(QWidget* view, Long x, Long y) {
  const QPointF at(static_cast<double>((x - 1) * kCell + kCell / 2 + 1),
                   static_cast<double>((y - 1) * kCell + kCell / 2 + 1));
  QMouseEvent press(QEvent::MouseButtonPress, at, view->mapToGlobal(at), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(view, &press);
}

// The text for a missing interface is not empty, so the check of a still empty log fails instead
// of passing by accident.
QString AllText(QAccessibleInterface* a) {
  QAccessibleTextInterface* text = a->textInterface();
  return text ? text->text(0, text->characterCount()) : QStringLiteral("(no text interface)");
}

// A screen reader finds the battle log by its name and reads its whole text,
// and reads the status bar as one line whose value follows the game.
TEST(AccessibleText, TheLogAndTheStatusBarReadWhatTheyShow) {
  MainWindow w;
  ASSERT_TRUE(w.Start());
  w.show();
  QAccessibleInterface* log = QAccessible::queryAccessibleInterface(w.Log());
  QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(w.Status());
  ASSERT_NE(log, nullptr);
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(log->text(QAccessible::Name).toStdString(), "戦闘ログ");
  EXPECT_EQ(AllText(log), QString());
  EXPECT_EQ(bar->role(), QAccessible::StatusBar);
  EXPECT_EQ(bar->text(QAccessible::Value), w.Status()->Text());
  EXPECT_TRUE(bar->text(QAccessible::Value).startsWith(QStringLiteral("こまを配置してください")));

  GameState& s = w.State();
  s.Ban = BoardArray{};
  s.Ban[6][9] = kDestroyer;
  s.Ban[2][3] = ComCode(kCruiser);
  testing::PlayersTurnInPlay(s);
  w.ShowState();
  EXPECT_TRUE(bar->text(QAccessible::Value).startsWith(QStringLiteral("あなたの番です")));
  // The first press selects the destroyer, the second moves it one row up.
  LeftClickCell(w.Board(), 6, 9);
  LeftClickCell(w.Board(), 6, 8);
  ASSERT_EQ(s.Ban[6][8], kDestroyer);

  EXPECT_FALSE(w.Log()->toPlainText().isEmpty());
  EXPECT_EQ(AllText(log), w.Log()->toPlainText());
  // Read through the interface fetched before the move, so a value fixed at that time would fail
  // here.
  const QString value = bar->text(QAccessible::Value);
  EXPECT_EQ(value, w.Status()->Text());
  EXPECT_TRUE(value.startsWith(QStringLiteral("コンピュータの番です"))) << value.toStdString();
  EXPECT_TRUE(value.contains(QStringLiteral("あなた 1"))) << value.toStdString();
  w.close();
}

}  // namespace
}  // namespace velmora
