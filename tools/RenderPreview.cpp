// Draws a position in placement, a game position with a selection, markers
// and the thinking banner, and the result table, as PNG files:
//   velmora-render-preview OUTDIR [SPRITES FIELD BANNER]
// Without pictures it makes plain ones of its own.
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <string>

#include "platform/PictureLoader.h"
#include "ui/BoardRenderer.h"
#include "ui/ResultTableWindow.h"
#include "ui/ShippedNames.h"

using namespace velmora;

namespace {

// Sets up fixed positions by hand and paints them with the game's own drawing code, without a game
// being played. main fills one BoardSurfaces with loaded or home-made pictures, and WriteBan
// composes each GameState into that same set, so a result has to be saved before the next call
// draws over it. Pixels cross between QImage and Surface row by row as 32-bit values. A failed
// save does not stop the run but shows in the exit status.
Surface FromImage(const QImage& source) {
  const QImage image = source.convertToFormat(QImage::Format_RGB32);
  Surface s(image.width(), image.height());
  for (int y = 0; y < image.height(); ++y) {
    const auto* row = reinterpret_cast<const Rgb*>(image.constScanLine(y));
    std::copy(row, row + image.width(), &s.Pixels()[static_cast<size_t>(y) * image.width()]);
  }
  return s;
}

QImage ToImage(const Surface& s) {
  QImage image(s.Width(), s.Height(), QImage::Format_RGB32);
  for (int y = 0; y < s.Height(); ++y) {
    auto* row = reinterpret_cast<Rgb*>(image.scanLine(y));
    std::copy(&s.Pixels()[static_cast<size_t>(y) * s.Width()],
              &s.Pixels()[static_cast<size_t>(y) * s.Width()] + s.Width(), row);
  }
  return image;
}

// Round pieces with their short names: blue for the player, red for the
// computer; the mask is white inside the circle.
Surface PlainSprites() {
  QImage sheet(600, 160, QImage::Format_RGB32);
  sheet.fill(Qt::white);
  QPainter p(&sheet);
  // Upper half tiles, lower half masks. The board is composed as (sea | mask) & tile, so a black
  // mask with a white tile leaves the sea as it is, while a white mask lets the tile's own colour
  // through.
  p.fillRect(0, 80, 600, 80, Qt::black);
  // Smoothed edges would blend tile and mask colours, and the OR and AND would turn them into a
  // stray rim.
  p.setRenderHint(QPainter::Antialiasing, false);
  QFont font(QStringLiteral("Noto Sans Mono CJK JP"));
  font.setPixelSize(12);
  p.setFont(font);
  for (int code = 1; code < 31; ++code) {
    // No piece has these two codes; the sheet holds 14 types for each side.
    if (code == 15 || code == 16) continue;
    const int x = KomaType(code) * kCell, y = SideOf(code) * kCell;
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // The same circle as the tile's, exactly 80 pixels lower; if the two differ, a white or
    // see-through edge appears.
    p.drawEllipse(x + 2, y + 82, 35, 35);
    p.setBrush(SideOf(code) == 0 ? QColor(40, 70, 200) : QColor(200, 40, 40));
    p.drawEllipse(x + 2, y + 2, 35, 35);
    p.setPen(Qt::white);
    p.drawText(
        QRect(x, y, kCell, kCell), Qt::AlignCenter,
        QString::fromUtf8(kShippedJapanese[static_cast<std::size_t>(KomaType(code))].shortName));
  }
  return FromImage(sheet);
}

Surface PlainField() {
  QImage field(kBoardPixels, kBoardPixels, QImage::Format_RGB32);
  field.fill(QColor(30, 90, 150));
  QPainter p(&field);
  p.setPen(QColor(20, 60, 110));
  for (int i = 0; i <= kBoardPixels; i += kCell) {
    p.drawLine(i, 0, i, kBoardPixels - 1);
    p.drawLine(0, i, kBoardPixels - 1, i);
  }
  // Painted after the grid to cover its lines. With 40-pixel cells, y 200 is row 6, and the blocks
  // span columns 1 to 3, 5 to 7 and 9 to 11, leaving 4 and 8 open.
  p.fillRect(0, 200, 120, 40, QColor(120, 160, 80));
  p.fillRect(160, 200, 120, 40, QColor(120, 160, 80));
  p.fillRect(320, 200, 120, 40, QColor(120, 160, 80));
  return FromImage(field);
}

Surface PlainBanner() {
  QImage banner(440, 27, QImage::Format_RGB32);
  banner.fill(QColor(250, 240, 200));
  QPainter p(&banner);
  p.setPen(Qt::black);
  QFont font(QStringLiteral("Noto Sans Mono CJK JP"));
  font.setPixelSize(16);
  p.setFont(font);
  p.drawText(QRect(0, 0, 440, 27), Qt::AlignCenter, QStringLiteral("思考中"));
  return FromImage(banner);
}

bool Save(const QImage& image, const QString& path) {
  if (!image.save(path)) {
    std::fprintf(stderr, "cannot write %s\n", path.toUtf8().constData());
    return false;
  }
  std::printf("%s\n", path.toUtf8().constData());
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  // Has to exist before the plain pictures are made, since they draw text with fonts.
  QApplication app(argc, argv);
  // The three pictures come together or not at all.
  if (argc != 2 && argc != 5) {
    std::fprintf(stderr, "usage: %s OUTDIR [SPRITES FIELD BANNER]\n", argv[0]);
    return 2;
  }
  const QDir out(QString::fromLocal8Bit(argv[1]));

  BoardSurfaces g;
  if (argc == 5) {
    std::string why;
    if (!LoadPictureFile(argv[2], g.KomaBmp, why) || !LoadPictureFile(argv[3], g.BanBmp, why) ||
        !LoadPictureFile(argv[4], g.tnkBMP, why)) {
      std::fprintf(stderr, "%s\n", why.c_str());
      return 1;
    }
  } else {
    g.KomaBmp = PlainSprites();
    g.BanBmp = PlainField();
    g.tnkBMP = PlainBanner();
  }

  // Placement: part of the fleet placed, a stock piece picked.
  GameState s;
  s.PlaceMode = True;
  const int fleet[kMaxFleet] = {1,  2,  3,  4,  5,  5,  6,  6,  7,  7,  8, 8, 8, 9,  10,
                                10, 11, 11, 11, 12, 12, 13, 13, 14, 14, 4, 6, 8, 10, 12};
  for (int i = 0; i < kMaxFleet; ++i) s.OkiKomaList[i] = static_cast<Integer>(fleet[i]);
  s.OkiKomaLast = kStockLastSlot;
  s.Ban[2][9] = 1;
  s.Ban[6][8] = 3;
  s.OkiKomaList[1] = 0;
  s.OkiKomaList[5] = 0;
  s.OkiX = 1;
  s.OkiY = 3;
  s.Selected = True;
  s.SrcX = 0;
  s.SrcY = 10;
  // Runs after the pieces are set, because occupied cells must stay unmarked.
  for (int x = 1; x <= kBoardSize; ++x)
    for (int y = 1; y <= kBoardSize; ++y)
      if (s.Ban[x][y] == 0 && IsPlayerSetUpCell(x, y)) s.MoveMap[x][y] = 1;
  s.CurX = 9;
  s.CurY = 9;
  WriteBan(s, g);
  bool ok = Save(ToImage(g.BanFR), out.filePath(QStringLiteral("placement-board.png")));
  // Save stands before ok so that it still runs after an earlier failure.
  ok = Save(ToImage(g.OkiKoma), out.filePath(QStringLiteral("placement-stock.png"))) && ok;

  // A game: a destroyer selected with its reach, the last move, markers, a
  // computer piece in reach, the banner over row 6.
  GameState t;
  t.Ban[5][8] = 8;
  t.Ban[7][4] = 20;
  t.Ban[5][5] = 23;
  t.Ban[3][10] = 11;
  t.SrcX = 5;
  t.SrcY = 8;
  t.Selected = True;
  // Marks rows 5, 7 and 9 of column 5: row 8 is the piece's own cell, and row 6 lies under a green
  // block of the plain field.
  for (int y = 5; y <= 9; ++y) t.MoveMap[5][y] = y != 8 && y != 6;
  t.MoveMap[4][8] = t.MoveMap[6][8] = 1;
  t.LastX = 7;
  t.LastY = 4;
  // Entry 0 is a filler; markers 1 to 3 sit on the pieces at (7,4), (3,10) and (5,5).
  t.MarkOn = {0, True, True, True};
  t.MarkX = {0, 7, 3, 5};
  t.MarkY = {0, 4, 10, 5};
  t.CurX = 5;
  t.CurY = 7;
  WriteBan(t, g);
  ok = Save(ToImage(g.BanFR), out.filePath(QStringLiteral("game-board.png"))) && ok;
  t.ComTurn = True;
  t.Selected = False;
  WriteBan(t, g);
  ok = Save(ToImage(g.BanFR), out.filePath(QStringLiteral("thinking-board.png"))) && ok;

  // The result table with the destroyer's line in red.
  GameState r;
  r.WLTitle = "　　　　正空軽空ド戦戦艦巡戦巡洋軽巡駆逐工作潜水機雷戦闘雷撃輸送";
  const char* const marks[5] = {"＝", "○", "×", "△", "・"};
  for (int k = 0; k < 5; ++k) r.KekkaMark[k] = marks[k];
  // A pattern made from the indices alone: row 8 gets 1 in column 3, 0 in column 8 and 2 in column
  // 12.
  for (int i = 1; i <= 14; ++i) {
    r.KomaName[i] = std::string(kShippedJapanese[static_cast<std::size_t>(i)].shortName) + "　：";
    for (int j = 1; j <= 14; ++j) r.Kekka[i][j] = static_cast<Integer>(i < j ? 2 : i > j ? 1 : 0);
  }
  r.ResultTableOn = true;
  // Never shown; declared before the controller so that it outlives it.
  QWidget owner;
  ResultTableController wl(&owner);
  wl.SetVisible(r, true);
  wl.WriteWL(r, 8);
  auto* window = qobject_cast<ResultTableWindow*>(wl.Window());
  // A missing window counts as a failure and is not dereferenced.
  ok = window && Save(window->Image(), out.filePath(QStringLiteral("result-table.png"))) && ok;
  return ok ? 0 : 1;
}
