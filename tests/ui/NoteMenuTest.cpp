#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QMouseEvent>
#include <tuple>

#include "game/Deduction.h"
#include "tests/ui/QtTestEnvironment.h"
#include "ui/MainWindow.h"
#include "ui/NoteMenu.h"
#include "ui/SurfaceView.h"

namespace velmora {
namespace {

// A press of `button` at the centre of the cell (x, y), counted from 1.
void PressAt(QWidget* view, Qt::MouseButton button, Long x, Long y) {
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
  testing::PlayersTurnInPlay(s);
  s.Ban[4][3] = ComCode(kCruiser);
  s.Ban[4][9] = kDestroyer;

  PressAt(w.Board(), Qt::RightButton, 4, 9);  // the player's own piece
  EXPECT_EQ(w.NoteMenu(), nullptr);
  PressAt(w.Board(), Qt::RightButton, 4, 3);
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

// The types the player's deductions rule out for that piece are greyed in
// their places, and only for it: the piece beside it, followed by nobody,
// may still be anything. Clearing is always offered.
TEST(NoteMenu, TheTypesRuledOutForThePieceAreGreyedInTheirPlaces) {
  MainWindow w;
  ASSERT_TRUE(w.Start());
  GameState& s = w.State();
  testing::PlayersTurnInPlay(s);
  s.Ban[4][3] = ComCode(kCruiser);
  s.Ban[3][4] = ComCode(kMine);
  const TypeMask left = TypeBit(kCruiser) | TypeBit(kDestroyer) | TypeBit(kTransport);
  s.Deduce.onCell[4][3] = left;

  for (const auto& [x, y, possible] :
       {std::tuple{4, 3, left}, std::tuple{3, 4, TypeMask{0x7ffe}}}) {
    SCOPED_TRACE(::testing::Message() << x << "," << y);
    PressAt(w.Board(), Qt::RightButton, x, y);
    QMenu* menu = w.NoteMenu();
    ASSERT_NE(menu, nullptr);
    QList<QAction*> items;
    for (QAction* a : menu->actions())
      if (!a->isSeparator()) items.append(a);
    ASSERT_EQ(items.size(), kLastType + 1);
    for (Long t = 1; t <= kLastType; ++t) {
      EXPECT_TRUE(items[t - 1]->text().startsWith(QString::fromStdString(s.KomaName[t]))) << t;
      EXPECT_EQ(items[t - 1]->isEnabled(), (possible & TypeBit(t)) != 0) << t;
    }
    EXPECT_TRUE(items[kLastType]->isEnabled());
  }
}

// A piece in hand: the right button only puts it down, as always.
TEST(NoteMenu, ThePieceInHandIsPutDownWithoutAMenu) {
  MainWindow w;
  ASSERT_TRUE(w.Start());
  GameState& s = w.State();
  s.PlaceMode = False;
  s.Ban[4][3] = ComCode(kCruiser);
  s.Selected = True;
  PressAt(w.Board(), Qt::RightButton, 4, 3);
  EXPECT_EQ(s.Selected, False);
  EXPECT_EQ(w.NoteMenu(), nullptr);
}

// A band lies along the top of its cell and inside it, in the enemy's home
// row as in the player's, and holds the whole line of its text: a band lower
// than its Japanese line spills over the cell's top, off the board in row 1.
TEST(NoteMenu, ABandStaysInsideItsCellAndHoldsItsText) {
  QImage board(kBoardPixels, kBoardPixels, QImage::Format_RGB32);
  QPainter painter(&board);
  painter.setFont(NoteBandFont(painter.font()));
  const QFontMetrics metrics = painter.fontMetrics();
  for (const QString& text : {QStringLiteral("輸送"), QStringLiteral("正空"), QStringLiteral("Tr")})
    for (const Long y : {1, 11})
      for (const Long x : {1, 6, 11}) {
        SCOPED_TRACE(::testing::Message() << text.toStdString() << " at " << x << "," << y);
        const QRect cell(static_cast<int>(x - 1) * kCell, static_cast<int>(y - 1) * kCell, kCell,
                         kCell);
        const QRect band = NoteBandRect(metrics, x, y, text);
        EXPECT_TRUE(cell.contains(band));
        EXPECT_EQ(band.topLeft(), cell.topLeft());
        EXPECT_TRUE(band.contains(metrics.boundingRect(band, Qt::AlignCenter, text)));
      }
}

}  // namespace
}  // namespace velmora
