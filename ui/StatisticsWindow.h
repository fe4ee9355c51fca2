#pragma once
// 成績: the figures of the finished games, for all data files or for one,
// all levels or one, and a chart of their results in the order they were played.
#include <QWidget>
#include <map>
#include <string>
#include <vector>

#include "game/GameSummary.h"

class QComboBox;
class QGridLayout;
class QLabel;

namespace velmora {

// One bar per game, oldest on the left: a win full height, a draw half, a
// loss a third, each in a colour of its own; a line over them follows the
// share of games won so far.
class ResultChart : public QWidget {
  Q_OBJECT
 public:
  explicit ResultChart(QWidget* parent = nullptr);
  void SetOutcomes(std::vector<Outcome> outcomes);
  const std::vector<Outcome>& Outcomes() const { return outcomes_; }

  static QColor ColourOf(Outcome o);
  // Where the bar of the i-th game shown stands.
  QRect BarRect(std::size_t i) const;
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::vector<Outcome> outcomes_;
};

class StatisticsWindow : public QWidget {
  Q_OBJECT
 public:
  explicit StatisticsWindow(QWidget* owner);

  // Shows these games; the data file chosen stays chosen while it has games.
  void ShowGames(const std::vector<GameSummary>& games);

  QComboBox* FileChoice() const { return files_; }
  // すべて, then the levels in the level menu's order.
  QComboBox* LevelChoice() const { return levels_; }
  // The text shown for a figure: "played", "won", "lost", "drawn", "rate",
  // "first", "second", "mean", "streak", "takeBacks", or "end-" and a rule's
  // file name ("end-resigned").
  QString Figure(const std::string& key) const;
  ResultChart* Chart() const { return chart_; }

 private:
  void ShowChoice();
  QLabel* AddFigure(const std::string& key, const QString& caption);

  std::vector<GameSummary> games_;
  QComboBox* files_ = nullptr;
  QComboBox* levels_ = nullptr;
  std::map<std::string, QLabel*> figures_;
  ResultChart* chart_ = nullptr;
  QGridLayout* grid_ = nullptr;
  int rows_ = 0;
};

}  // namespace velmora
