// 表示 → 表示の大きさ: the window shown larger. Its widgets keep the game's
// logical places times the scale, a click at a cell's scaled place reaches
// the game as that cell, the board is drawn from pictures at the scale,
// and the choice is kept for the next start.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QToolTip>
#include <QWindow>

#include "game/MenuTable.h"
#include "game/Rules.h"
#include "game/Settings.h"
#include "tests/ui/QtTestEnvironment.h"
#include "ui/CoordinateFrame.h"
#include "ui/MainWindow.h"
#include "ui/MoveAnimation.h"
#include "ui/ScaledTips.h"
#include "ui/StatusBar.h"
#include "ui/SurfaceView.h"
#include "ui/ViewScale.h"

namespace velmora {
namespace {

QString StoredScale() {
  const QString app = QString::fromUtf8(kSettingsApp);
  QSettings store(testing::SettingsFolder() + '/' + app + '/' + app + QStringLiteral(".ini"),
                  QSettings::IniFormat);
  return store.value(QStringLiteral("View/WindowScale")).toString();
}

// The tests of one run share the settings store: each window test leaves
// the size at 100 % as it found it.
class ViewScaleWindow : public ::testing::Test {
 protected:
  void TearDown() override {
    MainWindow w;
    if (w.Start()) w.ScaleAction(0)->trigger();
  }
  // The item of `percent` in 表示 → 表示の大きさ.
  static QAction* ItemOf(const MainWindow& w, int percent) {
    const auto items = ScaleItems();
    for (std::size_t i = 0; i < items.size(); ++i)
      if (items[i].percent == percent) return w.ScaleAction(i);
    return nullptr;
  }
};

// A press at a point of a view, in its own pixels.
void PressAt(QWidget* view, Qt::MouseButton button, QPointF at) {
  QMouseEvent press(QEvent::MouseButtonPress, at, view->mapToGlobal(at), button, button,
                    Qt::NoModifier);
  QApplication::sendEvent(view, &press);
}

TEST_F(ViewScaleWindow, TheSizesAreAMenuOfTheirOwnAndOneHundredIsTheDefault) {
  MainWindow w;
  ASSERT_TRUE(w.Start());
  QStringList captions;
  for (std::size_t i = 0; i < ScaleItems().size(); ++i) captions << w.ScaleAction(i)->text();
  EXPECT_EQ(captions, (QStringList{"100 %", "150 %", "200 %", "300 %", "画面に合わせる"}));
  const auto* sizes = qobject_cast<const QMenu*>(w.ScaleAction(0)->parent());
  ASSERT_NE(sizes, nullptr);
  EXPECT_EQ(sizes->title(), "表示の大きさ");
  EXPECT_TRUE(w.ViewMenu()->actions().contains(sizes->menuAction())) << "in 表示";
  EXPECT_TRUE(ItemOf(w, 100)->isChecked());
  EXPECT_EQ(w.ViewScale(), 1.0);
  EXPECT_EQ(w.Client()->size(), QSize(kClientWidth, kClientHeight));
}

// At 200 % every widget is where the game puts it, twice as far and twice
// as large, the status bar as tall again; the window stays fixed. The next
// start opens at the size chosen.
TEST_F(ViewScaleWindow, AtTwoHundredEveryPlaceIsTwiceTheGamesAndTheNextStartKeepsIt) {
  MainWindow w;
  ASSERT_TRUE(w.Start());
  w.show();
  const int logAt100 = w.Log()->fontInfo().pixelSize();
  const int barAt100 = w.Status()->Turn()->fontInfo().pixelSize();
  const int menuAt100 = w.menuBar()->fontInfo().pixelSize();
  ItemOf(w, 200)->trigger();
  QApplication::processEvents();
  EXPECT_EQ(StoredScale(), QStringLiteral("200"));
  EXPECT_TRUE(ItemOf(w, 200)->isChecked());
  EXPECT_FALSE(ItemOf(w, 100)->isChecked());
  EXPECT_EQ(w.Client()->size(), QSize(2 * kClientWidth, 2 * kClientHeight));
  EXPECT_EQ(w.Board()->geometry(), QRect(0, 0, 884, 884));
  EXPECT_EQ(w.Log()->geometry(), QRect(896, 0, 382, 318));
  EXPECT_EQ(w.Stock()->geometry(), QRect(896, 320, 380, 564));
  EXPECT_EQ(w.Status()->height(), 2 * kStatusBarHeight);
  // The text is written larger, in the log, the status bar and the menu bar.
  EXPECT_GE(w.Log()->fontInfo().pixelSize(), 2 * logAt100 - 1);
  EXPECT_GE(w.Status()->Turn()->fontInfo().pixelSize(), 2 * barAt100 - 1);
  EXPECT_GE(w.menuBar()->fontInfo().pixelSize(), 2 * menuAt100 - 1);
  EXPECT_EQ(w.minimumSize(), w.maximumSize());
  EXPECT_EQ(w.minimumSize(), w.size());

  // The coordinates' margin and numbers grow with the cells they name.
  {
    const QPoint client = w.Client()->mapTo(&w, QPoint());
    testing::ViewOptionOn on(w, "ShowCoordinates");
    const CoordinateFrame& frame = *w.Coordinates();
    EXPECT_EQ(frame.Margin(), 2 * kCoordinateMargin);
    EXPECT_EQ(w.Client()->mapTo(&w, QPoint()), client + QPoint(32, 32));
    EXPECT_EQ(frame.ColumnLabel(3), QRect(32 + 2 + 2 * 2 * kCell, 0, 2 * kCell, 32));
    EXPECT_EQ(frame.RowLabel(11), QRect(0, 32 + 2 + 2 * 10 * kCell, 32, 2 * kCell));
    EXPECT_EQ(frame.fontInfo().pixelSize(), 20);
  }
  // The log column's option still narrows the window by its logical width.
  w.TriggerMenu(MenuId::Help, kMenuHelpLogColumn);
  EXPECT_EQ(w.Client()->width(), 2 * 442);
  w.TriggerMenu(MenuId::Help, kMenuHelpLogColumn);
  EXPECT_EQ(w.Client()->width(), 2 * kClientWidth);

  MainWindow next;
  ASSERT_TRUE(next.Start());
  EXPECT_TRUE(ItemOf(next, 200)->isChecked());
  EXPECT_EQ(next.ViewScale(), 2.0);
  EXPECT_EQ(next.Client()->size(), QSize(2 * kClientWidth, 2 * kClientHeight));
  // Centred, and where the screen is smaller, its top left on the screen.
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  const QRect frame = next.frameGeometry();
  EXPECT_GE(frame.left(), area.left());
  EXPECT_GE(frame.top(), area.top());
  if (frame.width() <= area.width()) { EXPECT_EQ(frame.center().x(), area.center().x()); }
  w.close();
}

// A click at a cell's scaled place selects the piece on it, and the board
// shows the selection where the click was; the arrows move the cursor as
// ever, its frame drawn twice as thick at its scaled place.
TEST_F(ViewScaleWindow, AtTwoHundredAClickOnACellsScaledPlaceSelectsItsPiece) {
  MainWindow w;
  ASSERT_TRUE(w.Start());
  w.TriggerMenu(MenuId::File, kMenuFileRandom);
  w.TriggerMenu(MenuId::Conn, kMenuConnFirst);
  ASSERT_TRUE(w.State().PlayerTurn);
  ItemOf(w, 200)->trigger();
  const Long x = 4, y = 9;
  w.State().Ban[x][y] = kDestroyer;
  const int border = 2;
  PressAt(w.Board(), Qt::LeftButton,
          QPointF(border + 2 * ((x - 1) * kCell + 5), border + 2 * ((y - 1) * kCell + 35)));
  EXPECT_TRUE(w.State().Selected);
  EXPECT_EQ(w.State().SrcX, x);
  EXPECT_EQ(w.State().SrcY, y);
  PressAt(w.Board(), Qt::RightButton, QPointF(border + 2 * 200, border + 2 * 200));
  EXPECT_FALSE(w.State().Selected);

  testing::Key(w.Board(), Qt::Key_Left);
  const Long cx = w.State().CurX, cy = w.State().CurY;
  testing::Key(w.Board(), Qt::Key_Up);
  ASSERT_EQ(w.State().CurX, cx);
  ASSERT_EQ(w.State().CurY, cy - 1);
  const QImage& shown = w.Board()->SharpImage();
  ASSERT_EQ(shown.size(), QSize(880, 880));
  const QRgb cursor = QBColor(6);
  const int left = 2 * (cx - 1) * kCell, top = 2 * (cy - 2) * kCell;
  for (const int d : {0, 1}) {
    EXPECT_EQ(shown.pixel(left + d, top + 40), cursor) << d;
    EXPECT_EQ(shown.pixel(left + 40, top + d), cursor) << d;
  }
  EXPECT_NE(shown.pixel(left + 2, top + 40), cursor) << "two pixels thick, no more";
}

// 画面に合わせる: the largest size that the screen's free area holds.
TEST_F(ViewScaleWindow, FitTheScreenIsTheLargestThatItsFreeAreaHolds) {
  MainWindow w;
  ASSERT_TRUE(w.Start());
  w.show();
  ItemOf(w, kFitScreen)->trigger();
  QApplication::processEvents();
  EXPECT_EQ(StoredScale(), QStringLiteral("0"));
  const QRect area = w.screen()->availableGeometry();
  EXPECT_TRUE(area.contains(w.frameGeometry())) << "on the screen";
  EXPECT_GE(w.ViewScale(), 1.0);
  EXPECT_EQ(w.ViewScale(),
            FitScale(w.size() / w.ViewScale(), w.frameGeometry().size() - w.size(), area));
  w.close();
}

struct FitCase {
  QSize window, frame;
  QRect available;
  double scale;
};

class FitScaleCases : public ::testing::TestWithParam<FitCase> {};

TEST_P(FitScaleCases, IsTheLargestFortiethThatFits) {
  const FitCase& c = GetParam();
  EXPECT_DOUBLE_EQ(FitScale(c.window, c.frame, c.available), c.scale);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, FitScaleCases,
    ::testing::Values(
        // The height decides: 768 / 490 = 1.567.
        FitCase{{639, 490}, {0, 0}, {0, 0, 1024, 768}, 1.55},
        // The frame counts: (1040 - 30) / 490 = 2.061; a panel's offset does not.
        FitCase{{639, 490}, {2, 30}, {0, 40, 1920, 1040}, 2.05},
        // The width decides: (1300 - 8) / 639 = 2.022.
        FitCase{{639, 490}, {8, 0}, {0, 0, 1300, 2000}, 2.0},
        // Never smaller than the window the game is made for.
        FitCase{{639, 490}, {0, 0}, {0, 0, 640, 480}, 1.0}));

// Pictures with a pattern of their own at each size, so that the board
// shows which one it was drawn from: the 2x one is no enlargement of the 1x.
QImage Pattern(int width, int height, int seed) {
  QImage image(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      image.setPixel(x, y,
                     qRgb((x * 7 + seed) & 255, (y * 5 + seed) & 255, ((x ^ y) + seed) & 255));
  return image;
}

// A sprite sheet and its own picture at twice the size beside it in a
// temporary folder, where the game looks for the larger one.
struct SheetAtTwice {
  QTemporaryDir dir;
  QString sheet = dir.filePath("sheet.bmp");
  QImage twice;  // what the 2x file holds
  explicit SheetAtTwice(int seed) : twice(Pattern(1200, 320, seed)), seed_(seed) {}
  // False when the folder or a file could not be made.
  bool Made() {
    return dir.isValid() && Pattern(600, 160, seed_ + 37).save(sheet) &&
           twice.save(dir.filePath("sheet@2x.bmp"));
  }

 private:
  int seed_;
};

// The board at twice the pixels: 200 % on a plain screen, or 100 % where
// the screen has two pixels to each (the same test under QT_SCALE_FACTOR=2).
// A cell's pixels as the window shows them are the 2x pictures' composed as
// the board composes them, mask OR-ed over the sea then the tile AND-ed,
// pixel for pixel: no blur, and no 1x picture enlarged.
TEST_F(ViewScaleWindow, AtTwiceThePixelsACellShowsThePicturesDrawnAtTwice) {
  SheetAtTwice pair(3);
  ASSERT_TRUE(pair.Made());
  const QString& sheet = pair.sheet;
  const QImage& sheet2 = pair.twice;
  const QString field = pair.dir.filePath("field.png");
  const QImage field2 = Pattern(880, 880, 90);
  ASSERT_TRUE(Pattern(440, 440, 7).save(field));
  ASSERT_TRUE(field2.save(pair.dir.filePath("field@2x.png")));

  MainWindow w;
  ASSERT_TRUE(w.Start());
  w.show();
  const double dpr = w.Board()->devicePixelRatioF();
  ASSERT_TRUE(dpr == 1.0 || dpr == 2.0) << dpr;
  if (qEnvironmentVariable("QT_SCALE_FACTOR") == QStringLiteral("2")) { ASSERT_EQ(dpr, 2.0); }
  ItemOf(w, dpr == 2.0 ? 100 : 200)->trigger();
  EXPECT_EQ(w.Board()->PictureScale(), 2);
  std::string why;
  ASSERT_TRUE(w.Platform().LoadPicture(Picture::Koma, sheet.toStdString(), why)) << why;
  ASSERT_TRUE(w.Platform().LoadPicture(Picture::Field, field.toStdString(), why)) << why;
  const Long x = 3, y = 8, code = 9;  // a player's piece of type 9
  w.State().Ban[x][y] = code;
  w.Platform().WriteBan(w.State());

  const QImage shown = w.Board()->grab().toImage();
  ASSERT_EQ(shown.size(), QSize(884, 884));
  const int left = 2 + 2 * (x - 1) * kCell, top = 2 + 2 * (y - 1) * kCell;
  const int sx = 2 * KomaType(code) * kCell, sy = 2 * SideOf(code) * kCell, mask = 2 * 80;
  for (int j = 0; j < 2 * kCell; ++j)
    for (int i = 0; i < 2 * kCell; ++i) {
      const QRgb sea = field2.pixel(left - 2 + i, top - 2 + j);
      const QRgb expected =
          (sea | sheet2.pixel(sx + i, sy + mask + j)) & sheet2.pixel(sx + i, sy + j);
      ASSERT_EQ(shown.pixel(left + i, top + j), expected) << i << "," << j;
    }
  w.close();
}

// A move slides at 200 % from the sheet drawn at twice the size too: as it
// sets off, the piece on its cell is that sheet's tile over the board as
// shown, pixel for pixel.
TEST_F(ViewScaleWindow, AtTwoHundredTheSlidingPieceIsDrawnFromTheSheetAtTwice) {
  SheetAtTwice pair(11);
  ASSERT_TRUE(pair.Made());
  const QString& sheet = pair.sheet;
  const QImage& sheet2 = pair.twice;

  testing::ShowMoves(true);
  MainWindow w;
  testing::SetUpShortGame(w, pair.dir.filePath("records"));
  w.MainTimer().stop();
  w.State().KomaMove[kDestroyer] = 2;
  w.show();
  ASSERT_TRUE(testing::PumpUntil([&] { return w.windowHandle()->isExposed(); }, 2000));
  ItemOf(w, 200)->trigger();
  std::string why;
  ASSERT_TRUE(w.Platform().LoadPicture(Picture::Koma, sheet.toStdString(), why)) << why;
  w.Platform().WriteBan(w.State());

  auto pressCell = [&](int x, int y) {  // cells from 1, at their scaled centre
    PressAt(w.Board(), Qt::LeftButton, QPointF(2 + 2 * (x * kCell - 20), 2 + 2 * (y * kCell - 20)));
  };
  pressCell(2, 9);
  pressCell(2, 7);
  ASSERT_EQ(w.State().Ban[2][7], kDestroyer);
  ASSERT_TRUE(w.Motion().Running());
  w.Motion().Clock().pause();
  w.Motion().Clock().setCurrentTime(0);

  const QImage shown = w.Board()->grab().toImage();
  const QImage& drawn = w.Board()->SharpImage();
  const int left = 2 * kCell, top = 2 * 8 * kCell;  // cell (2, 9) in the drawn board
  const int sx = 2 * KomaType(kDestroyer) * kCell, sy = 2 * SideOf(kDestroyer) * kCell;
  for (int j = 0; j < 2 * kCell; ++j)
    for (int i = 0; i < 2 * kCell; ++i) {
      const QRgb expected = (drawn.pixel(left + i, top + j) | sheet2.pixel(sx + i, sy + 160 + j)) &
                            sheet2.pixel(sx + i, sy + j);
      ASSERT_EQ(shown.pixel(2 + left + i, 2 + top + j), expected) << i << "," << j;
    }
  w.Motion().Finish();
  w.close();
}

// The tip shown now, null when none is.
QWidget* ShownTip() {
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top->objectName() == QStringLiteral("qtooltip_label") && top->isVisible()) return top;
  return nullptr;
}

int TipPixels() {
  const QWidget* tip = ShownTip();
  return tip ? tip->fontInfo().pixelSize() : 0;
}

void AskTip(QWidget* widget, QPoint at) {
  QHelpEvent help(QEvent::ToolTip, at, widget->mapToGlobal(at));
  QApplication::sendEvent(widget, &help);
}

// At 200 % the main window's tips are written twice as large, the board's
// and the status bar's; a tip of another window keeps the size it always
// had, even while the board's is still shown.
TEST_F(ViewScaleWindow, AtTwoHundredTheMainWindowsTipsGrowAndOtherWindowsTipsDoNot) {
  MainWindow w;
  ASSERT_TRUE(w.Start());
  w.TriggerMenu(MenuId::File, kMenuFileRandom);
  w.show();
  const Long x = 4, y = 9;
  w.State().Ban[x][y] = kDestroyer;
  const int base = QFontInfo(QToolTip::font()).pixelSize();
  ASSERT_GT(base, 0);
  ItemOf(w, 200)->trigger();
  EXPECT_EQ(QFontInfo(QToolTip::font()).pixelSize(), base) << "the program's tip font as it was";

  AskTip(w.Board(), QPoint(2 + 2 * ((x - 1) * kCell + 20), 2 + 2 * ((y - 1) * kCell + 20)));
  ASSERT_NE(ShownTip(), nullptr);
  EXPECT_GE(TipPixels(), 2 * base - 1) << "the board's tip";

  QLabel other(QStringLiteral("other"));
  other.setToolTip(QStringLiteral("a tip of another window"));
  other.show();
  AskTip(&other, QPoint(2, 2));
  ASSERT_NE(ShownTip(), nullptr);
  EXPECT_EQ(QToolTip::text(), other.toolTip());
  EXPECT_EQ(TipPixels(), base) << "another window's tip";

  QWidget* tipped = nullptr;
  for (QWidget* child : w.Status()->findChildren<QWidget*>())
    if (!child->toolTip().isEmpty()) tipped = child;
  ASSERT_NE(tipped, nullptr) << "the status bar's pieces";
  AskTip(tipped, QPoint(1, 1));
  EXPECT_EQ(QToolTip::text(), tipped->toolTip());
  EXPECT_GE(TipPixels(), 2 * base - 1) << "the status bar's tip";
  QToolTip::hideText();
  w.close();
}

// The log box's scroll bar is as much wider as the window.
TEST_F(ViewScaleWindow, AtTwoHundredTheLogsScrollBarIsTwiceAsWide) {
  MainWindow w;
  ASSERT_TRUE(w.Start());
  w.show();
  QApplication::processEvents();
  const QScrollBar* bar = w.Log()->verticalScrollBar();
  const int at100 = bar->width();
  ASSERT_GT(at100, 0);
  ItemOf(w, 200)->trigger();
  QApplication::processEvents();
  EXPECT_EQ(bar->width(), 2 * at100);
  EXPECT_EQ(w.Log()->viewport()->geometry().right() + 1, bar->parentWidget()->x())
      << "the text beside it, not under it";
  ItemOf(w, 100)->trigger();
  QApplication::processEvents();
  EXPECT_EQ(bar->width(), at100);
  w.close();
}

// What tells the window its screen changed under it.
enum class ScreenChange { AnotherScreen, AnotherRatio };

class ScreenChangeWindow : public ViewScaleWindow,
                           public ::testing::WithParamInterface<ScreenChange> {
 protected:
  void TearDown() override {
    SetDeviceRatioReader({});
    ViewScaleWindow::TearDown();
  }
};

// The window moves to a screen of two pixels to each, or its screen takes
// that ratio: the board is composed again from the pictures drawn at twice
// the size, and shown from that, without a change of size to prompt it.
TEST_P(ScreenChangeWindow, TheBoardIsComposedAgainAtTheNewRatio) {
  SheetAtTwice pair(21);
  ASSERT_TRUE(pair.Made());
  const QString& sheet = pair.sheet;

  MainWindow w;
  ASSERT_TRUE(w.Start());
  w.show();
  ASSERT_TRUE(testing::PumpUntil([&] { return w.windowHandle()->isExposed(); }, 2000));
  SetDeviceRatioReader([](const QWidget&) { return 1.0; });
  std::string why;
  ASSERT_TRUE(w.Platform().LoadPicture(Picture::Koma, sheet.toStdString(), why)) << why;
  const Long x = 3, y = 8, code = 9;
  w.State().Ban[x][y] = code;
  w.Platform().WriteBan(w.State());
  ASSERT_EQ(w.Sharp().Scale(), 1);

  SetDeviceRatioReader([](const QWidget&) { return 2.0; });
  if (GetParam() == ScreenChange::AnotherScreen)
    emit w.windowHandle()->screenChanged(w.windowHandle()->screen());
  else emit w.windowHandle()->screen()->logicalDotsPerInchChanged(192.0);
  QApplication::processEvents();

  EXPECT_EQ(w.Sharp().Scale(), 2);
  const QImage& drawn = w.Board()->SharpImage();
  ASSERT_EQ(drawn.size(), QSize(880, 880));
  EXPECT_EQ(drawn.devicePixelRatio(), 2.0);
  EXPECT_EQ(w.Board()->PictureScale(), 2);
  // The board as a window at 200 % composes it from the same pictures.
  MainWindow at200;
  ASSERT_TRUE(at200.Start());
  SetDeviceRatioReader([](const QWidget&) { return 1.0; });
  ItemOf(at200, 200)->trigger();
  ASSERT_TRUE(at200.Platform().LoadPicture(Picture::Koma, sheet.toStdString(), why)) << why;
  at200.State().Ban[x][y] = code;
  at200.Platform().WriteBan(at200.State());
  ASSERT_EQ(at200.Board()->SharpImage().size(), drawn.size());
  EXPECT_TRUE(drawn == at200.Board()->SharpImage());
  w.close();
}

INSTANTIATE_TEST_SUITE_P(Ways, ScreenChangeWindow,
                         ::testing::Values(ScreenChange::AnotherScreen,
                                           ScreenChange::AnotherRatio));

}  // namespace
}  // namespace velmora
