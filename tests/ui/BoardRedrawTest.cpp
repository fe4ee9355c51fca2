/*
 * Checks that the platform's WriteBan draws the board and the stock again when something they show
 * has changed, and leaves them alone otherwise. The fixture owns the surfaces and views and hands
 * their addresses to the platform. One test applies a single change at a time and sees from a
 * marked pixel whether a redraw happened. The other runs steps that build on each other and
 * compares the views with a second set of surfaces, which the free WriteBan draws in full each
 * time.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>
#include <functional>
#include <string>
#include <vector>

#include "ui/BoardRenderer.h"
#include "ui/QtPlatform.h"
#include "ui/SurfaceView.h"

namespace velmora {
namespace {

// A colour the drawing never makes: a shown surface that still holds it
// after WriteBan was not drawn again.
constexpr Rgb kScribble = 0xFF010203u;

// Opaque tiles of a colour per code; tile 0 lets the background through.
Surface Sheet() {
  // Pictures lie in two rows of 16 codes, their masks 80 pixels lower: code 20 is column 4 of row
  // 1, so its picture starts at (160, 40) and its mask at (160, 120).
  Surface sheet(600, 160);
  for (int code = 0; code < 32; ++code) {
    const int sx = (code % 16) * 40, sy = (code / 16) * 40;
    const bool empty = code == 0;
    // A tile is drawn as (background OR mask) AND picture, so a white mask leaves just the
    // picture's colour, while tile 0's black mask and white picture leave the background.
    sheet.LineRel(sx, sy, 39, 39, empty ? 0xFFFFFFFFu : 0xFF000000u | (code * 0x070B0Du), true);
    sheet.LineRel(sx, sy + 80, 39, 39, empty ? 0xFF000000u : 0xFFFFFFFFu, true);
  }
  return sheet;
}

// A state that shows some of everything: the stock, pieces, a selection
// with its reach, the last move, two of the three markers.
GameState Shown() {
  GameState s;
  s.PlaceMode = True;
  s.OkiKomaLast = 20;
  // Fills the even slots and leaves the odd ones alone: slot 0 gets 1, slot 12 gets 13, slot 14
  // starts over at 1 and slot 20, the last, gets 7.
  for (int i = 0; i <= 20; i += 2) s.OkiKomaList[i] = static_cast<Integer>(1 + i % 14);
  s.OkiX = 1;
  s.OkiY = 2;
  s.Ban[3][8] = 5;
  s.Ban[6][2] = 20;
  s.Selected = True;
  s.SrcX = 3;
  s.SrcY = 8;
  s.MoveMap[3][7] = 1;
  s.LastX = 6;
  s.LastY = 2;
  s.CurX = 4;
  s.CurY = 9;
  for (int i = 2; i <= 3; ++i) {
    s.MarkOn[i] = True;
    s.MarkX[i] = i + 4;
    s.MarkY[i] = i;
  }
  // Marker 1 has a cell but is not switched on, so a case can turn it on or move it unseen.
  s.MarkX[1] = 9;
  s.MarkY[1] = 9;
  return s;
}

class BoardRedraw : public ::testing::Test {
 protected:
  BoardRedraw() {
    surfaces_.KomaBmp = Sheet();
    surfaces_.BanBmp = Surface(440, 440, 0xFF204060u);
    surfaces_.tnkBMP = Surface(440, 27, 0xFFFFA000u);
    QtPlatform::Parts parts;
    parts.surfaces = &surfaces_;
    parts.board = &board_;
    parts.stock = &stock_;
    platform_.Attach(std::move(parts));
  }

  // Whether WriteBan drew the board and the stock again.
  bool Drew(const GameState& s) {
    // One corner pixel stands for each surface. The answer means something only if the platform
    // has drawn before, as its first call has nothing to compare with.
    surfaces_.BanFR.SetPixel(0, 0, kScribble);
    surfaces_.OkiKoma.SetPixel(0, 0, kScribble);
    platform_.WriteBan(s);
    const bool board = surfaces_.BanFR.Pixel(0, 0) != kScribble;
    // The stock is drawn with the board, in placement only.
    EXPECT_EQ(surfaces_.OkiKoma.Pixel(0, 0) != kScribble, board && s.PlaceMode != 0);
    return board;
  }

  // Declared before platform_, which is given their addresses, so they are destroyed after it.
  BoardSurfaces surfaces_;
  SurfaceView board_{440, 440};
  SurfaceView stock_{188, 280};
  QtPlatform platform_;
};

TEST_F(BoardRedraw, OnlyAChangeOfWhatIsShownDrawsAgain) {
  using Change = std::function<void(GameState&)>;
  struct Case {
    const char* what;
    Change change;
    bool draws;
    Change before = nullptr;  // sets the state up before the change
  };
  // A change sits in the first group if it alters the picture. Some need a setup: slot 21 is
  // filled while the last slot is still 20, so raising the last to 21 brings a piece into view.
  // Slot 31 stays hidden even with the last at 40, because drawing stops at slot 30.
  const std::vector<Case> cases = {
      {"a piece", [](GameState& s) { s.Ban[7][7] = 3; }, true},
      {"cursor x", [](GameState& s) { ++s.CurX; }, true},
      {"cursor y", [](GameState& s) { ++s.CurY; }, true},
      {"source x", [](GameState& s) { ++s.SrcX; }, true},
      {"source y", [](GameState& s) { ++s.SrcY; }, true},
      {"selection", [](GameState& s) { s.Selected = False; }, true},
      {"last move x", [](GameState& s) { ++s.LastX; }, true},
      {"last move y", [](GameState& s) { ++s.LastY; }, true},
      {"a reachable cell", [](GameState& s) { s.MoveMap[3][6] = 1; }, true},
      {"a marker on", [](GameState& s) { s.MarkOn[1] = True; }, true},
      {"a marker off", [](GameState& s) { s.MarkOn[2] = False; }, true},
      {"marker x", [](GameState& s) { ++s.MarkX[2]; }, true},
      {"marker y", [](GameState& s) { ++s.MarkY[3]; }, true},
      {"the computer's turn", [](GameState& s) { s.ComTurn = True; }, true},
      {"placement over", [](GameState& s) { s.PlaceMode = False; }, true},
      {"the game over", [](GameState& s) { s.GameOver = true; }, true},
      {"stock cursor x", [](GameState& s) { ++s.OkiX; }, true},
      {"stock cursor y", [](GameState& s) { ++s.OkiY; }, true},
      {"a stock slot", [](GameState& s) { s.OkiKomaList[20] = 0; }, true},
      {"the stock's last slot", [](GameState& s) { s.OkiKomaLast = 21; }, true,
       [](GameState& s) { s.OkiKomaList[21] = 4; }},
      {"the search's progress", [](GameState& s) { s.ThinkProgress += 10; }, true,
       [](GameState& s) { s.ComTurn = True, s.ThinkProgress = 40; }},
      // Not shown, so nothing to draw.
      {"nothing", [](GameState&) {}, false},
      {"the log", [](GameState& s) { s.LogText = "ログ"; }, false},
      {"the think clock", [](GameState& s) { s.ThinkTimerOn = true; }, false},
      {"an unmarked marker's cell", [](GameState& s) { s.MarkX[1] = 2; }, false},
      {"a stock slot past the last", [](GameState& s) { s.OkiKomaList[21] = 6; }, false},
      {"a slot past the fleet", [](GameState& s) { s.OkiKomaList[31] = 6; }, false,
       [](GameState& s) { s.OkiKomaLast = 40; }},
      {"reach with nothing selected", [](GameState& s) { s.MoveMap[3][6] = 1; }, false,
       [](GameState& s) { s.Selected = False; }},
      {"reach on the computer's turn", [](GameState& s) { s.MoveMap[3][6] = 1; }, false,
       [](GameState& s) { s.ComTurn = True; }},
      {"the stock's cursor after placement", [](GameState& s) { ++s.OkiX; }, false,
       [](GameState& s) { s.PlaceMode = False; }},
      {"progress on the player's turn", [](GameState& s) { s.ThinkProgress = 50; }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameState s = Shown();
    if (c.before) c.before(s);
    // All cases share one platform, so this replaces whatever state the case before left as the
    // last one drawn.
    platform_.WriteBan(s);
    // Without this check a platform that draws on every call would pass all the cases that expect
    // a redraw. A failure here ends the whole test, not just the case.
    ASSERT_FALSE(Drew(s));  // the same state again: nothing to draw
    c.change(s);
    EXPECT_EQ(Drew(s), c.draws);
  }
}

// Pixel for pixel, the views show what drawing everything anew shows.
void ExpectShows(const SurfaceView& view, const Surface& drawn) {
  const QImage& image = view.Image();
  ASSERT_EQ(image.width(), drawn.Width());
  ASSERT_EQ(image.height(), drawn.Height());
  // Counted rather than checked pixel by pixel, so a wrong board gives one failure and not up to
  // 440 * 440 of them.
  int differ = 0;
  for (int y = 0; y < drawn.Height(); ++y)
    for (int x = 0; x < drawn.Width(); ++x)
      if (image.pixel(x, y) != drawn.Pixel(x, y)) ++differ;
  EXPECT_EQ(differ, 0);
}

TEST_F(BoardRedraw, TheViewsShowWhatAFullRedrawDraws) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QImage field(440, 440, QImage::Format_RGB32);
  field.fill(QColor(90, 30, 10));
  const std::string fieldPath = dir.filePath(QStringLiteral("field.bmp")).toStdString();
  ASSERT_TRUE(field.save(QString::fromStdString(fieldPath), "BMP"));

  // The same steps on surfaces that are drawn anew every time.
  BoardSurfaces full = surfaces_;
  GameState s = Shown();
  using Step = std::function<void()>;
  // The steps share s and run in order, each on what the earlier ones left: the cursor goes to 10
  // and then back to the 4 that Shown() set.
  const std::vector<std::pair<const char*, Step>> steps = {
      {"first", [] {}},
      {"again", [] {}},
      {"cursor moved", [&] { s.CurX = 10; }},
      {"moved back", [&] { s.CurX = 4; }},
      {"a new field picture",
       [&] {
         std::string why;
         // Loading changes nothing in s, so the platform has to draw again because of the new
         // picture alone. The file's colour (90, 30, 10) is the 0xFF5A1E0A given to the other set.
         ASSERT_TRUE(platform_.LoadPicture(Picture::Field, fieldPath, why)) << why;
         full.BanBmp = Surface(440, 440, 0xFF5A1E0Au);
       }},
      {"placement over, the stock cleared",
       [&] {
         s.PlaceMode = False;
         platform_.ClearStock();
         ClearStockSurface(full);
       }},
      {"placement again", [&] { s.PlaceMode = True; }},
      {"the stock cleared in placement",
       [&] {
         // Again s stays as it was last drawn, but the full redraw puts the stock back after the
         // clearing. The platform must do so too, or its stock view would stay empty.
         platform_.ClearStock();
         ClearStockSurface(full);
       }},
      {"the computer's turn", [&] { s.ComTurn = True; }},
  };
  for (const auto& [what, step] : steps) {
    SCOPED_TRACE(what);
    step();
    platform_.WriteBan(s);
    WriteBan(s, full);
    ExpectShows(board_, full.BanFR);
    ExpectShows(stock_, full.OkiKoma);
  }
}

}  // namespace
}  // namespace velmora
