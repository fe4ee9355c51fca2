/*
 * Checks the settings dialog for the game's four file paths, using a fake platform and a temporary
 * folder instead of real settings and file dialogs. The fixture puts default names into a game
 * state; one fake object then serves the dialog as both platform and settings store. Tests queue
 * the answer of the open dialog in openPaths, drive the dialog through its click methods and
 * menus, and read back text boxes, message boxes, settings and the remembered dialog file.
 * Settings are written when the dialog closes, so checks on them come after close(), while the
 * game state must keep its old paths.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include "game/DataPaths.h"
#include "tests/support/FakePlatform.h"
#include "ui/ConfigDialog.h"

namespace velmora {
namespace {

// Returns the one QApplication of the process, making it on the first call if there is none yet.
// The argument count and array are static because QApplication keeps referring to them for as long
// as it lives.
QApplication& App() {
  static int argc = 1;
  static char name[] = "velmora-ui-tests";
  static char* argv[] = {name, nullptr};
  if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance())) return *app;
  // Lives to the end of the program: destroying it among the statics at
  // exit would outlive parts of Qt it needs.
  return *new QApplication(argc, argv);
}

// The fake files a setting under application, section and key joined by slashes; this builds that
// name so a test can look up a key alone.
std::string Key(const std::string& key) { return "Tenholt/Velmora/" + key; }

// The fake with the game's data folders of an installed copy, and the store
// the dialog saves to.
class FolderPlatform : public testing::FakePlatform, public ConfigStore {
 public:
  std::vector<std::string> folders;
  std::vector<std::string> DataFolders() const override { return folders; }
  // Forwards saves to the fake, so those made through the store interface land in the same
  // settings map the tests read. The qualified name is needed: a plain call would come back here
  // and recurse without end.
  void SaveSetting(const std::string& app, const std::string& section, const std::string& key,
                   const std::string& value) override {
    FakePlatform::SaveSetting(app, section, key, value);
  }
  std::string GetDialogFile() const override { return FakePlatform::GetDialogFile(); }
};

// The game finds bare names in the current folder first.
class WorkingFolder {
 public:
  explicit WorkingFolder(const QString& path) { ok_ = QDir::setCurrent(path); }
  // Runs before the fixture's temporary folder is removed, since the object is local to a test, so
  // the process never stays in a deleted folder.
  ~WorkingFolder() { QDir::setCurrent(before_); }
  bool ok() const { return ok_; }

 private:
  // Read by its initializer before the constructor's body changes the folder, so it holds the
  // folder to go back to.
  QString before_ = QDir::currentPath();
  bool ok_ = false;
};

// Gives each test fresh files, state and platform, so that nothing saved or remembered in one test
// reaches the next.
class ConfigDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    App();
    ASSERT_TRUE(tmp.isValid());
    bmp = Write("koma.bmp", "BMP");
    jpg = Write("field.jpg", "JPG");
    text = tmp.filePath("notes.txt").toStdString();
    QFile f(QString::fromStdString(text));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("no picture here\r\n");
    f.close();

    // The position in this list is the index of the text box and its buttons: 0 pieces, 1 field, 2
    // thinking picture, 3 data file. The paths below follow the same order.
    s.SettingKey = {"BanBitmap", "FieldBitmap", "ThinkBitmap", "KomaData"};
    s.KomaBmpPath = "dbgkoma.bmp";
    s.FieldBmpPath = "field.jpg";
    s.ThinkBmpPath = "sikou.bmp";
    s.DataPath = "easydata.dat";
    p.dialogFile = "SetKoma.pzt";
  }

  // Saves a small picture in the temporary folder and returns its full path. The name may contain
  // subfolders, but they must exist already. A failed save is reported with EXPECT, because ASSERT
  // cannot be used in a function that returns a value.
  std::string Write(const QString& name, const char* format) {
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(QColor(10, 20, 200));
    const QString path = tmp.filePath(name);
    EXPECT_TRUE(image.save(path, format));
    return path.toStdString();
  }

  static std::string Text(const ConfigDialog& d, int i) {
    return d.txtFile(i)->text().toStdString();
  }

  QTemporaryDir tmp;
  std::string bmp, jpg, text;
  GameState s;
  FolderPlatform p;
};

TEST_F(ConfigDialogTest, OpensWithThePathsInUseAndKeepsThemAfterSaving) {
  // The second round proves that the first one's save did not leak into the state: the box must
  // show the default again, not "typed-0.bmp".
  for (int round = 0; round < 2; ++round) {
    ConfigDialog d(s, p, p, nullptr);
    EXPECT_EQ(Text(d, 0), "dbgkoma.bmp");
    EXPECT_EQ(Text(d, 1), "field.jpg");
    EXPECT_EQ(Text(d, 2), "sikou.bmp");
    EXPECT_EQ(Text(d, 3), "easydata.dat");
    d.txtFile(0)->setText(QStringLiteral("typed-%1.bmp").arg(round));
    d.close();
    // What was shown is saved; what the game uses stays for this run.
    EXPECT_EQ(p.settings[Key("BanBitmap")], "typed-" + std::to_string(round) + ".bmp");
    EXPECT_EQ(s.KomaBmpPath, "dbgkoma.bmp");
  }
}

TEST_F(ConfigDialogTest, ClosingSavesAllFourAndRestoresTheDialogFile) {
  {
    // The dialog lives in an inner scope, so the checks after it see what remains once it is both
    // closed and destroyed.
    ConfigDialog d(s, p, p, nullptr);
    EXPECT_EQ(d.SavedDlgFile(), "SetKoma.pzt");
    // The answer the fake gives when the dialog asks for a file to open.
    p.openPaths = {text};
    d.cmdFind_Click(3);
    EXPECT_EQ(p.dialogFile, text);    // the browse moved the remembered name
    EXPECT_TRUE(p.settings.empty());  // nothing is saved before closing
    d.close();
  }
  EXPECT_EQ(p.settings.size(), 4u);
  EXPECT_EQ(p.settings[Key("BanBitmap")], "dbgkoma.bmp");
  EXPECT_EQ(p.settings[Key("FieldBitmap")], "field.jpg");
  EXPECT_EQ(p.settings[Key("ThinkBitmap")], "sikou.bmp");
  EXPECT_EQ(p.settings[Key("KomaData")], text);
  EXPECT_EQ(p.dialogFile, "SetKoma.pzt");
  EXPECT_TRUE(p.boxes.empty());
}

TEST_F(ConfigDialogTest, CancelledBrowseChangesNothing) {
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    p.dialogFile = "SetKoma.pzt";
    ConfigDialog d(s, p, p, nullptr);
    const std::string before = Text(d, i);
    // An empty path is how the platform reports that the open dialog was cancelled.
    p.openPaths = {""};
    d.cmdFind_Click(i);
    // The open dialog was offered the path in the box.
    EXPECT_EQ(p.dialogFile, before);
    EXPECT_EQ(Text(d, i), before);
    d.close();
    EXPECT_EQ(p.dialogFile, "SetKoma.pzt");
    EXPECT_EQ(p.settings[Key(s.SettingKey[static_cast<std::size_t>(i)])], before);
  }
  EXPECT_TRUE(p.boxes.empty());
}

TEST_F(ConfigDialogTest, BrowseTestsPicturesForTheFirstThreeOnly) {
  struct Case {
    int index;
    const std::string* file;
    bool taken;
  };
  // The text file is refused for boxes 0 to 2 and taken for box 3. The picture rows mix formats on
  // purpose: a box takes BMP or JPG whatever the type of its default file.
  const Case cases[] = {
      {0, &text, false}, {1, &text, false}, {2, &text, false}, {3, &text, true}, {0, &bmp, true},
      {1, &jpg, true},   {2, &bmp, true},   {1, &bmp, true},   {0, &jpg, true},  {3, &bmp, true},
  };
  // Copied once for all cases: picks are saved as settings and never reach the state, so each new
  // dialog starts from these paths again.
  const std::array<std::string, 4> inUse{s.KomaBmpPath, s.FieldBmpPath, s.ThinkBmpPath, s.DataPath};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.index) + " " + *c.file);
    // The platform is shared by all cases, so boxes of an earlier refusal must go before this case
    // counts its own.
    p.boxes.clear();
    ConfigDialog d(s, p, p, nullptr);
    p.openPaths = {*c.file};
    d.cmdFind_Click(c.index);
    if (c.taken) {
      EXPECT_EQ(Text(d, c.index), *c.file);
      EXPECT_TRUE(p.boxes.empty());
    } else {
      EXPECT_EQ(Text(d, c.index), inUse[static_cast<std::size_t>(c.index)]);
      // Stops here if no box was shown, since the lines below index the first one.
      ASSERT_EQ(p.boxes.size(), 1u);
      EXPECT_EQ(p.boxes[0].text, "ビットマップファイルではないようです。");
      EXPECT_EQ(p.boxes[0].buttons, Buttons::OK);
      EXPECT_EQ(p.boxes[0].title, "Velmora");
    }
    // A browse may touch only its own box, whether the file was taken or refused.
    for (int other = 0; other < 4; ++other) {
      if (other == c.index) continue;
      EXPECT_EQ(Text(d, other), inUse[static_cast<std::size_t>(other)]);
    }
    d.close();
  }
}

TEST_F(ConfigDialogTest, MissingPictureIsRefusedToo) {
  ConfigDialog d(s, p, p, nullptr);
  // The name ends in .bmp but no such file exists, so the extension alone must not be enough.
  p.openPaths = {tmp.filePath("gone.bmp").toStdString()};
  d.cmdFind_Click(2);
  EXPECT_EQ(Text(d, 2), "sikou.bmp");
  ASSERT_EQ(p.boxes.size(), 1u);
  EXPECT_EQ(p.boxes[0].text, "ビットマップファイルではないようです。");
  d.close();
}

TEST_F(ConfigDialogTest, WindowAndControlsStandWhereTheyBelong) {
  ConfigDialog d(s, p, p, nullptr);
  EXPECT_EQ(d.windowTitle(), QStringLiteral("設定"));
  EXPECT_EQ(d.size(), QSize(312, 213));
  // Equal minimum and maximum sizes mean the user cannot resize the window.
  EXPECT_EQ(d.minimumSize(), d.maximumSize());
  EXPECT_TRUE(d.isModal());
  const Qt::WindowFlags f = d.windowFlags();
  // Window types share bits with one another, so the type has to be masked out and compared as a
  // whole rather than tested bit by bit.
  EXPECT_EQ(f & Qt::WindowType_Mask, Qt::Tool);
  EXPECT_TRUE(f & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(f & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(f & Qt::WindowMaximizeButtonHint);

  EXPECT_EQ(d.label1()->geometry(), QRect(8, 3, 297, 17));
  EXPECT_EQ(d.label1()->text(), QStringLiteral("ここでの変更はプログラム再起動後に有効になります"));
  EXPECT_EQ(d.label1()->palette().color(QPalette::WindowText), QColor(255, 0, 0));
  EXPECT_FALSE(d.label1()->autoFillBackground());

  const char* captions[] = {"こまの画像", "フィールドの画像", "コンピュータ思考中の画像",
                            "こまの個数・勝敗などのデータファイル"};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    // Rows are 48 pixels apart: the labels start at 22, 70, 118 and 166. The last text box then
    // spans 187 to 205, inside the height of 213.
    const int top = 22 + 48 * i;
    EXPECT_EQ(d.lblType(i)->geometry(), QRect(8, top, i == 3 ? 201 : 185, 17));
    EXPECT_EQ(d.lblType(i)->text(), QString::fromUtf8(captions[i]));
    EXPECT_FALSE(d.lblType(i)->autoFillBackground());
    EXPECT_EQ(d.cmdFind(i)->geometry(), QRect(256, top - 3, 49, 17));
    EXPECT_EQ(d.cmdFind(i)->text(), QStringLiteral("参照"));
    EXPECT_EQ(d.txtFile(i)->geometry(), QRect(8, top + 21, 297, 18));
    // The font is chosen so that every caption fits its label.
    const QFontMetrics fm(d.lblType(i)->font());
    EXPECT_LE(fm.horizontalAdvance(d.lblType(i)->text()), d.lblType(i)->width());
  }
  const QFontMetrics fm(d.label1()->font());
  EXPECT_LE(fm.horizontalAdvance(d.label1()->text()), d.label1()->width());

  // The sheet button lies inside the window and over none of the others.
  const QRect sheet = d.cmdSheet()->geometry();
  EXPECT_TRUE(d.rect().contains(sheet));
  // Only direct children are compared, because geometry is relative to the parent and a deeper
  // widget's would be in other coordinates.
  for (QWidget* w : d.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (w == d.cmdSheet()) continue;
    EXPECT_FALSE(w->geometry().intersects(sheet)) << w->objectName().toStdString();
  }
  d.close();
}

TEST_F(ConfigDialogTest, ShippedSheetsAreFoundWhereStartupFindsThem) {
  // An installed copy run from an empty folder: its sheets lie in its data
  // folder and nowhere else, whatever the build folder holds.
  ASSERT_TRUE(QDir(tmp.path()).mkpath("share/velmora") && QDir(tmp.path()).mkpath("cwd"));
  const QString installed = tmp.filePath("share/velmora");
  WorkingFolder cwd(tmp.filePath("cwd"));
  ASSERT_TRUE(cwd.ok());
  for (const char* name : {"dbgkoma.bmp", "dbgkoma-open.bmp"})
    Write(QStringLiteral("share/velmora/") + name, "BMP");
  // The empty current folder comes first, so the sheets are found only if the search goes on to
  // the second folder.
  p.folders = {tmp.filePath("cwd").toStdString(), installed.toStdString()};

  ConfigDialog d(s, p, p, nullptr);  // the box holds the bare default name
  EXPECT_EQ(d.ShippedSheets(), (QStringList{"dbgkoma.bmp", "dbgkoma-open.bmp"}));
  QMenu* menu = d.cmdSheet()->menu();
  ASSERT_NE(menu, nullptr);
  // Sent by hand in place of opening the menu on screen; the entries are read only after this
  // signal.
  emit menu->aboutToShow();
  const QList<QAction*> actions = menu->actions();
  ASSERT_EQ(actions.size(), 2);
  // Only the start is compared, so an entry may carry more text after the file name.
  EXPECT_TRUE(actions[0]->text().startsWith("dbgkoma.bmp"));
  EXPECT_TRUE(actions[1]->text().startsWith("dbgkoma-open.bmp"));
  // The sheet in use is the installed plain one, found by its bare name.
  EXPECT_TRUE(actions[0]->isChecked());
  EXPECT_FALSE(actions[1]->isChecked());

  actions[1]->trigger();
  EXPECT_EQ(Text(d, 0), "dbgkoma-open.bmp");
  EXPECT_EQ(p.dialogFile, "SetKoma.pzt");  // picking needs no file dialog
  EXPECT_TRUE(p.boxes.empty());
  d.close();
  // The setting is the bare name, which the next start finds in the same place.
  EXPECT_EQ(p.settings[Key("BanBitmap")], "dbgkoma-open.bmp");
  // Resolves the saved name over the same folders, closing the circle from menu entry to setting
  // to the file the next start loads.
  EXPECT_EQ(ResolveDataPath(p.settings[Key("BanBitmap")], p.folders),
            installed.toStdString() + "/dbgkoma-open.bmp");
  EXPECT_EQ(s.KomaBmpPath, "dbgkoma.bmp");
}

TEST_F(ConfigDialogTest, ShippedDataFilesAreOfferedBesideTheDataFilesPath) {
  ASSERT_TRUE(QDir(tmp.path()).mkpath("share/velmora") && QDir(tmp.path()).mkpath("cwd"));
  WorkingFolder cwd(tmp.filePath("cwd"));
  ASSERT_TRUE(cwd.ok());
  for (const char* name : {"easydata.dat", "easydata-en.dat"}) {
    QFile f(tmp.filePath(QStringLiteral("share/velmora/") + name));
    // Opening for writing creates the file, and it may stay empty: the list goes by the file's
    // presence, not its contents.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  p.folders = {tmp.filePath("share/velmora").toStdString()};

  ConfigDialog d(s, p, p, nullptr);
  EXPECT_EQ(d.ShippedDataFiles(), (QStringList{"easydata.dat", "easydata-en.dat"}));
  QMenu* menu = d.cmdData()->menu();
  ASSERT_NE(menu, nullptr);
  emit menu->aboutToShow();
  const QList<QAction*> actions = menu->actions();
  ASSERT_EQ(actions.size(), 2);
  EXPECT_TRUE(actions[0]->isChecked());  // the file in use
  EXPECT_TRUE(actions[1]->text().startsWith("easydata-en.dat"));
  actions[1]->trigger();
  EXPECT_EQ(Text(d, 3), "easydata-en.dat");
  EXPECT_TRUE(p.boxes.empty());  // a data file has no picture test
  d.close();
  EXPECT_EQ(p.settings[Key("KomaData")], "easydata-en.dat");
  EXPECT_EQ(s.DataPath, "easydata.dat");  // from the next start
}

TEST_F(ConfigDialogTest, NoSheetIsOfferedWhereStartupFindsNone) {
  // Neither the current folder nor the data folders hold a sheet: nothing is
  // offered, not even the build folder's copies.
  ASSERT_TRUE(QDir(tmp.path()).mkpath("empty"));
  WorkingFolder cwd(tmp.filePath("empty"));
  ASSERT_TRUE(cwd.ok());
  p.folders = {tmp.filePath("empty").toStdString()};
  ConfigDialog d(s, p, p, nullptr);
  EXPECT_TRUE(d.ShippedSheets().isEmpty());
  QMenu* menu = d.cmdSheet()->menu();
  emit menu->aboutToShow();
  // An empty list still shows one entry, which is disabled and cannot be picked.
  ASSERT_EQ(menu->actions().size(), 1);
  EXPECT_FALSE(menu->actions()[0]->isEnabled());
  d.close();
}

TEST_F(ConfigDialogTest, ShippedSheetKeepsABareNameBare) {
  Write("dbgkoma.bmp", "BMP");
  Write("dbgkoma-open.bmp", "BMP");
  // Here the sheets lie in the current folder and the platform names no data folders, so the names
  // must come back bare from that place too.
  WorkingFolder cwd(tmp.path());
  ASSERT_TRUE(cwd.ok());
  ConfigDialog d(s, p, p, nullptr);  // the box holds the bare default name
  EXPECT_EQ(d.ShippedSheets(), (QStringList{"dbgkoma.bmp", "dbgkoma-open.bmp"}));
  d.close();
}

TEST_F(ConfigDialogTest, BrowseForABareNameOpensWhereTheFileWasFound) {
  ASSERT_TRUE(QDir(tmp.path()).mkpath("share/velmora") && QDir(tmp.path()).mkpath("cwd"));
  WorkingFolder cwd(tmp.filePath("cwd"));
  ASSERT_TRUE(cwd.ok());
  const QString installed = tmp.filePath("share/velmora");
  Write("share/velmora/dbgkoma.bmp", "BMP");
  Write("share/velmora/field.jpg", "JPG");
  Write("share/velmora/sikou.bmp", "BMP");
  // Any contents will do for the data file, as the test only looks at where it is found.
  ASSERT_TRUE(QFile::copy(QString::fromStdString(text), installed + "/easydata.dat"));
  p.folders = {installed.toStdString()};
  // In the order of the box indexes, matching the default names set in the fixture.
  const char* names[] = {"dbgkoma.bmp", "field.jpg", "sikou.bmp", "easydata.dat"};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    ConfigDialog d(s, p, p, nullptr);
    p.openPaths = {""};
    d.cmdFind_Click(i);
    // The dialog proposes the file start-up reads, so it opens in its folder.
    EXPECT_EQ(p.dialogFile, installed.toStdString() + "/" + names[i]);
    EXPECT_EQ(Text(d, i), names[i]);
    d.close();
  }
}

TEST_F(ConfigDialogTest, BrokenShippedSheetIsRefused) {
  const std::string plain = Write("dbgkoma.bmp", "BMP");
  QFile broken(tmp.filePath("dbgkoma-open.bmp"));
  ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
  // Starts with the two letters that mark a bitmap but has no valid header after them, so looking
  // at the signature alone would wrongly accept it.
  broken.write("BM but not really");
  broken.close();
  s.KomaBmpPath = plain;
  ConfigDialog d(s, p, p, nullptr);
  d.PickSheet(broken.fileName());
  EXPECT_EQ(Text(d, 0), plain);
  ASSERT_EQ(p.boxes.size(), 1u);
  EXPECT_EQ(p.boxes[0].text, "ビットマップファイルではないようです。");
  d.close();
}

TEST_F(ConfigDialogTest, ModalDialogClosesOnlyByItsCloseBox) {
  bool stillOpenAfterEscape = false;
  // The call below blocks until the dialog closes, so the steps are queued first and run inside
  // its event loop. Capturing by reference works because this function is still waiting then.
  QTimer::singleShot(0, [&] {
    QWidget* w = QApplication::activeModalWidget();
    ASSERT_NE(w, nullptr);
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(w, &esc);
    // Must be read before close(), which hides the window whatever Escape did.
    stillOpenAfterEscape = w->isVisible();
    w->close();
  });
  ShowConfigDialog(s, p, p, nullptr);
  EXPECT_TRUE(stillOpenAfterEscape);
  EXPECT_EQ(p.settings.size(), 4u);
  EXPECT_EQ(p.settings[Key("KomaData")], "easydata.dat");
  EXPECT_EQ(p.dialogFile, "SetKoma.pzt");
}

}  // namespace
}  // namespace velmora
