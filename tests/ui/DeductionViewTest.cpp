#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QHelpEvent>
#include <QSettings>
#include <QToolTip>
#include <string>

#include "game/Deduction.h"
#include "game/Settings.h"
#include "tests/ui/QtTestEnvironment.h"
#include "ui/DeductionView.h"
#include "ui/KeyboardPlay.h"
#include "ui/MainWindow.h"
#include "ui/PieceTips.h"
#include "ui/SurfaceView.h"

namespace velmora {
namespace {

constexpr std::size_t kDeductionItem = 2;  // its place in the view menu

std::string Name(const GameState& s, Long type) {
  return s.KomaName[static_cast<std::size_t>(type)];
}

// A game in progress with four enemy pieces and what the player has learnt
// of them; the true types (their codes) differ from what was learnt, so a
// text that read a code would show.
void SetUpGame(GameState& s) {
  s.Ban = BoardArray{};
  testing::PlayersTurnInPlay(s);
  s.Ban[2][3] = ComCode(kCruiser);
  s.Ban[3][3] = ComCode(kDestroyer);
  s.Ban[4][3] = ComCode(kMine);
  s.Ban[5][3] = ComCode(kMine);  // never followed: any type of the fleet
  s.Ban[6][9] = kDestroyer;
  ClearDeduction(s);
  s.Deduce.onCell[2][3] = TypeBit(kBattleship) | TypeBit(kDestroyer);
  s.Deduce.onCell[3][3] = TypeBit(kBattleship);
  s.Deduce.onCell[4][3] = TypeBit(kFighter);
}

// The list names the types still possible with the pieces of each not yet
// pinned down (one battleship is known, so one is left), never the true type.
TEST(DeductionView, ListsThePossibleTypesWithTheCountsNotPinnedDown) {
  GameState s;
  {
    MainWindow w;
    ASSERT_TRUE(w.Start());
    s = w.State();
  }
  SetUpGame(s);
  ASSERT_EQ(s.KomaCount[kBattleship], 2);
  ASSERT_EQ(s.KomaCount[kDestroyer], 3);
  const struct {
    Long x, y;
    std::string list;
    Integer single;
  } cases[] = {
      {2, 3, Name(s, kBattleship) + "(1) / " + Name(s, kDestroyer) + "(3)", 0},
      {3, 3, Name(s, kBattleship) + "(確定)", kBattleship},
      {4, 3, Name(s, kFighter) + "(確定)", kFighter},
      {6, 9, "", 0},  // the player's own piece
      {7, 3, "", 0},  // empty sea
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.x << "," << c.y);
    EXPECT_EQ(PossibleTypes(s, c.x, c.y).toStdString(), c.list);
    EXPECT_EQ(DeducedType(s, c.x, c.y), c.single);
    EXPECT_EQ(DeductionTip(s, c.x, c.y).isEmpty(), c.list.empty());
  }
  EXPECT_EQ(DeductionTip(s, 2, 3).split('\n').last().toStdString(), cases[0].list);

  // A piece that may be anything: every type, a few a line under the heading.
  const QStringList lines = DeductionTip(s, 5, 3).split('\n');
  ASSERT_EQ(lines.size(), 1 + 4);
  const QString all = lines.mid(1).join(QStringLiteral(" / "));
  for (Long t = 1; t <= kLastType; ++t)
    EXPECT_TRUE(all.contains(QString::fromStdString(Name(s, t)))) << Name(s, t);
}

// The top band of a cell as the board shows it, overlay included.
QRgb BandPixel(SurfaceView* board, Long x, Long y) {
  return board->grab().toImage().pixel(static_cast<int>(x - 1) * kCell + 2,
                                       static_cast<int>(y - 1) * kCell + 2);
}

QString StoredOption() {
  const QString app = QString::fromUtf8(kSettingsApp);
  QSettings store(testing::SettingsFolder() + '/' + app + '/' + app + QStringLiteral(".ini"),
                  QSettings::IniFormat);
  return store.value(QStringLiteral("View/ShowDeductions")).toString();
}

// Off by default: no tooltip, no band, the cursor's text says "敵" alone.
// On: the tooltip lists the types, a piece with one type left shows it in a
// band of its own tint, unless the player's note stands there, and the
// cursor's text reads the list; the choice is kept.
TEST(DeductionView, TheViewItemShowsTheDeductionsOverTheBoard) {
  MainWindow w;
  ASSERT_TRUE(w.Start());
  w.show();
  GameState& s = w.State();
  SetUpGame(s);
  s.Notes[4][3] = kMine;
  s.CurX = 3;
  s.CurY = 3;
  w.ShowState();
  QAction* item = w.ViewAction(kDeductionItem);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->text().toStdString(), "敵のこまの推測");
  ASSERT_FALSE(w.View().deductions);
  EXPECT_FALSE(item->isChecked());
  const QRgb plain = BandPixel(w.Board(), 3, 3);
  const QRgb twoLeft = BandPixel(w.Board(), 2, 3);
  const QRgb noted = BandPixel(w.Board(), 4, 3);
  EXPECT_TRUE(testing::TipAt(w.Board(), 2, 3).isEmpty());
  QAccessibleInterface* board = QAccessible::queryAccessibleInterface(w.Board());
  EXPECT_EQ(board->text(QAccessible::Name).toStdString(), "3列3行 敵");

  item->trigger();
  EXPECT_TRUE(w.View().deductions);
  EXPECT_EQ(StoredOption(), QStringLiteral("1"));
  EXPECT_EQ(testing::TipAt(w.Board(), 2, 3), DeductionTip(s, 2, 3));
  // The player's own piece tells its powers, never a deduction.
  EXPECT_EQ(testing::TipAt(w.Board(), 6, 9), PieceTip(s, 6, 9));
  EXPECT_EQ(board->text(QAccessible::Name),
            QStringLiteral("3列3行 敵 推測 ") + PossibleTypes(s, 3, 3));
  const QRgb deduced = BandPixel(w.Board(), 3, 3);
  EXPECT_NE(deduced, plain);
  EXPECT_GT(qBlue(deduced), qRed(deduced)) << "the deduction's own tint";
  EXPECT_EQ(BandPixel(w.Board(), 4, 3), noted) << "the player's note wins";
  EXPECT_EQ(BandPixel(w.Board(), 2, 3), twoLeft) << "two types left: no band";

  item->trigger();  // off again, for the next start and the other tests
  EXPECT_EQ(StoredOption(), QStringLiteral("0"));
  EXPECT_TRUE(testing::TipAt(w.Board(), 2, 3).isEmpty());
  EXPECT_EQ(BandPixel(w.Board(), 3, 3), plain);
  w.close();
}

}  // namespace
}  // namespace velmora
