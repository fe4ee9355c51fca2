#include "ui/ConfigDialog.h"

#include <QCloseEvent>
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

struct Row {
  const char* caption;
  QRect label, button, box;
};

// The four lines of the dialog, in pixels of the client area.
const std::array<Row, 4> kRows{{
    {"こまの画像", {8, 22, 185, 17}, {256, 19, 49, 17}, {8, 43, 297, 18}},
    {"フィールドの画像", {8, 70, 185, 17}, {256, 67, 49, 17}, {8, 91, 297, 18}},
    {"コンピュータ思考中の画像", {8, 118, 185, 17}, {256, 115, 49, 17}, {8, 139, 297, 18}},
    {"こまの個数・勝敗などのデータファイル",
     {8, 166, 201, 17},
     {256, 163, 49, 17},
     {8, 187, 297, 18}},
}};
const QRect kNoticeRect{8, 3, 297, 17};
const char* const kNotice = "ここでの変更はプログラム再起動後に有効になります";
const char* const kFind = "参照";
const char* const kNotPicture = "ビットマップファイルではないようです。";

// The sheet button sits in the free space between the first label and its
// browse button, below the notice, so that no control has to move.
const QRect kSheetRect{197, 20, 56, 16};
const char* const kSheetCaption = "切替";

// The sprite sheets the game ships side by side in its data folder: the
// plain one and the one that shows the computer's types.
struct ShippedSheet {
  const char* name;
  const char* what;
};
const std::array<ShippedSheet, 2> kShippedSheets{{
    {"dbgkoma.bmp", "通常"},
    {"dbgkoma-open.bmp", "敵のこまの種類を表示"},
}};

// The largest font, no larger than the usual dialog size, in which every
// caption fits its control: the notice and the long data-file label are
// the ones that decide.
QFont FittingFont(QFont font) {
  for (int px = 12; px > 8; --px) {
    font.setPixelSize(px);
    const QFontMetrics fm(font);
    bool fits = fm.horizontalAdvance(QString::fromUtf8(kNotice)) <= kNoticeRect.width() &&
                fm.height() <= kNoticeRect.height() + 1;
    for (const Row& r : kRows)
      fits = fits && fm.horizontalAdvance(QString::fromUtf8(r.caption)) <= r.label.width();
    if (fits) break;
  }
  return font;
}

}  // namespace

ConfigDialog::ConfigDialog(GameState& s, Platform& p, ConfigStore& store, QWidget* parent)
    : QDialog(parent), s_(s), p_(p), store_(store) {
  setWindowTitle(QStringLiteral("設定"));
  // A fixed tool window whose close box is the only way out: no minimise or
  // maximise button, and no entry of its own in the taskbar.
  setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setModal(true);
  setFixedSize(kClientWidth, kClientHeight);
  setFont(FittingFont(font()));

  label1_ = new QLabel(QString::fromUtf8(kNotice), this);
  label1_->setObjectName(QStringLiteral("Label1"));
  label1_->setGeometry(kNoticeRect);
  label1_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  QPalette red = label1_->palette();
  red.setColor(QPalette::WindowText, QColor(255, 0, 0));
  label1_->setPalette(red);

  for (int i = 0; i < 4; ++i) {
    const auto k = static_cast<std::size_t>(i);
    const Row& r = kRows[k];
    lblType_[k] = new QLabel(QString::fromUtf8(r.caption), this);
    lblType_[k]->setObjectName(QStringLiteral("lblType%1").arg(i));
    lblType_[k]->setGeometry(r.label);
    lblType_[k]->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    cmdFind_[k] = new QPushButton(QString::fromUtf8(kFind), this);
    cmdFind_[k]->setObjectName(QStringLiteral("cmdFind%1").arg(i));
    cmdFind_[k]->setGeometry(r.button);
    // Return in a path box must not start a browse.
    cmdFind_[k]->setAutoDefault(false);
    connect(cmdFind_[k], &QPushButton::clicked, this, [this, i] { cmdFind_Click(i); });

    txtFile_[k] = new QLineEdit(this);
    txtFile_[k]->setObjectName(QStringLiteral("txtFile%1").arg(i));
    txtFile_[k]->setGeometry(r.box);
  }

  cmdSheet_ = new QPushButton(QString::fromUtf8(kSheetCaption), this);
  cmdSheet_->setObjectName(QStringLiteral("cmdSheet"));
  cmdSheet_->setGeometry(kSheetRect);
  cmdSheet_->setAutoDefault(false);
  cmdSheet_->setToolTip(QStringLiteral("同梱のこまの画像から選ぶ"));
  sheetMenu_ = new QMenu(cmdSheet_);
  connect(sheetMenu_, &QMenu::aboutToShow, this, &ConfigDialog::FillSheetMenu);
  cmdSheet_->setMenu(sheetMenu_);

  // Tab walks the lines from top to bottom: box, then its browse button.
  for (int i = 0; i < 4; ++i) {
    const auto k = static_cast<std::size_t>(i);
    if (i == 0) setTabOrder(cmdSheet_, cmdFind_[k]);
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
  p_.MsgBox(kNotPicture);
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

QStringList ConfigDialog::ShippedSheets() const {
  QStringList found;
  for (const ShippedSheet& sheet : kShippedSheets) {
    const QString name = QString::fromUtf8(sheet.name);
    if (QFileInfo(QString::fromStdString(FileOf(name))).isFile()) found << name;
  }
  return found;
}

void ConfigDialog::PickSheet(const QString& path) {
  if (path.isEmpty() || !IsPicture(FileOf(path))) return;
  txtFile_[0]->setText(path);
}

void ConfigDialog::FillSheetMenu() {
  sheetMenu_->clear();
  const auto canonical = [this](const QString& path) {
    return QFileInfo(QString::fromStdString(FileOf(path))).canonicalFilePath();
  };
  const QString current = canonical(txtFile_[0]->text());
  const QStringList sheets = ShippedSheets();
  for (const ShippedSheet& shipped : kShippedSheets) {
    const QString sheet = QString::fromUtf8(shipped.name);
    if (!sheets.contains(sheet)) continue;
    QAction* a = sheetMenu_->addAction(
        QStringLiteral("%1（%2）").arg(sheet, QString::fromUtf8(shipped.what)));
    a->setCheckable(true);
    a->setChecked(!current.isEmpty() && canonical(sheet) == current);
    connect(a, &QAction::triggered, this, [this, sheet] { PickSheet(sheet); });
  }
  if (sheets.isEmpty())
    sheetMenu_->addAction(QStringLiteral("（同梱の画像が見つかりません）"))->setEnabled(false);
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
