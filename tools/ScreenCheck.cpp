// Looks at screenshots of the real game window the way a player would:
//   velmora-screencheck grab OUT.png
//       saves the whole screen of $DISPLAY as a PNG;
//   velmora-screencheck start SHOT.png X Y W H DATAFILE
//       the window at start-up: Japanese menu captions drawn as distinct
//       glyphs (not blank, not tofu boxes), a board that is not one colour,
//       and the full stock, one framed slot per piece of the fleet;
//   velmora-screencheck placed START.png SHOT.png X Y W H DATAFILE
//       the window after a random placement: the same captions, the stock
//       box gone, and exactly the fleet of the data file on rows 7 to 10,
//       each piece recognised by its stock picture from START.png.
//   velmora-screencheck keys START.png SHOT.png X Y W H DATAFILE
//       the window after two pieces were placed by keys alone (the first
//       stock piece on column 6 row 7, then the next on column 7 row 7):
//       those two cells show those pieces, the board cursor shows where the
//       keys left it (column 7 row 5), nothing else of the sea changed, and
//       the stock moved on by two.
//   velmora-screencheck ready START.png SHOT.png X Y W H DATAFILE
//       placement has ended (by keys): the stock box is gone and the status
//       bar says something else than at START.png;
//   velmora-screencheck started READY.png SHOT.png X Y W H DATAFILE
//       the game has begun: the status bar has changed since READY.png;
//   velmora-screencheck replied GAME.png SHOT.png X Y W H DATAFILE
//       after the player's move by keys (column 7 row 7 to column 8 row 7)
//       the computer has answered: the turn on the status bar reads as in
//       GAME.png (the player's) while the moves there have changed, both
//       cells of the move changed, and a cell of rows 1 to 5 (where the
//       computer's fleet stood) changed too;
//   velmora-screencheck again START.png SHOT.png X Y W H DATAFILE
//       back in placement after a game: the window passes the start-up
//       check, and its sea is the start-up's but for the board cursor.
//   velmora-screencheck replay LOADED.png X Y W H START.png LAST.png RX RY RW RH
//       a short game replayed: the replay window (at RX RY, RW x RH) shows
//       at its first step the main window's board as it was loaded, and at
//       its last step the player's transport moved from column 6 row 2 to
//       row 1 with nothing else of the sea changed.
// X, Y, W, H are the main window's place on the screen (no window manager,
// so no frame); the menu bar fills the window above the 442-pixel client,
// and the status bar (a fixed 24 pixels) lies below it.
// Exit status 0 when everything looks right; the findings go to stdout.
#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/Rules.h"
#include "ui/ShippedNames.h"

namespace {

using velmora::kBoardSize;
using velmora::kCell;
using velmora::kLastType;
using velmora::kStockColumns;
using velmora::kStockRows;
using velmora::StockColumnOf;
using velmora::StockRowOf;

constexpr int kClientHeight = 442;
constexpr int kStockX = 448;  // the right column, in client pixels
constexpr int kStockY = 160;
constexpr int kStockWidth = 188;
constexpr int kStockHeight = 280;
constexpr QRgb kStockFrame = 0xff008000;   // palette colour 2
constexpr QRgb kStockBack = 0xff808080;    // palette colour 8
constexpr QRgb kStockCursor = 0xff000080;  // palette colour 1

constexpr int kStatusBarHeight = 24;  // the game's status bar
constexpr int kBoardPixelsShown = 440;

int failures = 0;

void Check(bool ok, const std::string& what) {
  std::printf("%s %s\n", ok ? "ok  " : "FAIL", what.c_str());
  if (!ok) ++failures;
}

struct Window {
  int x = 0, y = 0, w = 0, h = 0;
  int MenuHeight() const { return h - kClientHeight - kStatusBarHeight; }
  QPoint Client() const { return {x, y + MenuHeight()}; }
  QPoint BoardInner() const { return Client() + QPoint(1, 1); }
  QPoint StockInner() const { return Client() + QPoint(kStockX + 1, kStockY + 1); }
};

// The piece counts of line 1 of the data file, types 1 to 14.
std::array<int, kLastType + 1> FleetCounts(const std::string& dataFile) {
  std::array<int, kLastType + 1> counts{};
  std::ifstream in(dataFile, std::ios::binary);
  std::string line;
  std::getline(in, line);
  for (std::size_t t = 1; t <= kLastType && t <= line.size(); ++t)
    if (line[t - 1] >= '0' && line[t - 1] <= '9') counts[t] = line[t - 1] - '0';
  return counts;
}

// The type of each stock slot, in stock order.
std::vector<int> StockTypes(const std::array<int, kLastType + 1>& counts) {
  std::vector<int> types;
  for (int t = 1; t <= kLastType; ++t)
    for (int k = 0; k < counts[t]; ++k) types.push_back(t);
  return types;
}

int DistinctColours(const QImage& img, QRect r) {
  std::set<QRgb> colours;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) colours.insert(img.pixel(x, y));
  return static_cast<int>(colours.size());
}

int Distance(QRgb a, QRgb b) {
  return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
         std::abs(qBlue(a) - qBlue(b));
}

// The menu bar: ink pixels are split into glyph cells at empty columns and
// into captions at wide gaps. Tofu boxes are all the same bitmap; real
// Japanese glyphs differ from one another.
void CheckMenuBar(const QImage& img, const Window& win, const char* shot) {
  const QRect bar(win.x, win.y, win.w, win.MenuHeight());
  std::map<QRgb, int> histogram;
  for (int y = bar.top(); y <= bar.bottom(); ++y)
    for (int x = bar.left(); x <= bar.right(); ++x) ++histogram[img.pixel(x, y)];
  const QRgb back = std::max_element(histogram.begin(), histogram.end(), [](auto& a, auto& b) {
                      return a.second < b.second;
                    })->first;

  std::vector<std::vector<bool>> ink(static_cast<std::size_t>(bar.height()),
                                     std::vector<bool>(static_cast<std::size_t>(bar.width())));
  for (int y = 0; y < bar.height(); ++y) {
    int count = 0;
    for (int x = 0; x < bar.width(); ++x) {
      const bool on = Distance(img.pixel(bar.left() + x, bar.top() + y), back) > 150;
      ink[y][x] = on;
      count += on;
    }
    // A line across the bar (its border) belongs to no glyph.
    if (count > bar.width() / 2) std::fill(ink[y].begin(), ink[y].end(), false);
  }
  auto columnHasInk = [&](int x) {
    for (int y = 0; y < bar.height(); ++y)
      if (ink[y][x]) return true;
    return false;
  };

  std::vector<std::string> glyphs;
  int captions = 0, lastEnd = -1000;
  for (int x = 0; x < bar.width();) {
    if (!columnHasInk(x)) {
      ++x;
      continue;
    }
    const int start = x;
    while (x < bar.width() && columnHasInk(x)) ++x;
    int top = bar.height(), bottom = -1, pixels = 0;
    for (int y = 0; y < bar.height(); ++y)
      for (int c = start; c < x; ++c)
        if (ink[y][c]) {
          top = std::min(top, y);
          bottom = std::max(bottom, y);
          ++pixels;
        }
    if (pixels < 3) continue;  // a speck
    if (start - lastEnd > 12) ++captions;
    lastEnd = x;
    std::string bitmap = std::to_string(x - start) + "x" + std::to_string(bottom - top + 1) + ":";
    for (int y = top; y <= bottom; ++y)
      for (int c = start; c < x; ++c) bitmap += ink[y][c] ? '#' : '.';
    glyphs.push_back(bitmap);
  }
  std::map<std::string, int> repeats;
  for (const std::string& g : glyphs) ++repeats[g];
  int most = 0;
  for (const auto& [g, n] : repeats) most = std::max(most, n);
  const int total = static_cast<int>(glyphs.size());
  const int distinct = static_cast<int>(repeats.size());
  std::printf(
      "     %s menu bar: %d px high, %d captions, %d glyph cells, %d distinct, "
      "most repeated %d times\n",
      shot, win.MenuHeight(), captions, total, distinct, most);
  Check(win.MenuHeight() >= 12 && win.MenuHeight() <= 80, std::string(shot) + ": menu bar height");
  Check(captions == 6, std::string(shot) + ": six menu captions");
  // こま配置(K) ｹﾞｰﾑ(G) 設定(C) 表示(V) 記録(L) ヘルプ(H): a few dozen cells.
  Check(total >= 12,
        std::string(shot) +
            ": menu captions are drawn as separate glyphs (not blank, no run of boxes)");
  Check(distinct * 10 >= total * 6 && most <= 4,
        std::string(shot) + ": menu glyphs are distinct (no tofu boxes)");
}

// The status bar under the client: text is drawn on it (ink pixels away
// from its background colour). Returns the strip for comparing two shots.
QImage CheckStatusBar(const QImage& img, const Window& win, const char* shot) {
  const QRect bar(win.x, win.y + win.MenuHeight() + kClientHeight, win.w, kStatusBarHeight);
  const QImage strip = img.copy(bar);
  std::map<QRgb, int> histogram;
  for (int y = 0; y < strip.height(); ++y)
    for (int x = 0; x < strip.width(); ++x) ++histogram[strip.pixel(x, y)];
  const QRgb back = std::max_element(histogram.begin(), histogram.end(), [](auto& a, auto& b) {
                      return a.second < b.second;
                    })->first;
  int ink = 0;
  for (int y = 0; y < strip.height(); ++y)
    for (int x = 0; x < strip.width(); ++x) ink += Distance(strip.pixel(x, y), back) > 150;
  std::printf("     %s status bar: %d ink pixels\n", shot, ink);
  Check(ink >= 100, std::string(shot) + ": the status bar shows text");
  return strip;
}

// The status bar as a picture, and two parts of it: where the turn is said
// (the first of its three equal labels, whose text is short) and where the
// moves are counted (the second label).
QImage StatusStrip(const QImage& img, const Window& win) {
  return img.copy(win.x, win.y + win.MenuHeight() + kClientHeight, win.w, kStatusBarHeight);
}
QImage TurnPart(const QImage& strip) { return strip.copy(0, 0, strip.width() / 4, strip.height()); }
QImage MovesPart(const QImage& strip) {
  return strip.copy(strip.width() / 3, 0, strip.width() / 3, strip.height());
}

// Stock slot i of the stock box, clipped to its 188 x 280 inside.
QRect StockSlot(const Window& win, int i) {
  const QPoint o = win.StockInner() + QPoint(StockColumnOf(i) * kCell, StockRowOf(i) * kCell);
  return QRect(o, QSize(kCell, kCell))
      .intersected(QRect(win.StockInner(), QSize(kStockWidth, kStockHeight)));
}

bool Framed(const QImage& img, QRect slot) {
  for (int x = slot.left(); x <= slot.right(); ++x)
    if (img.pixel(x, slot.top()) != kStockFrame) return false;
  for (int y = slot.top(); y <= slot.bottom(); ++y)
    if (img.pixel(slot.left(), y) != kStockFrame) return false;
  return true;
}

std::vector<int> FramedSlots(const QImage& img, const Window& win) {
  std::vector<int> framed;
  for (int i = 0; i < kStockColumns * kStockRows; ++i) {
    const QRect slot = StockSlot(win, i);
    if (!slot.isEmpty() && Framed(img, slot)) framed.push_back(i);
  }
  return framed;
}

QRect BoardCell(const Window& win, int x, int y) {
  return QRect(win.BoardInner() + QPoint((x - 1) * kCell, (y - 1) * kCell), QSize(kCell, kCell));
}

bool SameArea(const QImage& a, const QImage& b, QRect r) {
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      if (a.pixel(x, y) != b.pixel(x, y)) return false;
  return true;
}

// A piece's picture as the stock shows it: the pixels inside the slot's
// frame that are not the stock's background or cursor colour.
struct Template {
  int type = 0;
  std::vector<std::pair<QPoint, QRgb>> pixels;  // offsets inside the 40 x 40 tile
};

Template MakeTemplate(const QImage& img, QRect slot, int type) {
  Template t;
  t.type = type;
  for (int dy = 1; dy < slot.height() - 1; ++dy)
    for (int dx = 1; dx < slot.width() - 1; ++dx) {
      const QRgb c = img.pixel(slot.left() + dx, slot.top() + dy);
      if (c != kStockBack && c != kStockCursor) t.pixels.push_back({QPoint(dx, dy), c});
    }
  return t;
}

double Match(const QImage& img, QRect cell, const Template& t) {
  if (t.pixels.empty()) return 0;
  int same = 0;
  for (const auto& [at, c] : t.pixels) same += img.pixel(cell.topLeft() + at) == c;
  return static_cast<double>(same) / static_cast<double>(t.pixels.size());
}

void CheckBoardDrawn(const QImage& img, const Window& win, const char* shot) {
  const QRect board(win.BoardInner(), QSize(velmora::kBoardPixels, velmora::kBoardPixels));
  const int colours = DistinctColours(img, board);
  std::printf("     %s board: %d colours\n", shot, colours);
  Check(colours >= 16, std::string(shot) + ": board is drawn (not one colour)");
}

bool Load(QImage& img, const char* path) {
  if (!img.load(QString::fromLocal8Bit(path))) {
    Check(false, std::string("load ") + path);
    return false;
  }
  img = img.convertToFormat(QImage::Format_RGB32);
  return true;
}

bool WindowFits(const QImage& img, const Window& win) {
  const bool fits =
      win.w >= kStockX + kStockWidth && win.h > kClientHeight &&
      QRect(0, 0, img.width(), img.height()).contains(QRect(win.x, win.y, win.w, win.h));
  Check(fits, "window lies on the screenshot with a menu bar above the client area");
  return fits;
}

int CheckStart(const char* shot, const Window& win, const std::string& dataFile) {
  QImage img;
  if (!Load(img, shot) || !WindowFits(img, win)) return 1;
  const std::vector<int> types = StockTypes(FleetCounts(dataFile));
  CheckMenuBar(img, win, "start");
  CheckStatusBar(img, win, "start");
  CheckBoardDrawn(img, win, "start");
  const QRect stock(win.StockInner(), QSize(kStockWidth, kStockHeight));
  const int colours = DistinctColours(img, stock);
  const std::vector<int> framed = FramedSlots(img, win);
  std::printf("     start stock: %d colours, %zu framed slots, fleet of %zu\n", colours,
              framed.size(), types.size());
  Check(colours >= 8, "start: stock is drawn (not one colour)");
  std::vector<int> expected(types.size());
  for (std::size_t i = 0; i < expected.size(); ++i) expected[i] = static_cast<int>(i);
  Check(framed == expected, "start: one framed stock slot for each piece of the fleet");
  return failures == 0 ? 0 : 1;
}

int CheckPlaced(const char* startShot, const char* shot, const Window& win,
                const std::string& dataFile) {
  QImage before, img;
  if (!Load(before, startShot) || !Load(img, shot) || !WindowFits(img, win)) return 1;
  const std::array<int, kLastType + 1> counts = FleetCounts(dataFile);
  const std::vector<int> types = StockTypes(counts);
  CheckMenuBar(img, win, "placed");
  Check(CheckStatusBar(img, win, "placed") != CheckStatusBar(before, win, "start"),
        "placed: the status bar no longer asks for pieces");
  CheckBoardDrawn(img, win, "placed");
  Check(FramedSlots(img, win).empty(), "placed: the stock box is hidden");

  // One template per type, from its first slot in the start-up stock.
  std::vector<Template> templates;
  for (int t = 1; t <= kLastType; ++t) {
    const auto at = std::find(types.begin(), types.end(), t);
    if (at != types.end())
      templates.push_back(
          MakeTemplate(before, StockSlot(win, static_cast<int>(at - types.begin())), t));
  }

  std::array<int, kLastType + 1> found{};
  int outside = 0, pieces = 0;
  std::string layout;
  for (int y = 1; y <= kBoardSize; ++y) {
    layout += "     ";
    for (int x = 1; x <= kBoardSize; ++x) {
      const QRect cell = BoardCell(win, x, y);
      const bool changed = !SameArea(before, img, cell);
      const bool setUp = velmora::IsPlayerSetUpCell(x, y);
      if (!changed) {
        layout += " .  ";
        continue;
      }
      if (!setUp) {
        ++outside;
        layout += " ?  ";
        continue;
      }
      ++pieces;
      int best = 0;
      double bestScore = 0;
      for (const Template& t : templates) {
        const double score = Match(img, cell, t);
        if (score > bestScore) {
          bestScore = score;
          best = t.type;
        }
      }
      if (bestScore < 0.9) best = 0;  // no stock picture fits
      ++found[best];
      layout += best ? std::string(" ") +
                           velmora::kShippedJapanese[static_cast<std::size_t>(best)].shortName
                     : std::string(" ?  ");
    }
    layout += "\n";
  }
  std::printf("     placed board (. unchanged, ? unknown):\n%s", layout.c_str());
  Check(outside == 0, "placed: nothing changed outside the free set-up cells of rows 7 to 10");
  Check(pieces == static_cast<int>(types.size()), "placed: " + std::to_string(pieces) +
                                                      " pieces on the board for a fleet of " +
                                                      std::to_string(types.size()));
  bool sameFleet = found[0] == 0;
  for (int t = 1; t <= kLastType; ++t) sameFleet = sameFleet && found[t] == counts[t];
  Check(sameFleet,
        "placed: every piece is one of the stock's, as many of each type as the fleet has");
  return failures == 0 ? 0 : 1;
}

int CheckKeys(const char* startShot, const char* shot, const Window& win,
              const std::string& dataFile) {
  QImage before, img;
  if (!Load(before, startShot) || !Load(img, shot) || !WindowFits(img, win)) return 1;
  const std::vector<int> types = StockTypes(FleetCounts(dataFile));
  if (types.size() < 3) {
    Check(false, "keys: a fleet of three pieces at least");
    return 1;
  }
  CheckBoardDrawn(img, win, "keys");
  struct Placed {
    int x, y, slot;
  };
  const Placed placed[] = {{6, 7, 0}, {7, 7, 1}};
  for (const Placed& p : placed) {
    const Template t =
        MakeTemplate(before, StockSlot(win, p.slot), types[static_cast<std::size_t>(p.slot)]);
    const double score = Match(img, BoardCell(win, p.x, p.y), t);
    std::printf("     keys: column %d row %d matches stock piece %d by %.2f\n", p.x, p.y, p.slot,
                score);
    Check(score >= 0.9, "keys: the piece placed by keys on column " + std::to_string(p.x) +
                            " row " + std::to_string(p.y) + " is the stock's piece " +
                            std::to_string(p.slot));
  }
  // The cursor was last moved up twice, to column 7 row 5: its frame shows there.
  Check(!SameArea(before, img, BoardCell(win, 7, 5)),
        "keys: the board cursor shows on column 7 row 5");
  int changed = 0;
  for (int y = 1; y <= kBoardSize; ++y)
    for (int x = 1; x <= kBoardSize; ++x)
      if (!(y == 7 && (x == 6 || x == 7)) && !(x == 7 && y == 5))
        changed += !SameArea(before, img, BoardCell(win, x, y));
  Check(changed == 0,
        "keys: nothing else of the sea changed (" + std::to_string(changed) + " cells)");
  const Template next = MakeTemplate(before, StockSlot(win, 2), types[2]);
  Check(Match(img, StockSlot(win, 0), next) >= 0.9,
        "keys: the stock's first slot holds its third piece");
  return failures == 0 ? 0 : 1;
}

int CheckReady(const char* startShot, const char* shot, const Window& win) {
  QImage before, img;
  if (!Load(before, startShot) || !Load(img, shot) || !WindowFits(img, win)) return 1;
  Check(FramedSlots(img, win).empty(), "ready: the stock box is hidden");
  Check(StatusStrip(img, win) != StatusStrip(before, win),
        "ready: the status bar no longer asks for pieces");
  return failures == 0 ? 0 : 1;
}

int CheckStarted(const char* readyShot, const char* shot, const Window& win) {
  QImage before, img;
  if (!Load(before, readyShot) || !Load(img, shot) || !WindowFits(img, win)) return 1;
  CheckStatusBar(img, win, "started");
  Check(StatusStrip(img, win) != StatusStrip(before, win),
        "started: the status bar tells the game has begun");
  return failures == 0 ? 0 : 1;
}

int CheckReplied(const char* gameShot, const char* shot, const Window& win) {
  QImage before, img;
  if (!Load(before, gameShot) || !Load(img, shot) || !WindowFits(img, win)) return 1;
  const QImage was = StatusStrip(before, win), now = StatusStrip(img, win);
  Check(TurnPart(now) == TurnPart(was), "replied: the status bar says it is the player's turn");
  Check(MovesPart(now) != MovesPart(was), "replied: the status bar counts the moves made");
  Check(!SameArea(before, img, BoardCell(win, 7, 7)), "replied: the piece left column 7 row 7");
  Check(!SameArea(before, img, BoardCell(win, 8, 7)), "replied: column 8 row 7 changed");
  int changed = 0;
  for (int y = 1; y <= 5; ++y)
    for (int x = 1; x <= kBoardSize; ++x) changed += !SameArea(before, img, BoardCell(win, x, y));
  std::printf("     replied: %d cells of rows 1 to 5 changed\n", changed);
  Check(changed > 0, "replied: the computer moved a piece of its fleet");
  return failures == 0 ? 0 : 1;
}

int CheckAgain(const char* startShot, const char* shot, const Window& win,
               const std::string& dataFile) {
  if (CheckStart(shot, win, dataFile) != 0) return 1;
  QImage before, img;
  if (!Load(before, startShot) || !Load(img, shot)) return 1;
  int changed = 0;
  for (int y = 1; y <= kBoardSize; ++y)
    for (int x = 1; x <= kBoardSize; ++x) changed += !SameArea(before, img, BoardCell(win, x, y));
  Check(changed <= 1, "again: the sea is empty as at start-up (" + std::to_string(changed) +
                          " cells differ, the cursor's at most)");
  return failures == 0 ? 0 : 1;
}

// A replay window: where in it the board is drawn, found as the place that
// shows exactly the main window's board at the game's start.
std::optional<QPoint> FindBoard(const QImage& main, QRect mainBoard, const QImage& shot,
                                const Window& replay) {
  for (int oy = 0; oy + kBoardPixelsShown <= replay.h && oy <= 120; ++oy)
    for (int ox = 0; ox + kBoardPixelsShown <= replay.w && ox <= 120; ++ox) {
      const QPoint at(replay.x + ox, replay.y + oy);
      bool same = true;
      for (int y = 0; y < kBoardPixelsShown && same; y += 3)
        for (int x = 0; x < kBoardPixelsShown && same; x += 3)
          same = main.pixel(mainBoard.left() + x, mainBoard.top() + y) ==
                 shot.pixel(at + QPoint(x, y));
      if (same &&
          SameArea(main, shot.copy(QRect(at - mainBoard.topLeft(), main.size())), mainBoard))
        return at;
    }
  return std::nullopt;
}

int CheckReplay(const char* loadedShot, const Window& win, const char* startShot,
                const char* lastShot, const Window& replay) {
  const QImage loaded(QString::fromLocal8Bit(loadedShot));
  const QImage start(QString::fromLocal8Bit(startShot));
  const QImage last(QString::fromLocal8Bit(lastShot));
  if (loaded.isNull() || start.isNull() || last.isNull()) {
    Check(false, "replay: the screenshots load");
    return 1;
  }
  const QRect mainBoard(win.BoardInner(), QSize(kBoardPixelsShown, kBoardPixelsShown));
  const std::optional<QPoint> at = FindBoard(loaded, mainBoard, start, replay);
  Check(at.has_value(), "replay: its first step shows the board as the game began");
  if (!at) return 1;
  Window inReplay = replay;  // cells of the replay's board, by the same arithmetic
  auto cell = [&](int x, int y) {
    return QRect(*at + QPoint((x - 1) * kCell, (y - 1) * kCell), QSize(kCell, kCell));
  };
  (void)inReplay;
  Check(!SameArea(start, last, cell(6, 1)),
        "replay: the last step shows a piece on column 6 row 1");
  Check(!SameArea(start, last, cell(6, 2)), "replay: the last step has column 6 row 2 left");
  int changed = 0;
  for (int y = 1; y <= kBoardSize; ++y)
    for (int x = 1; x <= kBoardSize; ++x)
      if (!(x == 6 && (y == 1 || y == 2))) changed += !SameArea(start, last, cell(x, y));
  Check(changed == 0,
        "replay: nothing else of the sea changed (" + std::to_string(changed) + " cells)");
  return failures == 0 ? 0 : 1;
}

int Grab(int argc, char** argv, const char* out) {
  QGuiApplication app(argc, argv);
  QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return 1;
  const QPixmap shot = screen->grabWindow(0);
  return !shot.isNull() && shot.save(QString::fromLocal8Bit(out), "PNG") ? 0 : 1;
}

Window WindowArgs(char** argv) {
  return {std::atoi(argv[0]), std::atoi(argv[1]), std::atoi(argv[2]), std::atoi(argv[3])};
}

// The main window cut out of a screenshot, as the software centres show it.
int Crop(const char* shot, const Window& w, const char* out) {
  const QImage img(QString::fromLocal8Bit(shot));
  if (img.isNull()) return 1;
  return img.copy(w.x, w.y, w.w, w.h).save(QString::fromLocal8Bit(out), "PNG") ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "grab" && argc == 3) return Grab(argc, argv, argv[2]);
  if (mode == "crop" && argc == 8) return Crop(argv[2], WindowArgs(argv + 3), argv[7]);
  if (mode == "start" && argc == 8) return CheckStart(argv[2], WindowArgs(argv + 3), argv[7]);
  if (mode == "placed" && argc == 9)
    return CheckPlaced(argv[2], argv[3], WindowArgs(argv + 4), argv[8]);
  if (mode == "keys" && argc == 9)
    return CheckKeys(argv[2], argv[3], WindowArgs(argv + 4), argv[8]);
  if (mode == "ready" && argc == 9) return CheckReady(argv[2], argv[3], WindowArgs(argv + 4));
  if (mode == "started" && argc == 9) return CheckStarted(argv[2], argv[3], WindowArgs(argv + 4));
  if (mode == "replied" && argc == 9) return CheckReplied(argv[2], argv[3], WindowArgs(argv + 4));
  if (mode == "again" && argc == 9)
    return CheckAgain(argv[2], argv[3], WindowArgs(argv + 4), argv[8]);
  if (mode == "replay" && argc == 13)
    return CheckReplay(argv[2], WindowArgs(argv + 3), argv[7], argv[8], WindowArgs(argv + 9));
  std::fprintf(stderr,
               "usage: velmora-screencheck grab OUT.png\n"
               "       velmora-screencheck crop SHOT.png X Y W H OUT.png\n"
               "       velmora-screencheck start SHOT.png X Y W H DATAFILE\n"
               "       velmora-screencheck placed START.png SHOT.png X Y W H DATAFILE\n"
               "       velmora-screencheck keys START.png SHOT.png X Y W H DATAFILE\n"
               "       velmora-screencheck ready|started|replied|again BEFORE.png SHOT.png X Y W H "
               "DATAFILE\n"
               "       velmora-screencheck replay LOADED.png X Y W H START.png LAST.png X Y W H\n");
  return 2;
}
