#include "ui/HelpWindow.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <array>
#include <cstring>

#include "ui/BoardRenderer.h"
#include "ui/HelpText.h"
#include "ui/PieceTips.h"
#include "ui/PlaceBeside.h"

namespace velmora {
namespace {

struct Texts {
  Q_DECLARE_TR_FUNCTIONS(HelpWindow)
};

constexpr Rgb kTileBackground = 0xFFFFFFFFu;
// What the window's frame and title take beyond the window itself.
const QSize kWindowFrame(24, 48);

// A verdict as the table writes it, and the colour of its cell.
struct VerdictLook {
  AttackEnd verdict;
  const char* word;  // HelpWindow's source text
  QRgb colour;
};
constexpr std::array kLooks{
    VerdictLook{AttackEnd::Win, QT_TRANSLATE_NOOP("HelpWindow", "勝"), 0xFFC8ECC8u},
    VerdictLook{AttackEnd::Lose, QT_TRANSLATE_NOOP("HelpWindow", "負"), 0xFFF4C4C4u},
    VerdictLook{AttackEnd::Both, QT_TRANSLATE_NOOP("HelpWindow", "相討ち"), 0xFFF2E0A8u},
};

const VerdictLook& LookOf(AttackEnd v) {
  for (const VerdictLook& look : kLooks)
    if (look.verdict == v) return look;
  return kLooks.back();
}

// The player's tile of a type on white, as the board draws it on the sea.
QIcon TileIcon(const Surface& sheet, Long type) {
  if (sheet.Width() < kSpriteSheetMinWidth || sheet.Height() < kSpriteSheetMinHeight) return {};
  Surface tile(kCell, kCell, kTileBackground);
  DrawTile(tile, 0, 0, sheet, static_cast<int>(type));
  QImage image(kCell, kCell, QImage::Format_RGB32);
  for (int y = 0; y < kCell; ++y)
    std::memcpy(image.scanLine(y), tile.Pixels().data() + static_cast<std::size_t>(y) * kCell,
                kCell * sizeof(Rgb));
  return QIcon(QPixmap::fromImage(image));
}

QTableWidgetItem* Cell(const QString& text) {
  auto* item = new QTableWidgetItem(text);
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  item->setTextAlignment(Qt::AlignCenter);
  return item;
}

}  // namespace

HelpWindow::HelpWindow(QWidget* owner) : QWidget(owner, Qt::Window) {
  setWindowTitle(Texts::tr("遊び方"));
  PlaceBesideOwnerWhenFirstShown(this);
  pages_ = new QTabWidget(this);
  rules_ = new QTextBrowser(pages_);
  rules_->setAccessibleName(Texts::tr("ルール"));
  rules_->setHtml(RulesHtml());
  pages_->addTab(rules_, Texts::tr("ルール"));

  auto* piecesPage = new QWidget(pages_);
  auto* legend = new QLabel(
      Texts::tr("行のこまが攻め、列のこまが守ります。勝：攻めたこまが勝ち、守るこまが沈みます。"
                "負：攻めたこまが沈みます。相討ち：両方とも沈みます。—：動かないので攻めません。"),
      piecesPage);
  legend->setWordWrap(true);
  table_ = new QTableWidget(piecesPage);
  table_->setAccessibleName(Texts::tr("こまの一覧"));
  table_->setAccessibleDescription(legend->text());
  table_->setRowCount(kLastType);
  table_->setColumnCount(FirstDefender + kLastType);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setIconSize(QSize(kCell, kCell));
  table_->verticalHeader()->setVisible(false);
  table_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  auto* layout = new QVBoxLayout(piecesPage);
  layout->addWidget(legend);
  layout->addWidget(table_);
  pages_->addTab(piecesPage, Texts::tr("こまの一覧"));

  auto* outer = new QVBoxLayout(this);
  outer->addWidget(pages_);
}

void HelpWindow::ShowGame(const GameState& s, const Surface& sheet) {
  // The items are replaced in their cells, never cleared: what a screen
  // reader holds of a cell stays the cell.
  QStringList heads{Texts::tr("こま"), Texts::tr("数"), Texts::tr("移動"), Texts::tr("飛行")};
  for (Long t = 1; t <= kLastType; ++t) heads << PieceName(s, t);
  table_->setHorizontalHeaderLabels(heads);

  for (Long a = 1; a <= kLastType; ++a) {
    const int row = static_cast<int>(a - 1);
    QTableWidgetItem* name = Cell(PieceName(s, a));
    name->setIcon(TileIcon(sheet, a));
    name->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    table_->setItem(row, Name, name);
    table_->setItem(row, Count, Cell(QString::number(s.KomaCount[a])));
    table_->setItem(row, Range, Cell(QString::number(s.KomaMove[a])));
    table_->setItem(row, Flies, Cell(IsAircraft(a) ? Texts::tr("はい") : Texts::tr("いいえ")));
    for (Long d = 1; d <= kLastType; ++d) {
      const int column = FirstDefender + static_cast<int>(d - 1);
      // A piece that never moves never attacks: its row would tell of
      // battles that cannot be.
      if (s.KomaMove[a] <= 0) {
        table_->setItem(row, column, Cell(QStringLiteral("—")));
        continue;
      }
      const VerdictLook& look = LookOf(AttackEndOf(s, a, d));
      QTableWidgetItem* cell = Cell(QCoreApplication::translate("HelpWindow", look.word));
      cell->setBackground(QColor::fromRgb(look.colour));
      cell->setForeground(Qt::black);
      table_->setItem(row, column, cell);
    }
  }
  table_->resizeColumnsToContents();
  table_->resizeRowsToContents();
  if (!isVisible()) FitTable();
}

// The window opens as large as the whole table wants, as far as the screen
// allows; after that its size is the player's.
void HelpWindow::FitTable() {
  const int frame = 2 * table_->frameWidth();
  // Room for the scroll bar a short screen gives the rows.
  const int bar = table_->verticalScrollBar()->sizeHint().width();
  table_->setMinimumSize(
      table_->horizontalHeader()->length() + frame + bar,
      table_->horizontalHeader()->sizeHint().height() + table_->verticalHeader()->length() + frame);
  QSize wanted = sizeHint();
  table_->setMinimumSize(0, 0);
  if (const QScreen* screen = this->screen())
    wanted = wanted.boundedTo(screen->availableGeometry().size() - kWindowFrame);
  resize(wanted);
}

}  // namespace velmora
