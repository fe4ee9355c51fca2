#include "ui/QtPlatform.h"

#include <sys/stat.h>

#include <QAction>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QSettings>
#include <QStandardPaths>
#include <QWidget>
#include <chrono>
#include <cstdio>

#include "game/Draws.h"
#include "platform/PictureLoader.h"
#include "platform/files/Files.h"
#include "ui/CoreTexts.h"
#include "ui/Language.h"
#include "ui/LogicalGeometry.h"
#include "ui/ResultTableWindow.h"
#include "ui/SurfaceView.h"

namespace velmora {
namespace {

// The per-user store of an application: <config folder>/<app>/<app>.ini,
// where Qt keeps the ini settings of an application of that name. Only this
// one file is read, none of Qt's fallbacks.
QString SettingsFilePath(const std::string& app) {
  const QString name = QString::fromStdString(app);
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + '/' + name +
         '/' + name + QStringLiteral(".ini");
}

// A name beside `path` that is not taken yet.
QString AsideName(const QString& path) {
  const QString base = path + QStringLiteral(".broken-") +
                       QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
  QString name = base;
  for (int n = 2; QFileInfo::exists(name) || QFileInfo(name).isSymLink(); ++n)
    name = base + '-' + QString::number(n);
  return name;
}

// One store per application name; the section is the group.
class Store {
 public:
  Store(const QString& file, const std::string& section) : settings_(file, QSettings::IniFormat) {
    settings_.beginGroup(QString::fromStdString(section));
  }
  QSettings& operator*() { return settings_; }
  QSettings* operator->() { return &settings_; }

 private:
  QSettings settings_;
};

}  // namespace

QString DisplayText(const std::string& text) {
  QString s = QString::fromStdString(text);
  s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return s;
}

QString MessageBoxTitle(const std::string& title) {
  return QString::fromStdString(title.empty() ? std::string(kAppTitle) : title);
}

std::unique_ptr<QMessageBox> MakeMessageBox(const std::string& text, Buttons buttons,
                                            const std::string& title, QWidget* parent) {
  auto box = std::make_unique<QMessageBox>(parent);
  // The core's texts reach the player here, in the player's language.
  box->setWindowTitle(MessageBoxTitle(TranslateCoreText(title)));
  box->setTextFormat(Qt::PlainText);
  box->setText(DisplayText(TranslateCoreText(text)));
  if (buttons == Buttons::YesNo) {
    box->setIcon(QMessageBox::Question);
    box->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box->setDefaultButton(QMessageBox::Yes);
  } else {
    box->setIcon(QMessageBox::NoIcon);
    box->setStandardButtons(QMessageBox::Ok);
  }
  return box;
}

std::vector<std::string> DataFoldersOf(const QString& programDir) {
  // The installed files lie beside the program, wherever it was installed.
  QStringList candidates{programDir + QStringLiteral("/" VELMORA_DATA_FROM_BIN)};
#if defined(VELMORA_BUILD_DIR) && defined(VELMORA_BUILD_DATA_DIR)
  // The build folder's copy serves only the program in the build folder: an
  // installed copy whose own file is gone must fail, not quietly read the
  // files of the build it came from.
  const QString built = QFileInfo(QStringLiteral(VELMORA_BUILD_DIR)).canonicalFilePath();
  if (!built.isEmpty() && QFileInfo(programDir).canonicalFilePath() == built)
    candidates << QStringLiteral(VELMORA_BUILD_DATA_DIR);
#endif
  std::vector<std::string> folders;
  QStringList seen;
  for (const QString& c : candidates) {
    const QString path = QDir::cleanPath(QDir(c).absolutePath());
    if (seen.contains(path)) continue;
    seen << path;
    folders.push_back(path.toStdString());
  }
  return folders;
}

std::vector<std::string> GameDataFolders() {
  return DataFoldersOf(QCoreApplication::applicationDirPath());
}

Language QtPlatform::GameLanguage() const { return LanguageInUse(); }

void QtPlatform::BeforeModal() const {
  if (parts_.beforeModal) parts_.beforeModal();
}

Answer QtPlatform::MsgBox(const std::string& text, Buttons buttons, const std::string& title) {
  BeforeModal();
  auto box = MakeMessageBox(text, buttons, title, parts_.window);
  box->exec();
  if (buttons == Buttons::OK) return Answer::OK;
  return box->clickedButton() == box->button(QMessageBox::Yes) ? Answer::Yes : Answer::No;
}

void QtPlatform::TellRefusal(const std::string& text, const std::string& reason) {
  if (parts_.notice) {
    QString line = DisplayText(TranslateCoreText(text));
    if (!reason.empty())
      line = QCoreApplication::translate("QtPlatform", "%1：%2")
                 .arg(line, DisplayText(TranslateCoreText(reason)));
    if (parts_.notice(line)) return;
  }
  MsgBox(text);
}

QAction* QtPlatform::ActionOf(MenuId menu, int index) const {
  auto it = parts_.actions.find({menu, index});
  return it == parts_.actions.end() ? nullptr : it->second;
}

void QtPlatform::SetMenuEnabled(MenuId menu, int index, bool enabled) {
  if (QAction* a = ActionOf(menu, index)) a->setEnabled(enabled);
}

void QtPlatform::SetLogHeight(int pixels) {
  if (!parts_.log) return;
  const QRect at = LogicalGeometry(parts_.log);
  PlaceLogical(parts_.log, QRect(at.topLeft(), QSize(at.width(), pixels)));
}

void QtPlatform::SetStockVisible(bool visible) {
  if (parts_.stock) parts_.stock->setVisible(visible);
}

void QtPlatform::ClearStock() {
  if (!parts_.surfaces) return;
  ClearStockSurface(*parts_.surfaces);
  drawn_.reset();
  if (parts_.stock) parts_.stock->Show(parts_.surfaces->OkiKoma);
  if (parts_.sharp && parts_.stock) {
    parts_.sharp->ClearStock();
    parts_.stock->ShowSharp(parts_.sharp->Surfaces().OkiKoma);
  }
}

void QtPlatform::WriteBan(const GameState& s) {
  if (!parts_.surfaces) return;
  // The turn clock asks for the board ten times a second. When nothing drawn
  // has changed, the picture would come out the same: neither drawing nor
  // copying is needed, and the views repaint the last one they were given.
  DrawnKey key = DrawnKeyOf(s);
  if (drawn_ == key) return;
  velmora::WriteBan(s, *parts_.surfaces);
  drawn_ = std::move(key);
  if (parts_.board) parts_.board->Show(parts_.surfaces->BanFR);
  if (parts_.stock) parts_.stock->Show(parts_.surfaces->OkiKoma);
  if (!parts_.sharp || parts_.sharp->Scale() == 1) return;
  parts_.sharp->Draw(s);
  if (parts_.board) parts_.board->ShowSharp(parts_.sharp->Surfaces().BanFR);
  if (parts_.stock) parts_.stock->ShowSharp(parts_.sharp->Surfaces().OkiKoma);
}

void QtPlatform::WriteWL(const GameState& s, std::int32_t currentKoma) {
  if (parts_.resultTable) parts_.resultTable->WriteWL(s, currentKoma);
}

std::string QtPlatform::ShowOpenDialog() {
  BeforeModal();
  return dialog_.ShowOpenDialog();
}

std::string QtPlatform::ShowSaveDialog() {
  BeforeModal();
  return dialog_.ShowSaveDialog();
}

void QtPlatform::CloseMainWindow() {
  if (parts_.window) parts_.window->close();
}

bool QtPlatform::LoadPicture(Picture which, const std::string& path, std::string& why) {
  Surface loaded;
  if (!LoadPictureFile(path, loaded, why)) return false;
  if (which == Picture::Koma &&
      (loaded.Width() < kSpriteSheetMinWidth || loaded.Height() < kSpriteSheetMinHeight)) {
    why = Fill(kSheetTooSmallText,
               {std::to_string(kSpriteSheetMinWidth), std::to_string(kSpriteSheetMinHeight), path});
    return false;
  }
  if (!parts_.surfaces) return true;
  drawn_.reset();
  switch (which) {
    case Picture::Koma: parts_.surfaces->KomaBmp = std::move(loaded); break;
    case Picture::Field: parts_.surfaces->BanBmp = std::move(loaded); break;
    case Picture::Think: parts_.surfaces->tnkBMP = std::move(loaded); break;
  }
  if (parts_.sharp) parts_.sharp->PictureLoaded(which, path);
  return true;
}

// QSettings opens its file, and the lock file beside it, without looking:
// a FIFO there would block the game before its window shows, and a folder
// would keep any setting from being saved. Such a path is renamed aside, and
// the player is told once; when it cannot be moved, the store is not opened
// and the defaults serve.
bool QtPlatform::SettingsFileReady(const std::string& app, QString& file) {
  file = SettingsFilePath(app);
  for (const QString& path : {file, file + QStringLiteral(".lock")}) {
    const QByteArray local = QFile::encodeName(path);
    struct stat st {};
    if (::stat(local.constData(), &st) != 0 || S_ISREG(st.st_mode)) continue;
    const QString aside = AsideName(path);
    const bool moved = std::rename(local.constData(), QFile::encodeName(aside).constData()) == 0;
    if (!settingsWarned_) {
      settingsWarned_ = true;
      const std::string where = path.toStdString();
      MsgBox(moved ? kMsgSettingsMovedAside + where + "\r\n→ " + aside.toStdString()
                   : kMsgSettingsNotUsable + where);
    }
    if (!moved) return false;
  }
  return true;
}

std::string QtPlatform::GetSetting(const std::string& app, const std::string& section,
                                   const std::string& key, const std::string& def) {
  QString file;
  if (!SettingsFileReady(app, file)) return def;
  Store store(file, section);
  const QString k = QString::fromStdString(key);
  if (!store->contains(k)) return def;
  return store->value(k).toString().toStdString();
}

void QtPlatform::SaveSetting(const std::string& app, const std::string& section,
                             const std::string& key, const std::string& value) {
  QString file;
  if (!SettingsFileReady(app, file)) return;
  Store store(file, section);
  store->setValue(QString::fromStdString(key), QString::fromStdString(value));
  store->sync();
}

void QtPlatform::DeleteSetting(const std::string& app, const std::string& section,
                               const std::string& key) {
  QString file;
  if (!SettingsFileReady(app, file)) return;
  Store store(file, section);
  store->remove(QString::fromStdString(key));
  store->sync();
}

bool QtPlatform::ReadTextLines(const std::string& path, std::vector<std::string>& lines,
                               FileError& error) {
  return files::ReadTextLines(path, lines, error);
}

bool QtPlatform::FileLength(const std::string& path, std::int64_t& length, FileError& error) {
  return files::FileLength(path, length, error);
}

bool QtPlatform::ReadBinaryFile(const std::string& path, std::vector<std::uint8_t>& bytes,
                                FileError& error) {
  return files::ReadBinaryFile(path, bytes, error);
}

bool QtPlatform::WriteBinaryFile(const std::string& path, const std::vector<std::uint8_t>& bytes,
                                 FileError& error) {
  return files::WriteBinaryFile(path, bytes, error);
}

void QtPlatform::Randomize() {
  const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
  std::seed_seq seq{static_cast<std::uint32_t>(now), static_cast<std::uint32_t>(now >> 32)};
  rng_.seed(seq);
}

std::string QtPlatform::RandomState() const { return DrawsText(rng_); }
bool QtPlatform::SetRandomState(const std::string& text) { return DrawsFromText(text, rng_); }

float QtPlatform::Rnd() {
  // 24 random bits: every float in [0, 1) that this gives is exact, and 1 never comes.
  return static_cast<float>(rng_() >> 8) / 16777216.0f;
}

}  // namespace velmora
