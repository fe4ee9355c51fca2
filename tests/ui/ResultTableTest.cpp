/*
 * Checks the win/lose table at two levels: the lines of text built from a GameState, and the
 * window that draws them. The text tests feed a made-up state to BuildResultTable and compare
 * strings. The window tests drive a ResultTableController through WriteWL and SetVisible, then
 * read back its draw count, its last koma value, the drawn pixels or the placed texts. They share
 * one fixture, whose state must have ResultTableOn set before a call can bring up a window. The
 * later tests load shipped data files to check widths and columns in Japanese and English.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>

#include "game/Startup.h"
#include "platform/files/Files.h"
#include "tests/ui/QtTestEnvironment.h"
#include "ui/CoreTexts.h"
#include "ui/Language.h"
#include "ui/QtPlatform.h"
#include "ui/ResultTable.h"
#include "ui/ResultTableWindow.h"

namespace velmora {
namespace {

// Entry 0 is an empty filler, so that the index is the type number, 1 to 14.
const char* const kTableShortNames[15] = {"",     "正空", "軽空", "ド戦", "戦艦",
                                          "巡戦", "巡洋", "軽巡", "駆逐", "工作",
                                          "潜水", "機雷", "戦闘", "雷撃", "輸送"};
// The position is the result code: 0 gives －, 4 gives →.
const char* const kMarks[5] = {"－", "○", "×", "△", "→"};

// A small result table with every code in use: code (i + j) mod 5.
GameState TableFixture() {
  GameState s;
  s.WLTitle = "　　　正空軽空ド戦戦艦巡戦巡洋軽巡駆逐工作潜水機雷戦闘雷撃輸送";
  for (int i = 1; i <= 14; ++i) s.KomaName[i] = std::string(kTableShortNames[i]) + "　";
  // Rows and columns 0 and 15 are filled too, although the expected lines use 1 to 14; an index
  // off by one would then show up as a shifted run of marks.
  for (int i = 0; i < 16; ++i)
    for (int j = 0; j < 16; ++j) s.Kekka[i][j] = static_cast<Integer>((i + j) % 5);
  for (int k = 0; k < 5; ++k) s.KekkaMark[k] = kMarks[k];
  return s;
}

TEST(ResultTable, HeaderThenOneLinePerType) {
  const GameState s = TableFixture();
  const ResultTable table = BuildResultTable(s, 0);
  EXPECT_EQ(table[0].text, s.WLTitle);
  for (int i = 1; i <= 14; ++i) {
    std::string expected = std::string(kTableShortNames[i]) + "　";
    for (int j = 1; j <= 14; ++j) expected += kMarks[(i + j) % 5];
    EXPECT_EQ(table[i].text, expected) << "type " << i;
  }
  // A literal line, independent of the loop's formula. Type 3 against type 1 is code 4, →; against
  // type 2 it is 5 mod 5 = 0, －; against type 3 it is 1, ○.
  EXPECT_EQ(table[3].text, "ド戦　→－○×△→－○×△→－○×");
}

TEST(ResultTable, OnlyThePieceInHandIsRed) {
  const GameState s = TableFixture();
  for (std::int32_t koma : {0, 1, 7, 14, 15, 16, 17, 30, -3}) {
    const ResultTable table = BuildResultTable(s, koma);
    for (int line = 0; line < kResultTableLines; ++line) {
      EXPECT_EQ(table[line].red, line >= 1 && line == koma) << "koma " << koma << " line " << line;
    }
  }
}

TEST(ResultTable, CodesBeyondTheSymbolsShowNothing) {
  GameState s = TableFixture();
  s.Kekka[2][1] = 5;
  s.Kekka[2][2] = -1;
  s.Kekka[2][3] = 99;
  const ResultTable table = BuildResultTable(s, 0);
  // The three bad codes add no character, not even a blank, so the later marks close up: after the
  // name comes j = 4, code (2 + 4) mod 5 = 1, ○.
  std::string expected = "軽空　";
  for (int j = 4; j <= 14; ++j) expected += kMarks[(2 + j) % 5];
  EXPECT_EQ(table[2].text, expected);
}

// --- the window ---

void EnsureApplication() {
  // QApplication keeps a reference to argc and uses argv for as long as it lives, so these must
  // outlast this call.
  static int argc = 1;
  static char name[] = "velmora-ui-tests";
  static char* argv[] = {name, nullptr};
  // Qt allows one application object per process, so later fixtures reuse the first one.
  if (!QApplication::instance()) new QApplication(argc, argv);
}

class ResultTableWindowTest : public ::testing::Test {
 protected:
  void SetOption(bool on) { s.ResultTableOn = on; }
  // Gives null while the controller has no window; a test must have brought one up before it uses
  // the result, and so must RedRows.
  ResultTableWindow* Shown() const { return qobject_cast<ResultTableWindow*>(wl.Window()); }

  // Rows of the table's image that hold red text.
  std::vector<int> RedRows() const {
    std::vector<int> rows;
    const QImage& image = Shown()->Image();
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        const QColor c = image.pixelColor(x, y);
        // The limits leave room for smoothed glyph edges: a solid red pixel counts, a half-blended
        // one such as 255, 128, 128 does not.
        if (c.red() > 200 && c.green() < 80 && c.blue() < 80) {
          rows.push_back(y);
          // One red pixel is enough. Leaving here lists a row once, and the rows stay in ascending
          // order, which makes front() and back() the top and bottom red rows.
          break;
        }
      }
    }
    return rows;
  }

  // Members are constructed in the order declared, so this must stay above owner: a QWidget made
  // before the QApplication aborts the program.
  struct Application {
    Application() { EnsureApplication(); }
  } application;  // before any widget
  GameState s = TableFixture();
  QWidget owner;
  // Declared after owner, whose address it takes, and therefore destroyed before it.
  ResultTableController wl{&owner};
};

TEST_F(ResultTableWindowTest, OptionOffDrawsNothingAndCreatesNoWindow) {
  wl.WriteWL(s, 3);
  EXPECT_EQ(wl.Window(), nullptr);
  EXPECT_EQ(wl.DrawCount(), 0);
  // The ignored 3 is not remembered either; the value stays at its initial 0.
  EXPECT_EQ(wl.LastWLKoma(), 0);
}

TEST_F(ResultTableWindowTest, ShowingCreatesTheToolWindowAndDrawsItWith16) {
  SetOption(true);
  wl.SetVisible(s, true);
  ResultTableWindow* w = Shown();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->windowTitle(), QStringLiteral("勝敗表"));
  EXPECT_EQ(w->size(), QSize(639, 272));
  EXPECT_EQ(w->windowType(), Qt::Tool);
  EXPECT_TRUE(w->windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(w->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
  EXPECT_EQ(wl.DrawCount(), 1);
  // 16 matches no line, so the first drawing has no red, yet it differs from the initial 0.
  EXPECT_EQ(wl.LastWLKoma(), 16);
  EXPECT_TRUE(RedRows().empty());
  EXPECT_LE(w->LineHeight() * kResultTableLines, 272);
}

TEST_F(ResultTableWindowTest, FontKeepsNamesAndSymbolsInColumns) {
  SetOption(true);
  wl.SetVisible(s, true);
  const QFont font = Shown()->font();
  // QFontInfo tells which font is really used, which may be a substitute for the one asked for;
  // the widths below hold for this family.
  if (QFontInfo(font).family() != QStringLiteral("Noto Sans Mono CJK JP"))
    GTEST_SKIP() << "the Japanese fixed-pitch font is not installed";
  const QFontMetrics m(font);
  const int half = m.horizontalAdvance(QStringLiteral("A"));
  // A full-width character takes two half-width cells: two characters make 4 cells, and the five
  // symbols below make 10.
  EXPECT_EQ(m.horizontalAdvance(QStringLiteral("駆逐")), 4 * half);
  EXPECT_EQ(m.horizontalAdvance(QStringLiteral("○×△－→")), 10 * half);
}

TEST_F(ResultTableWindowTest, SameValueTwiceDrawsOnce) {
  SetOption(true);
  wl.SetVisible(s, true);
  const int after16 = wl.DrawCount();
  wl.WriteWL(s, 5);
  wl.WriteWL(s, 5);
  EXPECT_EQ(wl.DrawCount(), after16 + 1);
  // 0 and 16 look alike but each is a change from the other.
  wl.WriteWL(s, 0);
  wl.WriteWL(s, 16);
  wl.WriteWL(s, 16);
  wl.WriteWL(s, 0);
  // Counted from after16: 5 makes +1, 0 makes +2, 16 makes +3, the repeated 16 adds nothing, and
  // the last 0 makes +4.
  EXPECT_EQ(wl.DrawCount(), after16 + 4);
  EXPECT_EQ(wl.LastWLKoma(), 0);
}

TEST_F(ResultTableWindowTest, TheLineOfThePieceInHandIsRed) {
  SetOption(true);
  wl.SetVisible(s, true);
  const int lineHeight = Shown()->LineHeight();
  // The order goes down and back up, so red left over from the previous line would fall outside
  // the band checked below. With a line height of 18, koma 3 allows rows 54 to 71.
  for (std::int32_t koma : {3, 14, 1}) {
    wl.WriteWL(s, koma);
    const std::vector<int> rows = RedRows();
    ASSERT_FALSE(rows.empty()) << koma;
    EXPECT_GE(rows.front(), koma * lineHeight) << koma;
    EXPECT_LT(rows.back(), (koma + 1) * lineHeight) << koma;
  }
  wl.WriteWL(s, 20);  // a computer piece marks no line
  EXPECT_TRUE(RedRows().empty());
}

TEST_F(ResultTableWindowTest, HidingKeepsTheWindowAndItsDrawing) {
  SetOption(true);
  wl.SetVisible(s, true);
  wl.WriteWL(s, 4);
  QWidget* first = wl.Window();
  // QImage shares its data until one side is written to, so this copy keeps the present drawing
  // even if the window paints again.
  const QImage drawn = Shown()->Image();
  const int draws = wl.DrawCount();

  wl.SetVisible(s, false);
  EXPECT_EQ(wl.Window(), first);
  EXPECT_FALSE(first->isVisible());
  wl.SetVisible(s, true);
  EXPECT_EQ(wl.Window(), first);
  EXPECT_TRUE(first->isVisible());
  // Showing a window that already exists does not draw it with 16 as creating it does; the red
  // line of koma 4 survives.
  EXPECT_EQ(wl.DrawCount(), draws);
  EXPECT_EQ(Shown()->Image(), drawn);
}

TEST_F(ResultTableWindowTest, ClosingIsToldAndANewWindowDrawsAgain) {
  // The main window turns the option off when told.
  int closed = 0;
  wl.onClosed = [&] {
    ++closed;
    SetOption(false);
  };
  SetOption(true);
  wl.SetVisible(s, true);
  // QPointer turns null when the widget is destroyed, which lets the test tell being dropped by
  // the controller from being deleted.
  QPointer<QWidget> first = wl.Window();
  const int draws = wl.DrawCount();
  first->close();
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(wl.Window(), nullptr);
  EXPECT_EQ(wl.LastWLKoma(), 0);
  // The closed window is deleted through a posted event, and no event loop runs here to deliver
  // it, so it is sent by hand.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(first.isNull());

  wl.WriteWL(s, 7);  // option off again: nothing
  EXPECT_EQ(wl.Window(), nullptr);

  SetOption(true);
  wl.SetVisible(s, true);
  ASSERT_NE(Shown(), nullptr);
  // The closed window's drawing is not reused: the value went back to 0, and the new window is
  // drawn once with 16.
  EXPECT_EQ(wl.DrawCount(), draws + 1);
  EXPECT_EQ(wl.LastWLKoma(), 16);
}

TEST_F(ResultTableWindowTest, AskingForTheTableWithTheOptionOnBringsTheWindowUp) {
  SetOption(true);
  // No SetVisible call comes first: WriteWL alone has to create and show the window.
  wl.WriteWL(s, 2);
  ASSERT_NE(Shown(), nullptr);
  EXPECT_TRUE(Shown()->isVisible());
  EXPECT_EQ(wl.LastWLKoma(), 2);
  EXPECT_EQ(RedRows().empty(), false);
}

// The game's own table fits the window as it is, each column head standing
// over its column; a table whose lines are wider widens the window to them.
TEST_F(ResultTableWindowTest, TheWindowIsAsWideAsItsWidestLine) {
  std::vector<std::string> lines;
  FileError error;
  ASSERT_TRUE(
      files::ReadTextLines(std::string(VELMORA_SOURCE_DIR) + "/assets/easydata.dat", lines, error))
      << error.description;
  std::string why;
  ASSERT_TRUE(ReadDataFile(s, lines, why)) << why;
  SetOption(true);
  wl.SetVisible(s, true);
  const QFontMetrics m(Shown()->font());
  const auto advance = [&](const std::string& text) {
    return m.horizontalAdvance(QString::fromStdString(text));
  };
  EXPECT_EQ(Shown()->size(), QSize(639, 272));
  for (const ResultTableLine& line : BuildResultTable(s, 16))
    EXPECT_LE(advance(line.text), 639) << line.text;
  if (QFontInfo(Shown()->font()).family() == QStringLiteral("Noto Sans Mono CJK JP")) {
    const QString title = QString::fromStdString(s.WLTitle);
    // The last 14 characters of the title are the column heads, one per type. What stands before
    // them must be as wide as a row's name for the heads to meet their columns.
    EXPECT_EQ(m.horizontalAdvance(title.left(title.size() - 14)), advance(s.KomaName[1]));
  }

  std::string wide = s.KomaName[1];
  for (int i = 0; i < 80; ++i) wide += "＝";
  s.WLTitle = wide;
  ASSERT_GT(advance(wide), 639);
  // The value must differ from the 16 drawn last, since a repeated value draws nothing and the
  // wider title would go unnoticed.
  wl.WriteWL(s, 3);
  EXPECT_GE(Shown()->width(), advance(wide));
  EXPECT_EQ(Shown()->height(), 272);
  // The image is measured in device pixels: at a ratio of 2, a window 700 by 272 needs an image
  // 1400 by 544.
  EXPECT_EQ(Shown()->Image().size(), Shown()->size() * Shown()->devicePixelRatioF());
}

GameState ShippedTable(const char* file) {
  GameState s = testing::ShippedDataFile(file);
  s.ResultTableOn = true;
  return s;
}

// In Japanese the window is the game's own: each line printed whole from the
// left edge, the font keeping the columns.
TEST_F(ResultTableWindowTest, InJapaneseEachLineIsPrintedWhole) {
  // The layout by whole lines belongs to untranslated texts, so a translation still installed must
  // stop the test here.
  ASSERT_FALSE(CoreTextsTranslated());
  s = ShippedTable("easydata.dat");
  wl.WriteWL(s, 5);
  ASSERT_EQ(Shown()->Layout(), TableLayout::Lines);
  const std::vector<PlacedText>& placed = Shown()->Placed();
  const ResultTable table = BuildResultTable(s, 5);
  ASSERT_EQ(placed.size(), table.size());
  for (int i = 0; i < kResultTableLines; ++i) {
    EXPECT_EQ(placed[i].text.toStdString(), table[i].text);
    EXPECT_EQ(placed[i].line, i);
    EXPECT_EQ(placed[i].x, 0);
    EXPECT_EQ(placed[i].red, i == 5);
  }
}

// In English, with the shipped English data file, the table stands in
// columns whatever the font: no name runs into the first symbol, and each
// letter of the header stands over the middle of its column. The window's
// own font, a proportional one and a fixed-pitch one without kana.
class EnglishResultTable : public ResultTableWindowTest,
                           public ::testing::WithParamInterface<const char*> {
 protected:
  // The translations are installed before the test body creates the window, and the member holds
  // them until the test is over.
  void SetUp() override {
    translations = InstallTranslations(LanguageChoice::English, QLocale(), GameDataFolders());
    ASSERT_TRUE(CoreTextsTranslated());
  }
  Translations translations;
};

TEST_P(EnglishResultTable, NamesClearOfTheSymbolsAndLettersOverTheirColumns) {
  s = ShippedTable("easydata-en.dat");
  wl.SetVisible(s, true);
  ResultTableWindow* w = Shown();
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(w->Layout(), TableLayout::Columns);
  if (*GetParam() != '\0') {
    QFont font(QString::fromLatin1(GetParam()));
    font.setPixelSize(12);
    w->setFont(font);
    // Placed() describes the last print, so the table is printed again for its positions to match
    // the new font measured below.
    w->PrintTable(BuildResultTable(s, 16));
  }
  const QFontMetrics m(w->font());
  // Per line: the name, then the column texts left to right.
  std::vector<std::vector<PlacedText>> lines(kResultTableLines);
  // Relies on each line's texts arriving from left to right: index 0 is then the name and index j
  // is column j.
  for (const PlacedText& t : w->Placed()) lines[static_cast<std::size_t>(t.line)].push_back(t);
  // Starts at the right edge and shrinks to the leftmost first symbol of the type lines, the limit
  // that each name must stay clear of.
  int firstSymbol = w->width();
  for (std::size_t i = 1; i < lines.size(); ++i) {
    ASSERT_EQ(lines[i].size(), 15u) << i;
    firstSymbol = std::min(firstSymbol, lines[i][1].x);
  }
  const auto centre = [&](const PlacedText& t) { return t.x + m.horizontalAdvance(t.text) / 2.0; };
  ASSERT_EQ(lines[0].size(), 15u);
  EXPECT_EQ(lines[0][0].text, QStringLiteral("Att/Def      "));
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const PlacedText& name = lines[i][0];
    EXPECT_EQ(name.x, 0);
    // The name is trimmed because its padding spaces may reach under the symbols without any
    // visible overlap.
    EXPECT_LT(name.x + m.horizontalAdvance(name.text.trimmed()), firstSymbol)
        << name.text.toStdString();
    for (std::size_t j = 1; j < lines[i].size(); ++j) {
      // x is a whole pixel while a centre can fall on a half: a text 7 wide at x 100 has its
      // centre at 103.5. Hence the tolerance of one pixel.
      EXPECT_NEAR(centre(lines[i][j]), centre(lines[0][j]), 1.0)
          << "line " << i << " column " << j << ": " << lines[i][j].text.toStdString() << " under "
          << lines[0][j].text.toStdString();
      EXPECT_LE(lines[i][j].x + m.horizontalAdvance(lines[i][j].text), w->width());
    }
  }
}

// The empty string keeps the window's own font. Where a named font is not installed Qt substitutes
// another, and the checks still apply because they measure the font in use.
INSTANTIATE_TEST_SUITE_P(Fonts, EnglishResultTable,
                         ::testing::Values("", "DejaVu Sans", "DejaVu Sans Mono"));

}  // namespace
}  // namespace velmora
