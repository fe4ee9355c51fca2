// Draws the game's own pictures: the two piece sprite sheets, the sea, the
// thinking banner and the program icon, and the sheets, sea and banner once
// more in English (the files ending in -en), whose pieces carry labels made
// from the names of the English data file.
//
//   QT_QPA_PLATFORM=offscreen build/velmora-artgen assets
//
// Sprite sheets: 40 x 40 tiles, the picture of piece code c at column
// c % 16, row c / 16, its mask 80 pixels lower. The board draws a piece as
// (background OR mask) AND picture: where the mask is black and the picture
// white the sea shows, where the mask is white the picture shows.
//
// Every picture is drawn once more at 2 and 3 times the size, NAME@2x.EXT
// and NAME@3x.EXT beside NAME.EXT, for screens of more pixels to the inch:
// the same drawing with every shape and letter N times as large, so that a
// tile at (x, y) is the 40N x 40N tile at (Nx, Ny) and the masks lie 80N
// pixels lower.
#include <QColor>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <QString>
#include <QTextStream>
#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <numbers>

#include "game/Rules.h"
#include "platform/PictureLoader.h"
#include "ui/ShippedNames.h"

namespace {

using velmora::ComCode;
using velmora::kBoardSize;
using velmora::kChannelLeft;
using velmora::kChannelRight;
using velmora::kComSetUpLastRow;
using velmora::kIslandRow;
using velmora::kLastType;
using velmora::kPlayerSetUpFirstRow;

constexpr int kTile = velmora::kCell;
constexpr int kCells = kBoardSize;
constexpr int kBoard = velmora::kBoardPixels;

const char* const kFontFamily = "Noto Sans CJK JP";

// Short names of the piece types 1..14, as the rules name them.
using Labels = std::array<QString, 15>;

Labels JapaneseLabels() {
  Labels labels;
  for (std::size_t t = 0; t < labels.size(); ++t)
    labels[t] = QString::fromUtf8(velmora::kShippedJapanese[t].shortName);
  return labels;
}

// The English tiles are labelled as the game shortens the English names, so
// that a note or the reveal reads as the piece does; a name of no shipped
// type keeps its first two letters.
QString EnglishLabelOf(const QString& name) {
  for (const velmora::ShippedName& n : velmora::kShippedEnglish)
    if (*n.name && name.trimmed() == QLatin1String(n.name)) return QString::fromLatin1(n.shortName);
  return name.trimmed().left(2);
}

// The names of types 1..14 in the English data file: its lines 3 to 16, from
// the 18th character on. Its names are plain ASCII, so no decoding is needed.
bool ReadEnglishLabels(const QString& path, Labels& labels) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  const QList<QByteArray> lines = file.readAll().split('\n');
  if (lines.size() < 2 + kLastType) return false;
  for (int t = 1; t <= kLastType; ++t)
    labels[static_cast<std::size_t>(t)] =
        EnglishLabelOf(QString::fromLatin1(lines[1 + t].mid(17)).remove(QLatin1Char('\r')));
  return true;
}

// The texts drawn on the sea and the banner, in each language.
struct Words {
  QString enemyTile, enemyHome, playerHome, thinking;
  const char* suffix;  // before the extension of each file
};

Words JapaneseWords() {
  return {QString::fromUtf8("敵"), QString::fromUtf8("敵　軍　本　土"),
          QString::fromUtf8("自　軍　本　土"), QString::fromUtf8("コンピュータ思考中..."), ""};
}

Words EnglishWords() {
  return {QStringLiteral("?"), QStringLiteral("E N E M Y   H O M E L A N D"),
          QStringLiteral("O U R   H O M E L A N D"), QStringLiteral("Computer thinking..."), "-en"};
}

enum class Kind { Ship, Submarine, Mine, Aircraft, Transport };

Kind KindOf(int type) {
  switch (type) {
    case velmora::kSubmarine: return Kind::Submarine;
    case velmora::kMine: return Kind::Mine;
    case velmora::kFighter:
    case velmora::kTorpedoBomber: return Kind::Aircraft;
    case velmora::kTransport: return Kind::Transport;
    default: return Kind::Ship;
  }
}

// The scales every picture is drawn at.
constexpr std::array<int, 3> kScales{1, 2, 3};

// A picture's file at scale n, named as the game looks for it beside the
// picture of size one.
QString AtScale(const QString& path, int n) {
  return n == 1 ? path : QString::fromStdString(velmora::ScaledPicturePath(path.toStdString(), n));
}

// A painter that draws in the 1x picture's pixels onto a picture n times as
// large: shapes and letters are drawn at the larger size, not enlarged from
// the small one.
void DrawAtScale(QPainter& g, int n) {
  if (n != 1) g.scale(n, n);
}

QFont Font(int pixels, bool bold) {
  QFont f(kFontFamily);
  f.setPixelSize(pixels);
  f.setBold(bold);
  f.setStyleStrategy(QFont::PreferAntialias);
  return f;
}

struct Palette {
  QColor fill, ring, text;
};

// The player's pieces are light with dark letters, the computer's dark red
// with white ones; aircraft, submarines, mines and transports are tinted so
// that the kinds can be told apart at a glance.
Palette PlayerPalette(int type) {
  switch (KindOf(type)) {
    case Kind::Aircraft: return {QColor(214, 236, 255), QColor(20, 90, 150), QColor(10, 40, 90)};
    case Kind::Submarine: return {QColor(222, 240, 226), QColor(30, 110, 70), QColor(10, 60, 30)};
    case Kind::Mine: return {QColor(236, 228, 244), QColor(90, 50, 120), QColor(60, 20, 80)};
    case Kind::Transport: return {QColor(255, 240, 200), QColor(150, 100, 20), QColor(90, 50, 0)};
    case Kind::Ship: break;
  }
  return {QColor(248, 246, 236), QColor(27, 58, 107), QColor(15, 30, 70)};
}

Palette EnemyPalette() { return {QColor(164, 30, 30), QColor(70, 8, 8), QColor(255, 255, 255)}; }

// One token on a transparent tile: a disc with a ring and up to two
// characters; aircraft have wing tips beside the disc.
QImage Token(const Palette& pal, const QString& label, int type, int n) {
  QImage img(kTile * n, kTile * n, QImage::Format_ARGB32);
  img.fill(Qt::transparent);
  QPainter g(&img);
  DrawAtScale(g, n);
  g.setRenderHint(QPainter::Antialiasing, true);
  g.setRenderHint(QPainter::TextAntialiasing, true);
  const QPointF centre(20.0, 20.0);
  if (type > 0 && KindOf(type) == Kind::Aircraft) {
    QPainterPath wings;
    wings.moveTo(0, 24);
    wings.lineTo(6, 13);
    wings.lineTo(34, 13);
    wings.lineTo(40, 24);
    wings.lineTo(34, 28);
    wings.lineTo(6, 28);
    wings.closeSubpath();
    g.setPen(Qt::NoPen);
    g.setBrush(pal.ring);
    g.drawPath(wings);
  }
  const double r = type > 0 && KindOf(type) == Kind::Mine ? 15.0 : 16.5;
  QRadialGradient shade(centre - QPointF(5, 6), r * 1.6);
  shade.setColorAt(0.0, pal.fill.lighter(112));
  shade.setColorAt(1.0, pal.fill.darker(112));
  g.setBrush(shade);
  g.setPen(QPen(pal.ring, 2.2));
  g.drawEllipse(centre, r, r);
  if (type > 0 && KindOf(type) == Kind::Mine) {
    // Horns of a moored mine.
    g.setPen(QPen(pal.ring, 2.4, Qt::SolidLine, Qt::RoundCap));
    for (const auto& [dx, dy] :
         std::array<std::pair<double, double>, 4>{{{0, -1}, {0, 1}, {-1, 0}, {1, 0}}})
      g.drawLine(centre + QPointF(dx * 15.5, dy * 15.5), centre + QPointF(dx * 19, dy * 19));
  }
  g.setPen(pal.text);
  // The longer the label, the smaller, so that four letters fit the disc.
  const std::array<int, 5> pixels{18, 18, 14, 12, 10};
  g.setFont(Font(pixels[static_cast<std::size_t>(std::min<qsizetype>(label.size(), 4))], true));
  g.drawText(QRectF(0, 0, kTile, kTile + 1), Qt::AlignCenter, label);
  g.end();
  return img;
}

// Writes a token's picture and mask tiles: every pixel the token covers by
// half or more is opaque, everything else lets the sea through.
void PutTile(QImage& sheet, int code, const QImage& token) {
  const int tile = token.width();
  const int x0 = velmora::KomaType(code) * tile, y0 = velmora::SideOf(code) * tile;
  for (int y = 0; y < tile; ++y)
    for (int x = 0; x < tile; ++x) {
      const QColor c = token.pixelColor(x, y);
      const bool opaque = c.alpha() >= 128;
      sheet.setPixelColor(x0 + x, y0 + y,
                          opaque ? QColor(c.red(), c.green(), c.blue()) : Qt::white);
      sheet.setPixelColor(x0 + x, y0 + y + 2 * tile, opaque ? Qt::white : Qt::black);
    }
}

QImage SpriteSheet(bool showEnemyTypes, const Labels& labels, const QString& enemyLabel, int n) {
  const int tile = kTile * n;
  QImage sheet(16 * tile, 4 * tile, QImage::Format_RGB32);
  // Pictures white and masks black: every unused tile, tile 0 (the empty
  // cell) above all, leaves the sea as it is.
  sheet.fill(Qt::white);
  QPainter(&sheet).fillRect(0, 2 * tile, sheet.width(), 2 * tile, Qt::black);
  for (int type = 1; type <= kLastType; ++type) {
    const QString& label = labels[static_cast<std::size_t>(type)];
    PutTile(sheet, type, Token(PlayerPalette(type), label, type, n));
    // The computer's pieces all look alike unless the sheet is the open one.
    const QImage enemy = showEnemyTypes ? Token(EnemyPalette(), label, type, n)
                                        : Token(EnemyPalette(), enemyLabel, 0, n);
    PutTile(sheet, ComCode(type), enemy);
  }
  return sheet;
}

// Faint diagonal lines over a cell. At 1x they are the pattern brush's
// pixels; larger, the same lines are drawn as lines (through those pixels'
// centres, as thick as a staircase of one pixel a row), not as the
// pattern's pixels enlarged.
void Hatch(QPainter& g, const QRect& r, int n) {
  const QColor colour(255, 255, 255, 40);
  g.save();
  if (n == 1) {
    g.setPen(Qt::NoPen);
    g.setBrush(QBrush(colour, Qt::BDiagPattern));
    g.drawRect(r);
  } else {
    g.setClipRect(r);
    g.setPen(QPen(colour, std::numbers::sqrt2 / 2, Qt::SolidLine, Qt::FlatCap));
    // The pattern's pixels are those whose x + y is 7 past a multiple of 8.
    for (int sum = (r.left() + r.top()) / 8 * 8; sum <= r.right() + r.bottom() + 2; sum += 8)
      g.drawLine(QPointF(sum - r.top() + 1, r.top() - 1),
                 QPointF(r.left() - 1, sum - r.left() + 1));
  }
  g.restore();
}

QRect Cell(int x, int y) { return QRect((x - 1) * kTile, (y - 1) * kTile, kTile, kTile); }

QImage Field(const Words& words, int n) {
  QImage img(kBoard * n, kBoard * n, QImage::Format_RGB32);
  QPainter g(&img);
  DrawAtScale(g, n);
  g.setRenderHint(QPainter::Antialiasing, true);
  QLinearGradient sea(0, 0, kBoard, kBoard);
  sea.setColorAt(0.0, QColor(24, 74, 118));
  sea.setColorAt(1.0, QColor(34, 100, 148));
  g.fillRect(QRect(0, 0, kBoard, kBoard), sea);

  // Waves, always the same ones.
  QRandomGenerator rng(20241);
  g.setPen(QPen(QColor(120, 180, 220, 70), 1.2));
  for (int i = 0; i < 260; ++i) {
    const double x = rng.bounded(kBoard), y = rng.bounded(kBoard);
    const double w = 6 + rng.bounded(8);
    QPainterPath wave;
    wave.moveTo(x, y);
    wave.quadTo(x + w / 2, y - 2.5, x + w, y);
    g.drawPath(wave);
  }

  // The home rows: the computer's at the top, the player's at the bottom.
  const QRect comHome(0, 0, kBoard, kTile), playerHome(0, kBoard - kTile, kBoard, kTile);
  g.fillRect(comHome, QColor(190, 40, 40, 95));
  g.fillRect(playerHome, QColor(40, 170, 110, 95));
  g.setFont(Font(15, true));
  g.setPen(QColor(255, 225, 225, 150));
  g.drawText(comHome, Qt::AlignCenter, words.enemyHome);
  g.setPen(QColor(225, 255, 235, 150));
  g.drawText(playerHome, Qt::AlignCenter, words.playerHome);

  // Cells in front of the channels, where no fleet is set up.
  for (const QRect& r :
       {Cell(kChannelLeft, kComSetUpLastRow), Cell(kChannelRight, kComSetUpLastRow),
        Cell(kChannelLeft, kPlayerSetUpFirstRow), Cell(kChannelRight, kPlayerSetUpFirstRow)})
    Hatch(g, r, n);

  // The island across row 6, open at the channels of columns 4 and 8.
  for (const auto& [from, to] : std::array<std::pair<int, int>, 3>{{{1, 3}, {5, 7}, {9, 11}}}) {
    const QRectF land =
        QRectF(Cell(from, kIslandRow).topLeft(), Cell(to, kIslandRow).bottomRight() + QPoint(1, 1))
            .adjusted(1, 3, -1, -3);
    g.setPen(QPen(QColor(150, 126, 70), 1.5));
    g.setBrush(QColor(222, 200, 140));
    g.drawRoundedRect(land, 12, 12);
    g.setPen(Qt::NoPen);
    g.setBrush(QColor(86, 132, 64));
    g.drawRoundedRect(land.adjusted(6, 6, -6, -6), 8, 8);
    g.setBrush(QColor(62, 104, 48));
    for (double x = land.left() + 16; x < land.right() - 10; x += 19)
      g.drawEllipse(QPointF(x, land.center().y() + ((static_cast<int>(x) / 19) % 2 ? 3 : -3)), 5,
                    4.5);
  }
  // Buoys at the mouths of the channels.
  g.setBrush(QColor(240, 200, 40));
  g.setPen(QPen(QColor(80, 60, 0), 1));
  for (velmora::Long column : {kChannelLeft, kChannelRight}) {
    const QRect c = Cell(column, kIslandRow);
    g.drawEllipse(QPointF(c.left() + 5, c.top() + 5), 2.5, 2.5);
    g.drawEllipse(QPointF(c.right() - 4, c.bottom() - 4), 2.5, 2.5);
  }

  // The grid of 40-pixel cells, each line one pixel of the 1x picture wide.
  g.setRenderHint(QPainter::Antialiasing, false);
  for (int i = 0; i <= kCells; ++i) {
    const int at = i == kCells ? kBoard - 1 : i * kTile;
    g.fillRect(at, 0, 1, kBoard, QColor(12, 40, 66));
    g.fillRect(0, at, kBoard, 1, QColor(12, 40, 66));
  }
  g.end();
  return img;
}

QImage ThinkingBanner(const Words& words, int n) {
  QImage img(kBoard * n, 27 * n, QImage::Format_RGB32);
  QPainter g(&img);
  DrawAtScale(g, n);
  g.setRenderHint(QPainter::Antialiasing, true);
  QLinearGradient bg(0, 0, 0, 27);
  bg.setColorAt(0.0, QColor(40, 62, 104));
  bg.setColorAt(1.0, QColor(14, 28, 54));
  g.fillRect(QRect(0, 0, kBoard, 27), bg);
  g.setPen(QPen(QColor(240, 200, 60), 1));
  g.drawLine(0, 1, kBoard, 1);
  g.drawLine(0, 25, kBoard, 25);
  g.setFont(Font(16, true));
  g.setPen(QColor(255, 244, 200));
  g.drawText(QRect(0, 0, kBoard, 27), Qt::AlignCenter, words.thinking);
  g.end();
  return img;
}

// The program icon, drawn on a 128-pixel grid and scaled to the size asked
// for, so that every size of the desktop's icon theme is the same drawing.
constexpr int kIconGrid = 128;
// The theme's sizes; 96 is 48 at twice the size, for a desktop at 200 %.
constexpr std::array<int, 7> kIconSizes{32, 48, 64, 96, 128, 256, 512};
struct IconToken {
  QPointF centre;
  Palette pal;
  const char* text;
};
const std::array<IconToken, 2> kIconTokens{
    {{QPointF(42, 42), EnemyPalette(), "敵"}, {QPointF(86, 86), PlayerPalette(4), "艦"}}};
const QColor kIconSeaTop(24, 74, 118), kIconSeaBottom(40, 112, 160);
const QColor kIconGridLine(12, 40, 66, 160), kIconFrame(20, 40, 80);

QImage Icon(int n) {
  QImage img(n, n, QImage::Format_ARGB32);
  img.fill(Qt::transparent);
  QPainter g(&img);
  g.setRenderHint(QPainter::Antialiasing, true);
  g.setRenderHint(QPainter::TextAntialiasing, true);
  g.scale(double(n) / kIconGrid, double(n) / kIconGrid);
  constexpr int m = kIconGrid;
  QLinearGradient sea(0, 0, m, m);
  sea.setColorAt(0.0, kIconSeaTop);
  sea.setColorAt(1.0, kIconSeaBottom);
  QPainterPath frame;
  frame.addRoundedRect(QRectF(4, 4, m - 8, m - 8), 22, 22);
  g.fillPath(frame, sea);
  g.setClipPath(frame);
  g.setPen(QPen(kIconGridLine, 2));
  for (int i = 1; i < 4; ++i) {
    g.drawLine(i * 32, 0, i * 32, m);
    g.drawLine(0, i * 32, m, i * 32);
  }
  g.setClipping(false);
  for (const IconToken& t : kIconTokens) {
    g.setPen(QPen(t.pal.ring, 4));
    g.setBrush(t.pal.fill);
    g.drawEllipse(t.centre, 27, 27);
    g.setPen(t.pal.text);
    g.setFont(Font(30, true));
    g.drawText(QRectF(t.centre.x() - 30, t.centre.y() - 30, 60, 62), Qt::AlignCenter,
               QString::fromUtf8(t.text));
  }
  g.setPen(QPen(kIconFrame, 3));
  g.setBrush(Qt::NoBrush);
  g.drawPath(frame);
  g.end();
  return img;
}

// The same drawing as a scalable picture, for desktops that scale icons.
QString IconSvg() {
  auto rgb = [](const QColor& c) { return c.name(QColor::HexRgb); };
  QString svg;
  QTextStream out(&svg);
  out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << kIconGrid << "\" height=\""
      << kIconGrid << "\" viewBox=\"0 0 " << kIconGrid << ' ' << kIconGrid << "\">\n"
      << "  <defs>\n"
      << "    <linearGradient id=\"sea\" gradientUnits=\"userSpaceOnUse\" x1=\"0\" y1=\"0\" "
         "x2=\"128\" y2=\"128\">\n"
      << "      <stop offset=\"0\" stop-color=\"" << rgb(kIconSeaTop) << "\"/>\n"
      << "      <stop offset=\"1\" stop-color=\"" << rgb(kIconSeaBottom) << "\"/>\n"
      << "    </linearGradient>\n"
      << "    <clipPath id=\"frame\"><rect x=\"4\" y=\"4\" width=\"120\" height=\"120\" "
         "rx=\"22\"/></clipPath>\n"
      << "  </defs>\n"
      << "  <rect x=\"4\" y=\"4\" width=\"120\" height=\"120\" rx=\"22\" fill=\"url(#sea)\"/>\n"
      << "  <g clip-path=\"url(#frame)\" stroke=\"" << rgb(kIconGridLine) << "\" stroke-opacity=\""
      << QString::number(kIconGridLine.alphaF(), 'f', 2) << "\" stroke-width=\"2\">\n";
  for (int i = 1; i < 4; ++i)
    out << "    <line x1=\"" << i * 32 << "\" y1=\"0\" x2=\"" << i * 32 << "\" y2=\"128\"/>"
        << "<line x1=\"0\" y1=\"" << i * 32 << "\" x2=\"128\" y2=\"" << i * 32 << "\"/>\n";
  out << "  </g>\n";
  for (const IconToken& t : kIconTokens) {
    out << "  <circle cx=\"" << t.centre.x() << "\" cy=\"" << t.centre.y() << "\" r=\"27\" fill=\""
        << rgb(t.pal.fill) << "\" stroke=\"" << rgb(t.pal.ring) << "\" stroke-width=\"4\"/>\n"
        << "  <text x=\"" << t.centre.x() << "\" y=\"" << t.centre.y() + 11 << "\" font-family=\""
        << kFontFamily << ", sans-serif\" font-size=\"30\" "
        << "font-weight=\"bold\" text-anchor=\"middle\" fill=\"" << rgb(t.pal.text) << "\">"
        << QString::fromUtf8(t.text) << "</text>\n";
  }
  out << "  <rect x=\"4\" y=\"4\" width=\"120\" height=\"120\" rx=\"22\" fill=\"none\" stroke=\""
      << rgb(kIconFrame) << "\" stroke-width=\"3\"/>\n"
      << "</svg>\n";
  return svg;
}

bool SaveText(const QString& text, const QString& path) {
  QFile file(path);
  if (file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
      file.write(text.toUtf8()) == text.toUtf8().size())
    return true;
  std::fprintf(stderr, "velmora-artgen: cannot write %s\n", qPrintable(path));
  return false;
}

bool Save(const QImage& img, const QString& path, const char* format, int quality = -1) {
  if (img.save(path, format, quality)) return true;
  std::fprintf(stderr, "velmora-artgen: cannot write %s\n", qPrintable(path));
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("assets");
  if (!QFontDatabase::families().contains(QString::fromUtf8(kFontFamily)))
    std::fprintf(stderr, "velmora-artgen: font \"%s\" not found; install fonts-noto-cjk\n",
                 kFontFamily);
  Labels english;
  if (!ReadEnglishLabels(out + "/easydata-en.dat", english)) {
    std::fprintf(stderr, "velmora-artgen: cannot read the names of %s/easydata-en.dat\n",
                 qPrintable(out));
    return 1;
  }
  bool ok = true;
  for (const int n : kScales) {
    for (const auto& [labels, words] :
         {std::pair{JapaneseLabels(), JapaneseWords()}, std::pair{english, EnglishWords()}}) {
      // dbgkoma-en@2x.bmp: the language's ending, then the scale's.
      auto path = [&](const char* name, const char* extension) {
        return AtScale(out + '/' + name + words.suffix + extension, n);
      };
      ok = Save(SpriteSheet(false, labels, words.enemyTile, n), path("dbgkoma", ".bmp"), "BMP") &&
           ok;
      ok = Save(SpriteSheet(true, labels, words.enemyTile, n), path("dbgkoma-open", ".bmp"),
                "BMP") &&
           ok;
      ok = Save(Field(words, n), path("field", ".jpg"), "JPG", 92) && ok;
      ok = Save(ThinkingBanner(words, n), path("sikou", ".bmp"), "BMP") && ok;
    }
    ok = Save(Icon(kIconGrid * n), AtScale(out + "/velmora.png", n), "PNG") && ok;
  }
  // The icon theme's sizes, and the scalable one.
  for (const int size : kIconSizes)
    ok = Save(Icon(size), out + QStringLiteral("/icons/velmora-%1.png").arg(size), "PNG") && ok;
  ok = SaveText(IconSvg(), out + "/icons/velmora.svg") && ok;
  return ok ? 0 : 1;
}
