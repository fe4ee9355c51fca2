#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMouseEvent>

#include "tests/ui/QtTestEnvironment.h"
#include "ui/MainWindow.h"
#include "ui/SurfaceView.h"

namespace velmora {
namespace {

// A press of `button` at the centre of the cell (x, y), counted from 1.
void Click(QWidget* view, Qt::MouseButton button, Long x, Long y) {
  const QPointF at(static_cast<double>((x - 1) * kCell + kCell / 2 + 1),
                   static_cast<double>((y - 1) * kCell + kCell / 2 + 1));
  QMouseEvent press(QEvent::MouseButtonPress, at, view->mapToGlobal(at), button, button,
                    Qt::NoModifier);
  QApplication::sendEvent(view, &press);
}

// In a game, with no piece in hand, the right button on a computer piece
// offers the fleet's types with their counts and a clearing item; the choice
// becomes the piece's note, and clearing takes it off.
TEST(NoteMenu, TheRightButtonOnAComputerPieceSetsAndClearsItsNote) {
  MainWindow w;
  ASSERT_TRUE(w.Start());
  GameState& s = w.State();
  s.PlaceMode = False;
  s.PlayerTurn = True;
  s.ComTurn = False;
  s.Ban[4][3] = ComCode(kCruiser);
  s.Ban[4][9] = kDestroyer;

  Click(w.Board(), Qt::RightButton, 4, 9);  // the player's own piece
  EXPECT_EQ(w.NoteMenu(), nullptr);
  Click(w.Board(), Qt::RightButton, 4, 3);
  QMenu* menu = w.NoteMenu();
  ASSERT_NE(menu, nullptr);
  QList<QAction*> items;
  for (QAction* a : menu->actions())
    if (!a->isSeparator()) items.append(a);
  ASSERT_EQ(items.size(), kLastType + 1);
  const QString battleship = QString::fromStdString(s.KomaName[kBattleship]) +
                             QStringLiteral(" (%1)").arg(s.KomaCount[kBattleship]);
  EXPECT_EQ(items[kBattleship - 1]->text(), battleship);

  items[kBattleship - 1]->trigger();
  EXPECT_EQ(s.Notes[4][3], kBattleship);
  EXPECT_EQ(s.Selected, False);
  items[kLastType]->trigger();
  EXPECT_EQ(s.Notes[4][3], 0);
}

// A piece in hand: the right button only puts it down, as always.
TEST(NoteMenu, ThePieceInHandIsPutDownWithoutAMenu) {
  MainWindow w;
  ASSERT_TRUE(w.Start());
  GameState& s = w.State();
  s.PlaceMode = False;
  s.Ban[4][3] = ComCode(kCruiser);
  s.Selected = True;
  Click(w.Board(), Qt::RightButton, 4, 3);
  EXPECT_EQ(s.Selected, False);
  EXPECT_EQ(w.NoteMenu(), nullptr);
}

}  // namespace
}  // namespace velmora
