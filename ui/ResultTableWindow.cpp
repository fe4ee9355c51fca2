#include "ui/ResultTableWindow.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QPainter>
#include <QString>
#include <algorithm>

#include "ui/CoreTexts.h"
#include "ui/PlaceBeside.h"

namespace velmora {

namespace {

// FixedSys in the Japanese character set is a Windows font; this one keeps
// the names and the symbols in columns just as well (half-width Latin, full
// width kana and kanji).
constexpr const char* kTableFontFamily = "Noto Sans Mono CJK JP";
constexpr int kPreferredPixelSize = 18;  // 13.5 points at 96 dpi

QFont TableFont() {
  QFont font;
  if (QFontDatabase::hasFamily(QString::fromLatin1(kTableFontFamily))) {
    font.setFamily(QString::fromLatin1(kTableFontFamily));
  } else {
    font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  }
  font.setFixedPitch(true);
  font.setStyleHint(QFont::Monospace);
  // All 15 lines must fit the 272-pixel client area.
  for (int px = kPreferredPixelSize; px > 6; --px) {
    font.setPixelSize(px);
    if (QFontMetrics(font).lineSpacing() * kResultTableLines <= ResultTableWindow::kClientHeight) {
      break;
    }
  }
  return font;
}

}  // namespace

std::vector<PlacedText> LayOutTable(const ResultTable& table, const QFont& font,
                                    TableLayout layout) {
  std::vector<PlacedText> placed;
  if (layout == TableLayout::Lines) {
    for (int i = 0; i < kResultTableLines; ++i) {
      const ResultTableLine& line = table[static_cast<std::size_t>(i)];
      placed.push_back({QString::fromStdString(line.text), i, 0, line.red});
    }
    return placed;
  }
  const QFontMetrics metrics(font);
  int names = 0, column = 1;
  for (const ResultTableLine& line : table) {
    names = std::max(names, metrics.horizontalAdvance(QString::fromStdString(line.head)));
    for (const std::string& cell : line.cells)
      column = std::max(column, metrics.horizontalAdvance(QString::fromStdString(cell)));
  }
  // Half a column between the longest name and the first symbol.
  const int first = names + std::max(column / 2, metrics.horizontalAdvance(QLatin1Char(' ')));
  for (int i = 0; i < kResultTableLines; ++i) {
    const ResultTableLine& line = table[static_cast<std::size_t>(i)];
    placed.push_back({QString::fromStdString(line.head), i, 0, line.red});
    for (std::size_t j = 0; j < line.cells.size(); ++j) {
      const QString cell = QString::fromStdString(line.cells[j]);
      if (cell.isEmpty()) continue;
      const int left = first + static_cast<int>(j) * column;
      placed.push_back({cell, i, left + (column - metrics.horizontalAdvance(cell)) / 2, line.red});
    }
  }
  return placed;
}

ResultTableWindow::ResultTableWindow(QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint) {
  setWindowTitle(QCoreApplication::translate("ResultTableWindow", "勝敗表"));
  PlaceBesideOwnerWhenFirstShown(this);
  setFont(TableFont());
  setAttribute(Qt::WA_DeleteOnClose);
  setAttribute(Qt::WA_OpaquePaintEvent);
  SetClientWidth(kClientWidth);
}

int ResultTableWindow::LineHeight() const { return QFontMetrics(font()).lineSpacing(); }

void ResultTableWindow::SetClientWidth(int width) {
  setFixedSize(width, kClientHeight);
  // Sharp text on a high-DPI screen: the image has the screen's pixels.
  const qreal ratio = devicePixelRatioF();
  image_ = QImage(qRound(width * ratio), qRound(kClientHeight * ratio), QImage::Format_RGB32);
  image_.setDevicePixelRatio(ratio);
  image_.fill(palette().color(QPalette::Window));
}

void ResultTableWindow::PrintTable(const ResultTable& table) {
  const QFontMetrics metrics(font());
  placed_ = LayOutTable(table, font(), layout_);
  // A data file with longer names or header than the game's own widens the
  // window to its widest line rather than cutting the columns off.
  int widest = 0;
  for (const PlacedText& t : placed_)
    widest = std::max(widest, t.x + metrics.horizontalAdvance(t.text));
  const int width = std::max(kClientWidth, widest);
  if (width != this->width()) SetClientWidth(width);

  image_.fill(palette().color(QPalette::Window));
  QPainter painter(&image_);
  painter.setFont(font());
  for (const PlacedText& t : placed_) {
    painter.setPen(t.red ? QColor(255, 0, 0) : QColor(0, 0, 0));
    painter.drawText(t.x, metrics.ascent() + t.line * metrics.lineSpacing(), t.text);
  }
  painter.end();
  update();
}

void ResultTableWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(QPoint(0, 0), image_);
}

void ResultTableWindow::closeEvent(QCloseEvent* event) {
  if (onUnload) onUnload();
  event->accept();
}

ResultTableController::ResultTableController(QWidget* mainWindow) : mainWindow_(mainWindow) {}

ResultTableController::~ResultTableController() {
  // The window calls back into this object when closed; it goes first.
  delete window_.data();
}

void ResultTableController::WriteWL(const GameState& s, std::int32_t currentKoma) {
  if (!s.ResultTableOn) return;
  if (currentKoma == lastWLKoma_) return;
  // With the option on the window is normally up already; if it is not,
  // asking for the table brings it up first.
  if (!window_) {
    Form_Load(s);
    if (!window_ || currentKoma == lastWLKoma_) return;
  }
  window_->PrintTable(BuildResultTable(s, currentKoma));
  ++drawCount_;
  lastWLKoma_ = currentKoma;
}

void ResultTableController::SetVisible(const GameState& s, bool visible) {
  if (visible) {
    if (!window_) {
      Form_Load(s);
    } else {
      window_->show();
    }
  } else if (window_) {
    window_->hide();
  }
}

QWidget* ResultTableController::Window() const { return window_.data(); }

void ResultTableController::Form_Load(const GameState& s) {
  window_ = new ResultTableWindow(mainWindow_);
  // The game's own way in Japanese; in English, whose names are longer and
  // whose font need not keep the symbols in step with them, in columns.
  window_->SetLayout(CoreTextsTranslated() ? TableLayout::Columns : TableLayout::Lines);
  window_->onUnload = [this] { Form_Unload(); };
  // A new window is blank, whatever was drawn in the last one.
  lastWLKoma_ = 0;
  // The table goes into the window's picture before it is shown, so its
  // first paint has it: no waiting for the window's events, which would let
  // a timer tick run game code in the middle of the click that opened it.
  WriteWL(s, 16);
  window_->show();
}

void ResultTableController::Form_Unload() {
  lastWLKoma_ = 0;
  // The closed window deletes itself; a later show makes a new one.
  window_ = nullptr;
  if (onClosed) onClosed();
}

}  // namespace velmora
