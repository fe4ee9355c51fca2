#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <string>

#include "game/MenuTable.h"
#include "tests/ui/QtTestEnvironment.h"
#include "ui/MainWindow.h"
#include "ui/SurfaceView.h"

namespace velmora {
namespace {

void Keys(QWidget* view, int key, int times) {
  for (int i = 0; i < times; ++i) testing::Key(view, key);
}

// A press of `button` at the centre of the cell (x, y), counted from 0.
void Click(QWidget* view, Qt::MouseButton button, int x, int y) {
  const QPointF at(x * kCell + kCell / 2 + 1, y * kCell + kCell / 2 + 1);
  QMouseEvent press(QEvent::MouseButtonPress, at, view->mapToGlobal(at), button, button,
                    Qt::NoModifier);
  QApplication::sendEvent(view, &press);
}

// Brings the board cursor to (x, y) by the arrows alone, from wherever it
// is; a sea's width of presses at most each way.
void CursorTo(MainWindow& w, Long x, Long y) {
  if (!InBan(w.State().CurX, w.State().CurY)) testing::Key(w.Board(), Qt::Key_Left);  // starts it
  for (int i = 0; i < kBoardSize; ++i) {
    const GameState& s = w.State();
    if (s.CurX != x) testing::Key(w.Board(), s.CurX < x ? Qt::Key_Right : Qt::Key_Left);
    if (s.CurY != y) testing::Key(w.Board(), s.CurY < y ? Qt::Key_Down : Qt::Key_Up);
  }
  ASSERT_EQ(w.State().CurX, x);
  ASSERT_EQ(w.State().CurY, y);
}

QString NameOf(QWidget* view) {
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(view);
  return a ? a->text(QAccessible::Name) : QString();
}

// The arrows move the cursor one cell and stop at the edge of the sea.
TEST(KeyboardPlay, ArrowsMoveTheBoardCursorWithinTheSea) {
  MainWindow w;
  ASSERT_TRUE(w.Start());
  testing::Key(w.Board(), Qt::Key_Down);  // the first key puts the cursor in the middle
  EXPECT_EQ(w.State().CurX, 6);
  EXPECT_EQ(w.State().CurY, 6);
  Keys(w.Board(), Qt::Key_Right, 2);
  testing::Key(w.Board(), Qt::Key_Up);
  EXPECT_EQ(w.State().CurX, 8);
  EXPECT_EQ(w.State().CurY, 5);
  Keys(w.Board(), Qt::Key_Left, 20);
  Keys(w.Board(), Qt::Key_Down, 20);
  EXPECT_EQ(w.State().CurX, 1);
  EXPECT_EQ(w.State().CurY, 11);
  EXPECT_EQ(w.Board()->focusPolicy(), Qt::StrongFocus);
}

// Placement by keys: Return on the stock picks a piece, Tab goes to the
// board, Return there places it; the same cells clicked with the mouse give
// the same board and stock.
TEST(KeyboardPlay, PlacesAPieceFromTheStockAsTheMouseDoes) {
  MainWindow keys, mouse;
  ASSERT_TRUE(keys.Start());
  ASSERT_TRUE(mouse.Start());
  ASSERT_TRUE(keys.State().PlaceMode);

  testing::Key(keys.Board(), Qt::Key_Tab);
  EXPECT_EQ(keys.focusWidget(), keys.Stock());
  testing::Key(keys.Stock(), Qt::Key_Down);
  testing::Key(keys.Stock(), Qt::Key_Right);
  EXPECT_EQ(keys.State().OkiX, 1);
  EXPECT_EQ(keys.State().OkiY, 1);
  testing::Key(keys.Stock(), Qt::Key_Return);
  EXPECT_TRUE(keys.State().Selected);
  testing::Key(keys.Stock(), Qt::Key_Tab);
  EXPECT_EQ(keys.focusWidget(), keys.Board());
  CursorTo(keys, 3, 8);
  testing::Key(keys.Board(), Qt::Key_Space);

  Click(mouse.Stock(), Qt::LeftButton, 1, 1);
  Click(mouse.Board(), Qt::LeftButton, 2, 7);

  EXPECT_NE(keys.State().Ban[3][8], 0);
  EXPECT_EQ(keys.State().Ban, mouse.State().Ban);
  EXPECT_EQ(keys.State().OkiKomaList, mouse.State().OkiKomaList);
  EXPECT_EQ(keys.State().Selected, mouse.State().Selected);

  // Escape on the stock lets a picked piece go, as the right button does.
  testing::Key(keys.Stock(), Qt::Key_Return);
  testing::Key(keys.Stock(), Qt::Key_Escape);
  EXPECT_FALSE(keys.State().Selected);
}

// In the game: Return selects an own piece, Escape lets it go, Return again
// and Return on a free cell it may reach moves it, exactly as the mouse
// would; then, in the computer's turn, the keys leave its cursor alone.
TEST(KeyboardPlay, MovesAPieceAsTheMouseDoesAndRestsInTheComputersTurn) {
  MainWindow keys, mouse;
  ASSERT_TRUE(keys.Start());
  ASSERT_TRUE(mouse.Start());
  keys.TriggerMenu(MenuId::File, kMenuFileRandom);
  keys.TriggerMenu(MenuId::Conn, kMenuConnFirst);
  ASSERT_TRUE(keys.State().PlayerTurn);
  mouse.State() = keys.State();

  // An own piece with a free cell it may reach.
  Long fromX = 0, fromY = 0, toX = 0, toY = 0;
  for (Long y = 7; y <= 10 && toX == 0; ++y)
    for (Long x = 1; x <= 11 && toX == 0; ++x) {
      if (!IsPlayerKoma(keys.State(), x, y)) continue;
      CursorTo(keys, x, y);
      testing::Key(keys.Board(), Qt::Key_Return);
      if (!keys.State().Selected) continue;
      for (Long ty = 1; ty <= 11 && toX == 0; ++ty)
        for (Long tx = 1; tx <= 11 && toX == 0; ++tx)
          if (keys.State().MoveMap[tx][ty] == 1 && keys.State().Ban[tx][ty] == 0) {
            fromX = x, fromY = y, toX = tx, toY = ty;
          }
      if (toX == 0) testing::Key(keys.Board(), Qt::Key_Escape);
    }
  ASSERT_NE(toX, 0);
  testing::Key(keys.Board(), Qt::Key_Escape);
  EXPECT_FALSE(keys.State().Selected);
  testing::Key(keys.Board(), Qt::Key_Return);
  EXPECT_TRUE(keys.State().Selected);
  CursorTo(keys, toX, toY);
  testing::Key(keys.Board(), Qt::Key_Return);

  Click(mouse.Board(), Qt::LeftButton, static_cast<int>(fromX - 1), static_cast<int>(fromY - 1));
  Click(mouse.Board(), Qt::LeftButton, static_cast<int>(toX - 1), static_cast<int>(toY - 1));

  EXPECT_EQ(keys.State().Ban[fromX][fromY], 0);
  EXPECT_EQ(keys.State().Ban, mouse.State().Ban);
  EXPECT_EQ(keys.State().MoveSumPlayer, mouse.State().MoveSumPlayer);
  ASSERT_TRUE(keys.State().ComTurn);
  const Long curX = keys.State().CurX, curY = keys.State().CurY;
  testing::Key(keys.Board(), Qt::Key_Left);
  testing::Key(keys.Board(), Qt::Key_Up);
  testing::Key(keys.Board(), Qt::Key_Return);
  EXPECT_EQ(keys.State().CurX, curX);
  EXPECT_EQ(keys.State().CurY, curY);
  EXPECT_EQ(keys.State().Ban, mouse.State().Ban);
}

// Accessibility reads the cell under the board cursor: an own piece by its
// name, an enemy piece as an enemy only, an empty cell; and the stock slot.
TEST(KeyboardPlay, AccessibilityReadsWhatIsUnderTheCursors) {
  MainWindow w;
  ASSERT_TRUE(w.Start());
  GameState& s = w.State();
  s.Ban[5][7] = kDreadnought;
  s.Ban[6][7] = ComCode(kBattleship);
  s.Ban[7][7] = 0;
  const std::string own = "5列7行 自軍 " + s.KomaName[kDreadnought];
  const struct {
    Long x;
    std::string text;
  } cases[] = {{5, own}, {6, "6列7行 敵"}, {7, "7列7行 空き"}};
  for (const auto& c : cases) {
    CursorTo(w, c.x, 7);
    EXPECT_EQ(NameOf(w.Board()).toStdString(), c.text);
  }

  testing::Key(w.Board(), Qt::Key_Tab);
  testing::Key(w.Stock(), Qt::Key_Down);  // slot 1
  const Integer code = s.OkiKomaList[1];
  ASSERT_GT(code, 0);
  EXPECT_EQ(NameOf(w.Stock()).toStdString(), s.KomaName[static_cast<std::size_t>(code)]);
  testing::Key(w.Stock(), Qt::Key_Return);
  testing::Key(w.Stock(), Qt::Key_Tab);
  CursorTo(w, 3, 8);
  testing::Key(w.Board(), Qt::Key_Return);
  ASSERT_EQ(s.Ban[3][8], code);
  // The later pieces move down into the slot; the last slot is empty now.
  EXPECT_EQ(NameOf(w.Stock()).toStdString(),
            s.KomaName[static_cast<std::size_t>(s.OkiKomaList[1])]);
  const Long last = s.OkiKomaLast;
  ASSERT_EQ(s.OkiKomaList[static_cast<std::size_t>(last)], 0);
  testing::Key(w.Board(), Qt::Key_Tab);
  Keys(w.Stock(), Qt::Key_Up, 1);
  Keys(w.Stock(), Qt::Key_Right, static_cast<int>(StockColumnOf(last)));
  Keys(w.Stock(), Qt::Key_Down, static_cast<int>(StockRowOf(last)));
  EXPECT_EQ(NameOf(w.Stock()).toStdString(), "空き");
}

// Notes by keys: Escape on a computer piece with nothing in hand opens its
// note menu, as the right button does, its choice becomes the note, and the
// cursor's text reads the note from then on.
TEST(KeyboardPlay, EscapeOnAComputerPieceOffersItsNoteAndTheCursorReadsIt) {
  MainWindow w;
  ASSERT_TRUE(w.Start());
  GameState& s = w.State();
  testing::PlayersTurnInPlay(s);
  s.Ban[5][3] = ComCode(kCruiser);
  s.Ban[6][3] = 0;
  CursorTo(w, 6, 3);
  testing::Key(w.Board(), Qt::Key_Escape);
  EXPECT_EQ(w.NoteMenu(), nullptr) << "empty sea has no note";
  CursorTo(w, 5, 3);
  testing::Key(w.Board(), Qt::Key_Escape);
  QMenu* menu = w.NoteMenu();
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(menu->isVisible());
  menu->actions().at(kDestroyer - 1)->trigger();
  menu->close();
  EXPECT_EQ(s.Notes[5][3], kDestroyer);
  EXPECT_EQ(NameOf(w.Board()).toStdString(), "5列3行 敵 メモ " + s.KomaName[kDestroyer]);
}

}  // namespace
}  // namespace velmora
