#pragma once
// The summaries of every finished game, kept in one JSON file in the
// player's data folder beside the game records. The file is replaced whole
// and atomically; one that cannot be read back is set aside under a name of
// its own and a fresh file begins, so nothing is lost without a word.
#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

#include "game/GameSummary.h"

class QWidget;

namespace velmora {

// <AppDataLocation>/statistics.json
QString DefaultStatisticsPath();

// The file's text, and back; nothing for a text of any other shape.
QByteArray StatisticsJson(const std::vector<GameSummary>& games);
std::optional<std::vector<GameSummary>> ParseStatistics(const QByteArray& json);

class StatisticsStore {
 public:
  explicit StatisticsStore(QString path = DefaultStatisticsPath());

  // Reads the file. A missing one is an empty list; a damaged one (not a
  // plain file, too long, not JSON, the wrong shape) is renamed to
  // `<name>.damaged-<date>-<time>` and the list begins empty. Returns what
  // the player must be told, or an empty text.
  QString Load();
  // Adds a game and writes the whole file (loading it first, should Load
  // not have run). False when it could not be
  // written (the old file stays as it was); `why` says why. The game is
  // kept in the list all the same and goes into the next write.
  bool Add(const GameSummary& game, QString& why);

  const std::vector<GameSummary>& Games() const { return games_; }
  const QString& Path() const { return path_; }

 private:
  QString SetAside();
  QString path_;
  std::vector<GameSummary> games_;
  bool loaded_ = false;
  // A damaged file that could not be renamed is never written over.
  bool writable_ = true;
};

// The box that tells the player what Load or Add had to say.
void TellAboutStatistics(QWidget* parent, const QString& text);

}  // namespace velmora
