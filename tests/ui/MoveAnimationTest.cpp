#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QWindow>
#include <cstdlib>
#include <utility>

#include "game/DataPaths.h"
#include "tests/ui/QtTestEnvironment.h"
#include "ui/MainWindow.h"
#include "ui/MoveAnimation.h"
#include "ui/SurfaceView.h"

namespace velmora {
namespace {

// The player's destroyer on (2, 9), two steps from (2, 7); the computer's
// destroyer far off on (10, 3). The clock is held so that the computer
// keeps its turn until a test lets it move.
class MoveAnimationTest : public ::testing::Test {
 protected:
  void Start(bool showMoves) {
    testing::ShowMoves(showMoves);
    testing::SetUpShortGame(w, records.path());
    w.MainTimer().stop();
    w.State().KomaMove[kDestroyer] = 2;
    w.show();
    ASSERT_EQ(w.View().showMoves, showMoves);
    // A window not yet on the screen shows every move at once.
    ASSERT_TRUE(testing::PumpUntil([&] { return w.windowHandle()->isExposed(); }, 2000));
  }
  void MoveDestroyer() {
    testing::LeftClick(*w.Board(), 1 * kCell + 10, 8 * kCell + 10);
    testing::LeftClick(*w.Board(), 1 * kCell + 10, 6 * kCell + 10);
    ASSERT_EQ(w.State().Ban[2][7], kDestroyer);
  }
  // The board as the screen shows it, overlay included, and as drawn.
  QImage Shown() {
    return w.Board()->grab().toImage().convertToFormat(QImage::Format_RGB32).copy(1, 1, 440, 440);
  }
  QImage Drawn() const { return w.Board()->Image().convertToFormat(QImage::Format_RGB32); }
  static QImage CellOf(const QImage& board, int x, int y) {
    return board.copy((x - 1) * kCell, (y - 1) * kCell, kCell, kCell);
  }
  // Below the banner's row: what the banner shows is not a move's.
  static QImage BelowRow6(const QImage& board) { return board.copy(0, 240, 440, 200); }
  void Frame(int ms) {
    w.Motion().Clock().pause();
    w.Motion().Clock().setCurrentTime(ms);
  }

  QTemporaryDir records;
  MainWindow w;
};

// The drawn board is the next position at once; the screen shows the piece
// on its way, its destination still empty, and then the same as the drawn
// board. Nothing runs once it has arrived.
TEST_F(MoveAnimationTest, APieceSlidesOverTheNextPositionAndStops) {
  Start(true);
  MoveDestroyer();
  ASSERT_TRUE(w.Motion().Running());
  const QImage drawn = Drawn();
  Frame(kSlideMs / 2);
  const QImage halfway = Shown();
  EXPECT_NE(CellOf(halfway, 2, 8), CellOf(drawn, 2, 8)) << "the piece passes the middle cell";
  EXPECT_NE(CellOf(halfway, 2, 7), CellOf(drawn, 2, 7)) << "not yet on its destination";
  EXPECT_EQ(CellOf(halfway, 3, 8), CellOf(drawn, 3, 8)) << "the rest of the board is the next";

  w.Motion().Clock().resume();
  EXPECT_TRUE(testing::PumpUntil([&] { return !w.Motion().Running(); }, 2000));
  EXPECT_EQ(w.Motion().Clock().state(), QAbstractAnimation::Stopped) << "no clock while idle";
  EXPECT_EQ(BelowRow6(Shown()), BelowRow6(drawn));
}

TEST_F(MoveAnimationTest, WithTheOptionOffNothingMoves) {
  Start(false);
  ASSERT_FALSE(w.View().showMoves);
  MoveDestroyer();
  EXPECT_FALSE(w.Motion().Running());
  EXPECT_EQ(BelowRow6(Shown()), BelowRow6(Drawn()));
}

// The computer's move slides too; a press meanwhile ends the slide and is
// the game's press as ever: it selects the player's piece. A key ends it too.
TEST_F(MoveAnimationTest, APressOrAKeyDuringASlideFinishesItAndCounts) {
  Start(true);
  MoveDestroyer();
  w.MainTimer().start();
  const auto computerSlides = [&] {
    ASSERT_TRUE(testing::PumpUntil([&] { return w.State().ComTurn == 0; }, 10000));
    ASSERT_TRUE(w.Motion().Running()) << "the computer's move slides";
    Frame(kSlideMs / 2);
  };
  computerSlides();
  testing::LeftClick(*w.Board(), 1 * kCell + 10, 6 * kCell + 10);
  EXPECT_FALSE(w.Motion().Running());
  EXPECT_NE(w.State().Selected, 0);
  EXPECT_EQ(w.State().SrcX, 2);
  EXPECT_EQ(w.State().SrcY, 7);

  testing::LeftClick(*w.Board(), 1 * kCell + 10, 7 * kCell + 10);
  ASSERT_EQ(w.State().Ban[2][8], kDestroyer);
  computerSlides();
  QKeyEvent key(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
  QApplication::sendEvent(w.Board(), &key);
  EXPECT_FALSE(w.Motion().Running());
}

// A battle flashes on its destination once the piece has arrived, in the
// colour of how it went for the player.
struct FlashCase {
  const char* name;
  Integer code;
  QRgb colour;
};

class MoveAnimationFlash : public MoveAnimationTest,
                           public ::testing::WithParamInterface<FlashCase> {};

int Distance(QRgb a, QRgb b) {
  return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
         std::abs(qBlue(a) - qBlue(b));
}

TEST_P(MoveAnimationFlash, ABattleFlashesItsResult) {
  Start(true);
  w.State().Ban[2][7] = ComCode(kCruiser);
  w.State().Kekka[kDestroyer][kCruiser] = GetParam().code;
  testing::LeftClick(*w.Board(), 1 * kCell + 10, 8 * kCell + 10);
  testing::LeftClick(*w.Board(), 1 * kCell + 10, 6 * kCell + 10);
  ASSERT_TRUE(w.Motion().Running());
  Frame(kSlideMs + 1);
  const QPoint middle(1 * kCell + 20, 6 * kCell + 20);
  const QRgb shown = Shown().pixel(middle), drawn = Drawn().pixel(middle);
  EXPECT_LT(Distance(shown, GetParam().colour), Distance(drawn, GetParam().colour));
}

INSTANTIATE_TEST_SUITE_P(Results, MoveAnimationFlash,
                         ::testing::Values(FlashCase{"won", 1, qRgb(0, 255, 0)},
                                           FlashCase{"lost", 0, qRgb(255, 0, 0)},
                                           FlashCase{"both", 2, qRgb(255, 176, 0)}),
                         [](const auto& c) { return std::string(c.param.name); });

// What the flash says: the player's side of the battle, whoever attacked;
// a move into open sea, or in without a fight, is no battle.
struct FlashOfCase {
  bool com;
  Long target;
  Integer battle;
  FlashKind kind;
};

TEST(MoveFlash, SpeaksForThePlayersPiece) {
  const FlashOfCase cases[] = {
      {false, ComCode(kCruiser), 1, FlashKind::Won},
      {false, ComCode(kCruiser), 0, FlashKind::Lost},
      {false, ComCode(kCruiser), 2, FlashKind::BothLost},
      {false, ComCode(kCruiser), 3, FlashKind::None},  // in without a fight
      {true, kCruiser, 1, FlashKind::Lost},
      {true, kCruiser, 0, FlashKind::Won},
      {true, kCruiser, 4, FlashKind::BothLost},
      {false, 0, 3, FlashKind::None},
      {true, 0, 3, FlashKind::None},
  };
  for (const FlashOfCase& c : cases) {
    RecordedMove move;
    move.com = c.com;
    move.target = c.target;
    move.battle = c.battle;
    EXPECT_EQ(FlashOf(move), c.kind) << c.com << " " << c.target << " " << c.battle;
  }
}

// While the computer thinks, a piece moved into a channel shows through
// the banner; the drawn board keeps the banner whole.
TEST_F(MoveAnimationTest, ThePieceInAChannelShowsThroughTheBanner) {
  Start(false);
  w.State().Ban[2][9] = 0;
  w.State().Ban[4][7] = kDestroyer;
  testing::LeftClick(*w.Board(), 3 * kCell + 10, 6 * kCell + 10);
  testing::LeftClick(*w.Board(), 3 * kCell + 10, 5 * kCell + 10);
  ASSERT_EQ(w.State().Ban[4][6], kDestroyer);
  ASSERT_NE(w.State().ComTurn, 0);
  const Surface& under = w.Surfaces().UnderBanner;
  const QImage shown = Shown(), drawn = Drawn();
  int seen = 0;
  for (int x = 3 * kCell; x < 4 * kCell; ++x) {
    for (int y = kBannerTop; y < kBannerTop + kBannerHeight; ++y) {
      const QRgb banner = drawn.pixel(x, y), piece = under.Pixel(x, y - kBannerTop);
      if (Distance(banner, piece) < 60) continue;
      ++seen;
      EXPECT_LT(Distance(shown.pixel(x, y), piece), Distance(banner, piece)) << x << "," << y;
    }
  }
  EXPECT_GT(seen, 0) << "the banner covers the piece where it is drawn";
}

// At 200 % the slide and the board under the banner are drawn as at 100 %,
// twice as large: from pictures with no larger files beside them (copies
// of the shipped ones), pixel for pixel the 100 % board enlarged.
TEST_F(MoveAnimationTest, AtTwoHundredTheSlideAndTheBannerAreTheBoardAtOneHundredEnlarged) {
  Start(true);
  QTemporaryDir pictures;
  const std::pair<Picture, std::string> shipped[] = {{Picture::Koma, w.State().KomaBmpPath},
                                                     {Picture::Field, w.State().FieldBmpPath},
                                                     {Picture::Think, w.State().ThinkBmpPath}};
  for (const auto& [which, name] : shipped) {
    const std::string path = FileToOpen(w.Platform(), name);
    const QString copy = pictures.filePath(QFileInfo(QString::fromStdString(path)).fileName());
    ASSERT_TRUE(QFile::copy(QString::fromStdString(path), copy)) << path;
    std::string why;
    ASSERT_TRUE(w.Platform().LoadPicture(which, copy.toStdString(), why)) << why;
  }
  struct BackTo100 {
    MainWindow& w;
    ~BackTo100() { w.ScaleAction(0)->trigger(); }
  } backTo100{w};
  auto shownAt = [&](std::size_t item, int scale) {
    w.ScaleAction(item)->trigger();
    const QImage board = w.Board()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    return board.copy(scale, scale, 440 * scale, 440 * scale);
  };
  auto enlarged = [](const QImage& image) {
    return image.scaled(image.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  };
  MoveDestroyer();
  ASSERT_TRUE(w.Motion().Running());
  Frame(kSlideMs / 2);
  const QImage slideAt100 = shownAt(0, 1);
  EXPECT_EQ(shownAt(2, 2), enlarged(slideAt100));
  EXPECT_TRUE(w.Motion().Running()) << "a change of size lets the slide go on";

  w.Motion().Finish();
  w.State().ComTurn = True;  // the banner over the board
  w.Platform().WriteBan(w.State());
  const QImage bannerAt100 = shownAt(0, 1);
  const QImage bannerAt200 = shownAt(2, 2);
  const QRect strip(0, kBannerTop, 440, kBannerHeight);
  EXPECT_EQ(bannerAt200.copy(QRect(strip.topLeft() * 2, strip.size() * 2)),
            enlarged(bannerAt100.copy(strip)));
}

}  // namespace
}  // namespace velmora
