/*
 * Shows the tally of the finished games that match the chosen data file and level, as captioned
 * figures in a grid and as a painted chart. ShowGames stores the list and rebuilds the file
 * choice, then ShowChoice reads both boxes, counts the games and fills labels and chart; a change
 * in either box runs ShowChoice again. The constructor creates the labels under string keys, and
 * ShowChoice finds them by the same keys, so the two must change together.
 */
#include "ui/StatisticsWindow.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPolygonF>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <optional>

#include "ui/LevelMenu.h"
#include "ui/PlaceBeside.h"

namespace velmora {
namespace {

// The texts of this file, in their own context, where lupdate finds them.
struct Texts {
  Q_DECLARE_TR_FUNCTIONS(StatisticsWindow)
};
QString Tr(const char* text) { return Texts::tr(text); }

QString CountsText(const ResultCounts& c) {
  return Texts::tr("%1局　%2勝 %3敗 %4分").arg(c.played).arg(c.won).arg(c.lost).arg(c.drawn);
}

// With no games there is no rate, and the dash also avoids a division by zero. Otherwise 1 win in
// 3 games gives 33.3%.
QString RateText(const ResultCounts& c) {
  if (c.played == 0) return Texts::tr("―");
  return QStringLiteral("%1%").arg(100.0 * c.won / c.played, 0, 'f', 1);
}

std::string RuleKey(EndRule rule) { return "end-" + std::string(EndRuleName(rule)); }

constexpr std::size_t kChartGames = 100;  // the latest games the chart shows
constexpr int kChartWidth = 400;
constexpr int kChartHeight = 120;
constexpr int kChartMargin = 4;

}  // namespace

ResultChart::ResultChart(QWidget* parent) : QWidget(parent) {
  setMinimumSize(kChartWidth, kChartHeight);
}

QSize ResultChart::sizeHint() const { return {kChartWidth, kChartHeight}; }

void ResultChart::SetOutcomes(std::vector<Outcome> outcomes) {
  outcomes_ = std::move(outcomes);
  update();
}

QColor ResultChart::ColourOf(Outcome o) {
  switch (o) {
    case Outcome::Won: return {0x2e, 0x8b, 0x57};
    case Outcome::Lost: return {0xc0, 0x39, 0x2b};
    case Outcome::Drawn: return {0x95, 0x95, 0x95};
    case Outcome::None:
    case Outcome::Abandoned: break;
  }
  // White for outcomes that are no result; ShowChoice filters these out before they reach the
  // chart.
  return {0xff, 0xff, 0xff};
}

// The index counts from the oldest of all outcomes, not from the first bar drawn: with 150
// outcomes, 0 to 49 give an empty rectangle. For index 52 at the minimum size, step is 392 / 100 =
// 3.92, left is 4 + 7 = 11 and right is 4 + 11 = 15, so the bar is 3 pixels wide after the gap.
// The full height is 112, a draw 56, a loss 37.
QRect ResultChart::BarRect(std::size_t i) const {
  const std::size_t shown = std::min(outcomes_.size(), kChartGames);
  const std::size_t first = outcomes_.size() - shown;
  if (i < first || i >= outcomes_.size()) return {};
  const double inner = width() - 2 * kChartMargin;
  // Room for at least ten bars, so that a few games do not stretch across the chart: three at
  // width 400 get 39.2 pixels each.
  const double step = inner / static_cast<double>(std::max<std::size_t>(shown, 10));
  const int left = kChartMargin + static_cast<int>(step * static_cast<double>(i - first));
  // Computed as the next bar's left edge is, so rounding neither opens gaps nor adds up along the
  // row.
  const int right = kChartMargin + static_cast<int>(step * static_cast<double>(i - first + 1));
  const int full = height() - 2 * kChartMargin;
  int h = full;
  if (outcomes_[i] == Outcome::Drawn) h = full / 2;
  if (outcomes_[i] == Outcome::Lost) h = full / 3;
  // One pixel between bars while there is room for it.
  const int w = std::max(1, right - left - (right - left > 3 ? 1 : 0));
  return {left, height() - kChartMargin - h, w, h};
}

void ResultChart::paintEvent(QPaintEvent*) {
  // The ground, frame and line of the palette, light or dark; the bars keep
  // their colours of a result.
  QPainter painter(this);
  painter.fillRect(rect(), palette().color(QPalette::Base));
  painter.setPen(palette().color(QPalette::Mid));
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
  // The same first index as in BarRect, so every bar painted below has a rectangle.
  const std::size_t first = outcomes_.size() - std::min(outcomes_.size(), kChartGames);
  QPolygonF rate;
  int won = 0;
  for (std::size_t i = 0; i < outcomes_.size(); ++i) {
    // Wins are counted before the skip, so the line gives the share over all the outcomes, not
    // just those shown. With 150 of them its first point already covers 51 games.
    if (outcomes_[i] == Outcome::Won) ++won;
    if (i < first) continue;
    const QRect bar = BarRect(i);
    painter.fillRect(bar, ColourOf(outcomes_[i]));
    const double share = static_cast<double>(won) / static_cast<double>(i + 1);
    // A share of 1 lies at the top margin and 0 at the bottom one; at height 120 a half lies at 4
    // + 0.5 * 112 = 60.
    rate << QPointF(bar.center().x(), kChartMargin + (1.0 - share) * (height() - 2 * kChartMargin));
  }
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(palette().color(QPalette::Text), 2));
  painter.drawPolyline(rate);
}

// Qt::Window makes this a window of its own, while the owner as its parent still deletes it.
StatisticsWindow::StatisticsWindow(QWidget* owner) : QWidget(owner, Qt::Window) {
  setWindowTitle(Texts::tr("成績"));
  PlaceBesideOwnerWhenFirstShown(this);
  auto* layout = new QVBoxLayout(this);

  auto* choice = new QHBoxLayout;
  auto* filesLabel = new QLabel(Texts::tr("データファイル:"), this);
  files_ = new QComboBox(this);
  filesLabel->setBuddy(files_);
  choice->addWidget(filesLabel);
  choice->addWidget(files_, 1);
  auto* levelsLabel = new QLabel(Texts::tr("強さ:"), this);
  levels_ = new QComboBox(this);
  levelsLabel->setBuddy(levels_);
  // Entry 0 means no filter, so the levels start at 1; ShowChoice subtracts 1 to index LevelItems
  // and relies on this order.
  levels_->addItem(Texts::tr("すべて"));
  for (const LevelItemDef& item : LevelItems())
    levels_->addItem(QCoreApplication::translate(kLevelContext, item.caption));
  choice->addWidget(levelsLabel);
  choice->addWidget(levels_);
  layout->addLayout(choice);

  grid_ = new QGridLayout;
  layout->addLayout(grid_);
  AddFigure("played", Texts::tr("対局数"));
  AddFigure("won", Texts::tr("勝ち"));
  AddFigure("lost", Texts::tr("負け"));
  AddFigure("drawn", Texts::tr("引き分け"));
  AddFigure("rate", Texts::tr("勝率"));
  AddFigure("first", Texts::tr("先攻"));
  AddFigure("second", Texts::tr("後攻"));
  AddFigure("mean", Texts::tr("平均手数（両軍）"));
  AddFigure("streak", Texts::tr("最長連勝"));
  AddFigure("takeBacks", Texts::tr("待ったを使った対局"));
  auto* ends = new QLabel(Texts::tr("決着の内訳"), this);
  ends->setStyleSheet(QStringLiteral("font-weight: bold"));
  // The heading spans both columns and advances rows_ itself, so that the next figure goes below
  // it.
  grid_->addWidget(ends, rows_++, 0, 1, 2);
  // Every way a game can end but by not ending, by its label of the table.
  for (const EndRuleRow& r : EndRules())
    if (r.rule != EndRule::None) AddFigure(RuleKey(r.rule), Tr(r.label));

  layout->addWidget(new QLabel(
      Texts::tr("結果の推移（右ほど新しい。緑 勝ち、灰 引き分け、赤 負け、線 勝率）"), this));
  chart_ = new ResultChart(this);
  chart_->setAccessibleName(Texts::tr("結果の推移"));
  layout->addWidget(chart_);
  // Holds the window at the size the layout asks for, so the player cannot resize it.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  // Connected only now, because filling the level box above changes its index, and ShowChoice
  // needs the labels and the chart to exist.
  connect(files_, &QComboBox::currentIndexChanged, this, [this] { ShowChoice(); });
  connect(levels_, &QComboBox::currentIndexChanged, this, [this] { ShowChoice(); });
  ShowGames({});
}

// A key used twice would leave the earlier label on screen but never updated, as the map keeps
// only the later one.
QLabel* StatisticsWindow::AddFigure(const std::string& key, const QString& caption) {
  auto* name = new QLabel(caption, this);
  auto* value = new QLabel(this);
  value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // A screen reader hears the figure with its caption.
  value->setAccessibleName(caption);
  name->setBuddy(value);
  grid_->addWidget(name, rows_, 0);
  grid_->addWidget(value, rows_++, 1);
  figures_[key] = value;
  return value;
}

void StatisticsWindow::ShowGames(const std::vector<GameSummary>& games) {
  games_ = games;
  // Remembered by text, since the file's position may differ in the new list.
  const QString chosen = files_->currentIndex() > 0 ? files_->currentText() : QString();
  {
    // Clearing and refilling change the index, which would run ShowChoice on a half-built list; it
    // is called once after the block instead.
    const QSignalBlocker quiet(files_);
    files_->clear();
    files_->addItem(Texts::tr("すべて"));
    for (const std::string& file : DataFilesOf(games_))
      files_->addItem(QString::fromStdString(file));
    // findText gives -1 when the chosen file has no games left, and the choice then falls back to
    // entry 0.
    const int again = chosen.isEmpty() ? 0 : files_->findText(chosen);
    files_->setCurrentIndex(std::max(again, 0));
  }
  ShowChoice();
}

void StatisticsWindow::ShowChoice() {
  GameChoice choice;
  if (files_->currentIndex() > 0) choice.dataFile = files_->currentText().toStdString();
  if (levels_->currentIndex() > 0)
    choice.level = LevelItems()[static_cast<std::size_t>(levels_->currentIndex() - 1)].level;
  const Tally t = TallyOf(games_, choice);
  // A key missing from the map would be inserted with a null label and dereferenced here, so each
  // one must have been added in the constructor.
  figures_["played"]->setText(Texts::tr("%1局").arg(t.all.played));
  figures_["won"]->setText(Texts::tr("%1局").arg(t.all.won));
  figures_["lost"]->setText(Texts::tr("%1局").arg(t.all.lost));
  figures_["drawn"]->setText(Texts::tr("%1局").arg(t.all.drawn));
  figures_["rate"]->setText(RateText(t.all));
  figures_["first"]->setText(CountsText(t.first));
  figures_["second"]->setText(CountsText(t.second));
  figures_["mean"]->setText(Texts::tr("%1手").arg(t.meanMoves, 0, 'f', 1));
  figures_["streak"]->setText(Texts::tr("%1連勝").arg(t.longestWinStreak));
  figures_["takeBacks"]->setText(Texts::tr("%1局").arg(t.withTakeBacks));
  // Skips None just as the constructor does, since that rule has no label.
  for (const EndRuleRow& r : EndRules())
    if (r.rule != EndRule::None)
      figures_[RuleKey(r.rule)]->setText(
          Texts::tr("%1局").arg(t.byRule[static_cast<std::size_t>(r.rule)]));

  std::vector<Outcome> outcomes;
  for (const GameSummary& g : games_) {
    const Outcome o = OutcomeOf(g.rule);
    // The chart shows the games played to a result.
    if (o != Outcome::None && o != Outcome::Abandoned && choice.Takes(g)) outcomes.push_back(o);
  }
  chart_->SetOutcomes(std::move(outcomes));
}

// Looks up with find, so an unknown key gives an empty text and adds nothing to the map.
QString StatisticsWindow::Figure(const std::string& key) const {
  auto it = figures_.find(key);
  return it == figures_.end() ? QString() : it->second->text();
}

}  // namespace velmora
