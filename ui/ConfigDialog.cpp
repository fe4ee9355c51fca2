#include "ui/ConfigDialog.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include "game/DataPaths.h"
#include "game/Settings.h"
#include "platform/PictureLoader.h"

namespace velmora {
namespace {

constexpr int kClientWidth = 312;
constexpr int kClientHeight = 213;

struct Texts {
  Q_DECLARE_TR_FUNCTIONS(ConfigDialog)
};

struct Row {
  const char* caption;
  QRect label, button, box;
};

// The four lines of the dialog, in pixels of the client area.
const std::array<Row, 4> kRows{{
    {QT_TRANSLATE_NOOP("ConfigDialog", "こまの画像"),
     {8, 22, 185, 17},
     {256, 19, 49, 17},
     {8, 43, 297, 18}},
    {QT_TRANSLATE_NOOP("ConfigDialog", "フィールドの画像"),
     {8, 70, 185, 17},
     {256, 67, 49, 17},
     {8, 91, 297, 18}},
    {QT_TRANSLATE_NOOP("ConfigDialog", "コンピュータ思考中の画像"),
     {8, 118, 185, 17},
     {256, 115, 49, 17},
     {8, 139, 297, 18}},
    {QT_TRANSLATE_NOOP("ConfigDialog", "こまの個数・勝敗などのデータファイル"),
     {8, 166, 201, 17},
     {256, 163, 49, 17},
     {8, 187, 297, 18}},
}};
const QRect kNoticeRect{8, 3, 297, 17};
const char* const kNotice =
    QT_TRANSLATE_NOOP("ConfigDialog", "ここでの変更はプログラム再起動後に有効になります");
const char* const kFind = QT_TRANSLATE_NOOP("ConfigDialog", "参照");
const char* const kNotPicture =
    QT_TRANSLATE_NOOP("ConfigDialog", "ビットマップファイルではないようです。");

// The choice buttons sit in the free space between a label and its browse
// button, so that no control has to move: the sheet's below the notice, the
// data file's right of its long label.
const QRect kSheetRect{197, 20, 56, 16};
const QRect kDataRect{211, 164, 42, 16};
const char* const kChoiceCaption = QT_TRANSLATE_NOOP("ConfigDialog", "切替");

// The files the game ships side by side in its data folder: the plain sprite
// sheet and the one that shows the computer's types; the data file with
// Japanese names and the one with English names (the same table).
const std::array<ShippedFile, 2> kShippedSheets{{
    {"dbgkoma.bmp", QT_TRANSLATE_NOOP("ConfigDialog", "通常")},
    {"dbgkoma-open.bmp", QT_TRANSLATE_NOOP("ConfigDialog", "敵のこまの種類を表示")},
}};
const std::array<ShippedFile, 2> kShippedData{{
    {"easydata.dat", QT_TRANSLATE_NOOP("ConfigDialog", "日本語の名前")},
    {"easydata-en.dat", QT_TRANSLATE_NOOP("ConfigDialog", "英語の名前")},
}};

// The largest font, no larger than the usual dialog size, in which every
// caption fits its control: the notice and the long data-file label are
// the ones that decide.
QFont FittingFont(QFont font) {
  for (int px = 12; px > 8; --px) {
    font.setPixelSize(px);
    const QFontMetrics fm(font);
    bool fits = fm.horizontalAdvance(Texts::tr(kNotice)) <= kNoticeRect.width() &&
                fm.height() <= kNoticeRect.height() + 1;
    for (const Row& r : kRows)
      fits = fits && fm.horizontalAdvance(Texts::tr(r.caption)) <= r.label.width();
    if (fits) break;
  }
  return font;
}

}  // namespace

ConfigDialog::ConfigDialog(GameState& s, Platform& p, ConfigStore& store, QWidget* parent)
    : QDialog(parent), s_(s), p_(p), store_(store) {
  setWindowTitle(Texts::tr("設定"));
  // A fixed tool window whose close box is the only way out: no minimise or
  // maximise button, and no entry of its own in the taskbar.
  setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setModal(true);
  setFixedSize(kClientWidth, kClientHeight);
  setFont(FittingFont(font()));

  label1_ = new QLabel(Texts::tr(kNotice), this);
  label1_->setObjectName(QStringLiteral("Label1"));
  label1_->setGeometry(kNoticeRect);
  label1_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  QPalette red = label1_->palette();
  red.setColor(QPalette::WindowText, QColor(255, 0, 0));
  label1_->setPalette(red);

  for (int i = 0; i < 4; ++i) {
    const auto k = static_cast<std::size_t>(i);
    const Row& r = kRows[k];
    lblType_[k] = new QLabel(Texts::tr(r.caption), this);
    lblType_[k]->setObjectName(QStringLiteral("lblType%1").arg(i));
    lblType_[k]->setGeometry(r.label);
    lblType_[k]->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    cmdFind_[k] = new QPushButton(Texts::tr(kFind), this);
    cmdFind_[k]->setObjectName(QStringLiteral("cmdFind%1").arg(i));
    cmdFind_[k]->setGeometry(r.button);
    // Return in a path box must not start a browse.
    cmdFind_[k]->setAutoDefault(false);
    connect(cmdFind_[k], &QPushButton::clicked, this, [this, i] { cmdFind_Click(i); });

    txtFile_[k] = new QLineEdit(this);
    txtFile_[k]->setObjectName(QStringLiteral("txtFile%1").arg(i));
    txtFile_[k]->setGeometry(r.box);
  }

  const auto choiceButton = [this](const char* name, const QRect& place, const char* tip) {
    auto* button = new QPushButton(Texts::tr(kChoiceCaption), this);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(place);
    button->setAutoDefault(false);
    button->setToolTip(Texts::tr(tip));
    button->setMenu(new QMenu(button));
    return button;
  };
  cmdSheet_ = choiceButton("cmdSheet", kSheetRect,
                           QT_TRANSLATE_NOOP("ConfigDialog", "同梱のこまの画像から選ぶ"));
  connect(cmdSheet_->menu(), &QMenu::aboutToShow, this, [this] {
    FillShippedMenu(cmdSheet_->menu(), 0, kShippedSheets,
                    [this](const QString& name) { PickSheet(name); });
  });
  cmdData_ = choiceButton("cmdData", kDataRect,
                          QT_TRANSLATE_NOOP("ConfigDialog", "同梱のデータファイルから選ぶ"));
  connect(cmdData_->menu(), &QMenu::aboutToShow, this, [this] {
    FillShippedMenu(cmdData_->menu(), 3, kShippedData,
                    [this](const QString& name) { txtFile_[3]->setText(name); });
  });

  // Tab walks the lines from top to bottom: box, then its browse button.
  for (int i = 0; i < 4; ++i) {
    const auto k = static_cast<std::size_t>(i);
    if (i == 0) setTabOrder(cmdSheet_, cmdFind_[k]);
    if (i == 3) setTabOrder(txtFile_[k - 1], cmdData_);
    if (i == 3) setTabOrder(cmdData_, cmdFind_[k]);
    setTabOrder(cmdFind_[k], txtFile_[k]);
    if (i < 3) setTabOrder(txtFile_[k], cmdFind_[k + 1]);
  }

  Form_Load();
}

void ConfigDialog::Form_Load() {
  const std::array<const std::string*, 4> inUse{&s_.KomaBmpPath, &s_.FieldBmpPath, &s_.ThinkBmpPath,
                                                &s_.DataPath};
  for (std::size_t i = 0; i < 4; ++i) txtFile_[i]->setText(QString::fromStdString(*inUse[i]));
  savedDlgFile_ = store_.GetDialogFile();
}

bool ConfigDialog::IsPicture(const std::string& path) {
  std::string why;
  if (LoadPictureFile(path, imgLoad_, why)) return true;
  p_.MsgBox(Texts::tr(kNotPicture).toStdString());
  return false;
}

std::string ConfigDialog::FileOf(const QString& path) const {
  return ResolveDataPath(path.toStdString(), p_.DataFolders());
}

void ConfigDialog::cmdFind_Click(int index) {
  if (index < 0 || index > 3) return;
  QLineEdit* box = txtFile(index);
  // The open dialog proposes the file the box names, found as start-up finds
  // it, so that it opens in that file's folder: for a bare name the game's
  // data folder, where the shipped files lie side by side.
  p_.SetDialogFile(FileOf(box->text()));
  const std::string path = p_.ShowOpenDialog();
  if (path.empty()) return;
  if (index < 3 && !IsPicture(path)) return;
  box->setText(QString::fromStdString(path));
}

QStringList ConfigDialog::Shipped(std::span<const ShippedFile> files) const {
  QStringList found;
  for (const ShippedFile& file : files) {
    const QString name = QString::fromUtf8(file.name);
    if (QFileInfo(QString::fromStdString(FileOf(name))).isFile()) found << name;
  }
  return found;
}

QStringList ConfigDialog::ShippedSheets() const { return Shipped(kShippedSheets); }
QStringList ConfigDialog::ShippedDataFiles() const { return Shipped(kShippedData); }

void ConfigDialog::PickSheet(const QString& path) {
  if (path.isEmpty() || !IsPicture(FileOf(path))) return;
  txtFile_[0]->setText(path);
}

void ConfigDialog::FillShippedMenu(QMenu* menu, int index, std::span<const ShippedFile> files,
                                   const std::function<void(const QString&)>& pick) {
  menu->clear();
  const auto canonical = [this](const QString& path) {
    return QFileInfo(QString::fromStdString(FileOf(path))).canonicalFilePath();
  };
  const QString current = canonical(txtFile(index)->text());
  const QStringList found = Shipped(files);
  for (const ShippedFile& shipped : files) {
    const QString name = QString::fromUtf8(shipped.name);
    if (!found.contains(name)) continue;
    QAction* a = menu->addAction(Texts::tr("%1（%2）").arg(name, Texts::tr(shipped.what)));
    a->setCheckable(true);
    a->setChecked(!current.isEmpty() && canonical(name) == current);
    connect(a, &QAction::triggered, this, [pick, name] { pick(name); });
  }
  if (found.isEmpty())
    menu->addAction(Texts::tr("（同梱のファイルが見つかりません）"))->setEnabled(false);
}

void ConfigDialog::Form_Unload() {
  // Every path is saved as shown, changed or not.
  for (std::size_t i = 0; i < kSettings.size(); ++i)
    store_.SaveSetting(kSettingsApp, kSettingsSection, s_.SettingKey[i],
                       txtFile_[i]->text().toStdString());
  // The placement-file dialogs go on proposing the name they proposed before.
  p_.SetDialogFile(savedDlgFile_);
}

void ConfigDialog::closeEvent(QCloseEvent* e) {
  if (!unloaded_) {
    unloaded_ = true;
    Form_Unload();
  }
  QDialog::closeEvent(e);
}

void ConfigDialog::keyPressEvent(QKeyEvent* e) {
  // The close box is the only way to close the dialog: Escape would hide it
  // without saving.
  if (e->key() == Qt::Key_Escape) {
    e->accept();
    return;
  }
  QDialog::keyPressEvent(e);
}

void ShowConfigDialog(GameState& s, Platform& p, ConfigStore& store, QWidget* parent) {
  ConfigDialog dialog(s, p, store, parent);
  dialog.exec();
}

}  // namespace velmora
