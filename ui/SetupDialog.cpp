/*
 * Draws a board as a small coloured picture and offers setups in a list, each beside its picture.
 * PreviewOfFile decodes a placement file into a board and hands it to PreviewOf, which asks
 * CellColour about each cell. The dialog does this for each entry while it is being built and
 * keeps the entry's path on its list item. Chosen reads that path back from the current item, so a
 * caller can ask for it once the dialog is accepted.
 */
#include "ui/SetupDialog.h"

#include <QCoreApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "game/Rules.h"
#include "setup/PlacementFile.h"

namespace velmora {
namespace {

struct Texts {
  Q_DECLARE_TR_FUNCTIONS(SetupMenu)
};

// Each cell takes 7 pixels and the grid line before it, and one more line closes the far edge: 8 *
// kBoardSize + 1.
constexpr int kPreviewSide = kBoardSize * (kPreviewCell + 1) + 1;

// The player's types by kind: carriers gold, battleships grey, cruisers
// green, destroyers and the repair ship teal and brown, the submarines
// purple, the mines red, the aircraft white and pale, the transports orange.
constexpr QRgb kTypeColour[kLastType + 1] = {
    0,          0xffe6b800, 0xfff2d65c, 0xff303030, 0xff505050, 0xff747474, 0xff2e7d32, 0xff66bb6a,
    0xff00838f, 0xff8d6e63, 0xff7b1fa2, 0xffe53935, 0xffffffff, 0xffb0bec5, 0xffff8f00};
constexpr QRgb kComColour = 0xffad1457;
constexpr QRgb kGrid = 0xff0d2340, kSea = 0xff1e4f8c, kSetUpSea = 0xff2f6cb3, kIsland = 0xffc8b27a;

// A piece hides the ground under it, so it is tested first. A code of 0 or a type outside
// 1..kLastType falls through to the terrain and never indexes kTypeColour.
QRgb CellColour(const BoardArray& ban, Long x, Long y) {
  const Long code = ban[x][y];
  const Long type = KomaType(code);
  if (code > 0 && type >= 1 && type <= kLastType)
    return SideOf(code) == 0 ? kTypeColour[type] : kComColour;
  if (y == kIslandRow && !IsChannelColumn(x)) return kIsland;
  return IsPlayerSetUpCell(x, y) ? kSetUpSea : kSea;
}

}  // namespace

QImage PreviewOf(const BoardArray& ban) {
  QImage image(kPreviewSide, kPreviewSide, QImage::Format_ARGB32);
  image.fill(kGrid);
  QPainter painter(&image);
  // Board indices start at 1. Column 1 covers pixels 1 to 7 and column 2 starts at 9; pixel 8
  // keeps the grid colour from the fill.
  for (Long x = 1; x <= kBoardSize; ++x)
    for (Long y = 1; y <= kBoardSize; ++y)
      painter.fillRect((x - 1) * (kPreviewCell + 1) + 1, (y - 1) * (kPreviewCell + 1) + 1,
                       kPreviewCell, kPreviewCell, QColor::fromRgba(CellColour(ban, x, y)));
  return image;
}

QImage PreviewOfFile(const QString& path) {
  QFile file(path);
  // The size is compared before anything is read, so a large file of another kind is turned away
  // without being loaded.
  if (!file.open(QIODevice::ReadOnly) || file.size() != static_cast<qint64>(kPlacementFileSize))
    return {};
  const QByteArray read = file.readAll();
  const std::vector<std::uint8_t> bytes(read.begin(), read.end());
  PlacementValues values{};
  if (!DecodePlacement(bytes, values)) return {};
  // Shown as the file holds it; the count check comes when it is loaded.
  BoardArray ban{};
  // The values run down one column after another: the first kBoardSize of them fill x = 1 from y =
  // 1 on, the next ones x = 2.
  for (std::size_t i = 0; i < values.size(); ++i)
    ban[i / kBoardSize + 1][i % kBoardSize + 1] = values[i];
  return PreviewOf(ban);
}

SetupDialog::SetupDialog(const std::vector<SetupEntry>& setups, const QString& last,
                         QWidget* parent)
    : QDialog(parent) {
  setWindowTitle(Texts::tr("配置を選ぶ"));
  list_ = new QListWidget(this);
  list_->setAccessibleName(Texts::tr("配置"));
  list_->setIconSize(QSize(kPreviewSide, kPreviewSide));
  list_->setUniformItemSizes(true);
  list_->setMinimumSize(kPreviewSide * 4, kPreviewSide * 4);
  for (const SetupEntry& setup : setups) {
    auto* item = new QListWidgetItem(setup.caption, list_);
    const QImage preview = PreviewOfFile(setup.path);
    // A file that gives no preview stays in the list without a picture and can still be chosen.
    if (!preview.isNull()) item->setIcon(QIcon(QPixmap::fromImage(preview)));
    item->setData(Qt::UserRole, setup.path);
    item->setToolTip(setup.path);
    if (setup.path == last) list_->setCurrentItem(item);
  }
  // Without a match for the last path, the first setup is selected.
  if (!list_->currentItem() && list_->count() > 0) list_->setCurrentRow(0);

  ok_ = new QPushButton(Texts::tr("この配置にする"), this);
  ok_->setDefault(true);
  auto* cancel = new QPushButton(Texts::tr("キャンセル"), this);
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(list_, &QListWidget::itemActivated, this, &QDialog::accept);
  connect(list_, &QListWidget::currentItemChanged, this,
          [this](QListWidgetItem* now) { ok_->setEnabled(now != nullptr); });
  // The list was filled before the signal above was connected, so the button's first state is set
  // by hand.
  ok_->setEnabled(list_->currentItem() != nullptr);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok_);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(list_);
  layout->addLayout(buttons);
}

QString SetupDialog::Chosen() const {
  const QListWidgetItem* item = list_->currentItem();
  return item ? item->data(Qt::UserRole).toString() : QString();
}

}  // namespace velmora
