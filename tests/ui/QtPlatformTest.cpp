/*
 * Checks the Qt side of the game's platform calls: message boxes, saved settings, picture loading,
 * random numbers and the list of data folders. Boxes are driven through WithModal, which runs one
 * callable that opens the box, passes the box to a second that answers it, and returns whether one
 * came up. The settings tests share one ini file in the test settings folder, so they delete what
 * they saved or empty the folder; a value left behind would replace a default expected later. The
 * picture tests write their own files to a temporary folder and read the result from the surfaces
 * given to QtPlatform.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMessageBox>
#include <QSettings>
#include <QTemporaryDir>
#include <set>

#include "tests/support/FifoGuard.h"
#include "tests/ui/QtTestEnvironment.h"
#include "ui/QtPlatform.h"

namespace velmora {
namespace {

using testing::WithModal;

TEST(QtPlatformBoxes, TitleIsTheApplicationTitleUnlessOneIsGiven) {
  EXPECT_EQ(MessageBoxTitle("").toStdString(), "Velmora");
  EXPECT_EQ(MessageBoxTitle("9").toStdString(), "9");
  EXPECT_EQ(MessageBoxTitle("勝敗").toStdString(), "勝敗");
}

// The boxes are built but not shown, so no modal loop runs and their properties can be read
// directly.
TEST(QtPlatformBoxes, OkBoxAndQuestionBoxHaveTheirButtonsAndIcon) {
  auto ok = MakeMessageBox("配置できません", Buttons::OK, "", nullptr);
  EXPECT_EQ(ok->standardButtons(), QMessageBox::Ok);
  EXPECT_EQ(ok->icon(), QMessageBox::NoIcon);
  EXPECT_EQ(ok->text().toStdString(), "配置できません");

  auto yn = MakeMessageBox("本当に投了しますか？", Buttons::YesNo, "", nullptr);
  EXPECT_EQ(yn->standardButtons(), QMessageBox::Yes | QMessageBox::No);
  EXPECT_EQ(yn->icon(), QMessageBox::Question);
  EXPECT_EQ(yn->windowTitle().toStdString(), "Velmora");

  // CR LF has to become a bare LF: the four characters passed in leave three in the box.
  auto lines = MakeMessageBox("一\r\n二", Buttons::OK, "", nullptr);
  EXPECT_EQ(lines->text().toStdString(), "一\n二");
}

TEST(QtPlatformBoxes, ShownBoxWaitsAndAnswersWhatWasClicked) {
  QtPlatform p;
  struct Case {
    QMessageBox::StandardButton click;
    Answer expected;
  };
  for (const Case c : {Case{QMessageBox::Yes, Answer::Yes}, Case{QMessageBox::No, Answer::No}}) {
    std::string title;
    // Starts as OK, which neither click gives, so an answer that was not assigned cannot pass.
    Answer answer = Answer::OK;
    const bool shown = WithModal([&] { answer = p.MsgBox("本当に投了しますか？", Buttons::YesNo); },
                                 [&](QWidget* modal) {
                                   auto* box = qobject_cast<QMessageBox*>(modal);
                                   // A fatal assertion here leaves only the lambda, not the test;
                                   // title then stays empty and the comparison below fails as
                                   // well.
                                   ASSERT_NE(box, nullptr);
                                   title = box->windowTitle().toStdString();
                                   box->button(c.click)->click();
                                 });
    ASSERT_TRUE(shown);
    EXPECT_EQ(title, "Velmora");
    EXPECT_EQ(answer, c.expected);
  }
  Answer answer = Answer::No;
  // accept() ends the box without a click on its button, and that too has to come back as OK.
  ASSERT_TRUE(WithModal([&] { answer = p.MsgBox("移動できません"); },
                        [](QWidget* modal) { qobject_cast<QMessageBox*>(modal)->accept(); }));
  EXPECT_EQ(answer, Answer::OK);
}

// A box nobody answers fails its test and is closed, so that the test ends
// there instead of waiting for its time limit.
TEST(QtPlatformBoxes, ABoxLeftOpenFailsTheTestAndCloses) {
  QtPlatform p;
  Answer answer = Answer::Yes;
  // The macro catches the failure raised while MsgBox waits, since nothing here answers the box,
  // and passes only if there is exactly one, containing this text: the box's class, title and
  // message.
  EXPECT_NONFATAL_FAILURE(
      answer = p.MsgBox("本当に投了しますか？", Buttons::YesNo),
      "a modal box was left open: QMessageBox \"Velmora\": 本当に投了しますか？");
  // The forced close counts as No; the starting value Yes shows that MsgBox did return.
  EXPECT_EQ(answer, Answer::No);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST(QtPlatformSettings, RoundTripInTheTestFolderUnderTenholtVelmora) {
  QtPlatform p;
  EXPECT_EQ(p.GetSetting("Tenholt", "Velmora", "BanBitmap", "dbgkoma.bmp"), "dbgkoma.bmp");
  p.SaveSetting("Tenholt", "Velmora", "BanBitmap", "/home/プレイヤー/こま.bmp");
  p.SaveSetting("Tenholt", "Velmora", "KomaData", "");
  EXPECT_EQ(p.GetSetting("Tenholt", "Velmora", "BanBitmap", "dbgkoma.bmp"),
            "/home/プレイヤー/こま.bmp");
  // A saved empty value is a value, not a missing key.
  EXPECT_EQ(p.GetSetting("Tenholt", "Velmora", "KomaData", "easydata.dat"), "");
  // Other sections and applications are apart.
  EXPECT_EQ(p.GetSetting("Tenholt", "Other", "BanBitmap", "x"), "x");
  EXPECT_EQ(p.GetSetting("Other", "Velmora", "BanBitmap", "x"), "x");

  // The store is the per-user ini file of application "Tenholt", section "Velmora".
  const QString file = testing::SettingsFolder() + "/Tenholt/Tenholt.ini";
  ASSERT_TRUE(QFile::exists(file)) << file.toStdString();
  // A second QSettings, opened on the path itself, checks the layout apart from GetSetting: the
  // section becomes the group and the key a name inside it.
  QSettings raw(file, QSettings::IniFormat);
  EXPECT_EQ(raw.value("Velmora/BanBitmap").toString().toStdString(), "/home/プレイヤー/こま.bmp");

  p.DeleteSetting("Tenholt", "Velmora", "BanBitmap");
  p.DeleteSetting("Tenholt", "Velmora", "KomaData");
  // Deleting a key that was never stored has to pass without complaint.
  p.DeleteSetting("Tenholt", "Velmora", "NeverSaved");
  EXPECT_EQ(p.GetSetting("Tenholt", "Velmora", "BanBitmap", "dbgkoma.bmp"), "dbgkoma.bmp");
  EXPECT_EQ(p.GetSetting("Tenholt", "Velmora", "KomaData", "easydata.dat"), "easydata.dat");
}

// A settings file that is no regular file would block the game before its
// window shows (a FIFO) or keep every setting from being saved (a folder).
struct BrokenStore {
  const char* name;
  const char* path;  // below the settings folder
  // True puts a FIFO at path, false a folder with another folder inside.
  bool fifo;
};

// GoogleTest finds this by argument lookup and prints the case's name instead of its raw bytes.
void PrintTo(const BrokenStore& c, std::ostream* os) { *os << c.name; }

class QtPlatformBrokenSettings : public ::testing::TestWithParam<BrokenStore> {
 protected:
  // Removes a regular store left by earlier tests, so that the broken entry can be made under the
  // same name.
  void SetUp() override {
    ASSERT_TRUE(QDir().mkpath(folder_));
    QFile::remove(folder_ + "/Tenholt.ini");
  }
  // QDir::System is needed to list FIFOs, which AllEntries leaves out. The files moved aside go
  // too, or the next case would count them in Aside().
  void TearDown() override {
    for (const QString& name :
         QDir(folder_).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
      const QString path = folder_ + '/' + name;
      if (QFileInfo(path).isDir()) QDir(path).removeRecursively();
      else QFile::remove(path);
    }
  }
  // What the folder holds besides the store and its lock: the moved files.
  QStringList Aside() const {
    return QDir(folder_).entryList({"*.broken-*"}, QDir::AllEntries | QDir::System);
  }
  const QString folder_ = testing::SettingsFolder() + "/Tenholt";
};

TEST_P(QtPlatformBrokenSettings, IsSetAsideWithAWarningAndTheDefaultsServe) {
  const QString target = folder_ + '/' + GetParam().path;
  // Lives to the end of the test so that Released() can be asked last; stays null for the folder
  // case.
  std::unique_ptr<testing::FifoGuard> fifo;
  if (GetParam().fifo) {
    fifo = std::make_unique<testing::FifoGuard>(target.toStdString());
    ASSERT_TRUE(fifo->Made());
  } else {
    ASSERT_TRUE(QDir().mkpath(target + "/inside"));
  }
  QtPlatform p;
  std::string value;
  QString shown;
  // The box is expected from the first read, not from the constructor, which runs outside
  // WithModal.
  EXPECT_TRUE(
      WithModal([&] { value = p.GetSetting("Tenholt", "Velmora", "BanBitmap", "dbgkoma.bmp"); },
                [&](QWidget* modal) {
                  auto* box = qobject_cast<QMessageBox*>(modal);
                  ASSERT_NE(box, nullptr);
                  shown = box->text();
                  box->accept();
                }));
  EXPECT_EQ(value, "dbgkoma.bmp");
  QString expected = QString::fromStdString(kMsgSettingsMovedAside);
  // Boxes show bare line feeds, so the expected text is converted the same way before comparing.
  expected.replace("\r\n", "\n");
  EXPECT_TRUE(shown.startsWith(expected)) << shown.toStdString();
  EXPECT_TRUE(shown.contains(target)) << shown.toStdString();

  // The broken file lies beside, as it was; the store works again.
  const QStringList aside = Aside();
  ASSERT_EQ(aside.size(), 1) << aside.join(' ').toStdString();
  // The suffix follows the full name of the broken entry, so a broken lock gives
  // "Tenholt.ini.lock.broken-" and not the store's name.
  EXPECT_TRUE(aside[0].startsWith(QString(GetParam().path) + ".broken-"));
  struct stat st {};
  // stat reads the type without opening the entry; opening a FIFO to read would wait for a writer.
  ASSERT_EQ(::stat(QFile::encodeName(folder_ + '/' + aside[0]).constData(), &st), 0);
  EXPECT_EQ(S_ISFIFO(st.st_mode), GetParam().fifo);
  p.SaveSetting("Tenholt", "Velmora", "BanBitmap", "mine.bmp");
  EXPECT_FALSE(WithModal([&] { value = p.GetSetting("Tenholt", "Velmora", "BanBitmap", ""); },
                         [](QWidget* modal) { modal->close(); }));
  EXPECT_EQ(value, "mine.bmp");
  EXPECT_TRUE(QFileInfo(folder_ + "/Tenholt.ini").isFile());
  if (fifo) { EXPECT_FALSE(fifo->Released()) << "the settings store waited on the FIFO"; }
  p.DeleteSetting("Tenholt", "Velmora", "BanBitmap");
}

// The names given by the lambda become part of the test names, so they may hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Kinds, QtPlatformBrokenSettings,
                         ::testing::Values(BrokenStore{"FifoAsTheStore", "Tenholt.ini", true},
                                           BrokenStore{"FolderAsTheStore", "Tenholt.ini", false},
                                           BrokenStore{"FifoAsItsLock", "Tenholt.ini.lock", true}),
                         [](const auto& c) { return std::string(c.param.name); });

class QtPlatformPictures : public ::testing::Test {
 protected:
  // Uses EXPECT because a fatal assertion cannot stand in a function that returns a value.
  std::string MakePicture(const char* name, int w, int h, const char* format) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(QColor(10, 20, 30));
    const QString path = dir_.filePath(QString::fromUtf8(name));
    EXPECT_TRUE(image.save(path, format));
    return path.toStdString();
  }
  QTemporaryDir dir_;
  BoardSurfaces surfaces_;
};

TEST_F(QtPlatformPictures, EachPictureGoesIntoItsHolderAndTheBackBufferStays) {
  QtPlatform::Parts parts;
  // The platform writes into the fixture's surfaces through this pointer; p is local to the test
  // and so goes before them.
  parts.surfaces = &surfaces_;
  QtPlatform p(parts);
  std::string why;
  ASSERT_TRUE(p.LoadPicture(Picture::Koma, MakePicture("こま.bmp", 600, 160, "BMP"), why)) << why;
  ASSERT_TRUE(p.LoadPicture(Picture::Field, MakePicture("field.jpg", 300, 200, "JPG"), why)) << why;
  ASSERT_TRUE(p.LoadPicture(Picture::Think, MakePicture("sikou.bmp", 440, 27, "BMP"), why)) << why;
  EXPECT_EQ(surfaces_.KomaBmp.Width(), 600);
  EXPECT_EQ(surfaces_.KomaBmp.Height(), 160);
  // The fill (10, 20, 30) is 0A, 14, 1E in hex, behind an opaque alpha of FF. BMP keeps it
  // exactly; for the JPG only a size is checked.
  EXPECT_EQ(surfaces_.KomaBmp.Pixel(5, 5), 0xFF0A141Eu);
  EXPECT_EQ(surfaces_.BanBmp.Width(), 300);
  EXPECT_EQ(surfaces_.tnkBMP.Height(), 27);
  // The back buffer keeps its 440 by 440 although the field picture just loaded is 300 by 200.
  EXPECT_EQ(surfaces_.BanBk.Width(), 440);
  EXPECT_EQ(surfaces_.BanBk.Height(), 440);
}

TEST_F(QtPlatformPictures, RefusedPicturesSayWhyAndLeaveTheHolderAlone) {
  QtPlatform::Parts parts;
  parts.surfaces = &surfaces_;
  QtPlatform p(parts);
  std::string why;
  // The width of 640 marks this picture, so the loop can tell that a refused one did not replace
  // it.
  ASSERT_TRUE(p.LoadPicture(Picture::Koma, MakePicture("ok.bmp", 640, 160, "BMP"), why));

  QFile text(dir_.filePath("text.bmp"));
  ASSERT_TRUE(text.open(QIODevice::WriteOnly));
  text.write("no picture here");
  text.close();
  // The first two miss the least size of 600 by 160 by one pixel, in width and then in height.
  const std::vector<std::string> bad = {
      MakePicture("narrow.bmp", 599, 160, "BMP"), MakePicture("low.bmp", 600, 159, "BMP"),
      dir_.filePath("missing.bmp").toStdString(), text.fileName().toStdString(), ""};
  for (const std::string& path : bad) {
    // Cleared each time so that every refusal has to give its own reason.
    why.clear();
    EXPECT_FALSE(p.LoadPicture(Picture::Koma, path, why)) << path;
    EXPECT_FALSE(why.empty()) << path;
    EXPECT_EQ(surfaces_.KomaBmp.Width(), 640) << path;
  }
  // Only the sprite sheet has a least size.
  EXPECT_TRUE(p.LoadPicture(Picture::Field, MakePicture("small.jpg", 20, 20, "JPG"), why));
}

TEST(QtPlatformRandom, ValuesLieInZeroToOneAndDifferAfterReseeding) {
  QtPlatform p;
  p.Randomize();
  std::set<float> seen;
  for (int i = 0; i < 10000; ++i) {
    const float r = p.Rnd();
    ASSERT_GE(r, 0.0f);
    // 1.0 itself must not occur: Int(1.0 * 11) + 1 would be column 12, off the board.
    ASSERT_LT(r, 1.0f);
    seen.insert(r);
  }
  // A few repeats among 10000 draws are normal, so the bound leaves room for them; a stuck or very
  // coarse generator fails.
  EXPECT_GT(seen.size(), 9000u);
  // Int(r * 11) + 1 covers every column.
  std::set<int> columns;
  // For example 0.95 * 11 is 10.45, cut to 10, which gives column 11. With about 180 draws for
  // each column, a missing one is no accident.
  for (int i = 0; i < 2000; ++i) columns.insert(static_cast<int>(p.Rnd() * 11) + 1);
  EXPECT_EQ(columns, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
}

// The first folder is compared after cleanPath, so the list has to hold the path with ".." folded
// away: a program in /opt/x/bin expects /opt/x/share/velmora.
TEST(QtPlatformData, DataFoldersAreAbsoluteAndDistinct) {
  const std::vector<std::string> folders = GameDataFolders();
  ASSERT_FALSE(folders.empty());
  std::set<std::string> distinct(folders.begin(), folders.end());
  EXPECT_EQ(distinct.size(), folders.size());
  for (const std::string& f : folders) EXPECT_TRUE(QDir::isAbsolutePath(QString::fromStdString(f)));
  // The installed files beside the program first, then the build's copy.
  EXPECT_EQ(
      folders.front(),
      QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/velmora").toStdString());
  // Fatal, because the next line reads folders[1].
  ASSERT_GE(folders.size(), 2u);
  EXPECT_NE(folders[1].find("data"), std::string::npos);
}

}  // namespace
}  // namespace velmora
