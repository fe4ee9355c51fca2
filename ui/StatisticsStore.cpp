/*
 * Turns game summaries into JSON and back, and keeps the list in memory in step with one file on
 * disk. Loading parses the file into the list or, when that fails, renames the file; the outcome
 * of the rename decides whether later writes are allowed. Adding a game rewrites the file from the
 * whole list, so the list must hold the file's games before the first write. Parsing is all or
 * nothing for the same reason.
 */
#include "ui/StatisticsStore.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QSaveFile>
#include <QStandardPaths>
#include <cstdio>
#include <memory>
#include <utility>

#include "ui/LevelMenu.h"
#include "ui/QtPlatform.h"

namespace velmora {
namespace {

// The texts of this file, in their own context, where lupdate finds them.
struct Texts {
  Q_DECLARE_TR_FUNCTIONS(StatisticsStore)
};

const QString kKind = QStringLiteral("velmora-statistics");
// ParseStatistics accepts this number alone, so raising it makes Load set aside the files already
// written.
constexpr int kVersion = 1;
// Far beyond any player's games (a game takes some 200 bytes: this holds
// over half a million), and still read in a few seconds; a longer file is
// no file of ours.
constexpr qint64 kMaxFileBytes = 128 * 1024 * 1024;
constexpr double kMaxMoves = 1e9;

// A JSON number arrives as a double, and only whole ones from 0 to kMaxMoves pass: 12.0 gives 12,
// while 12.5 is cut to 12, differs from it and is refused. The range is tested first because
// casting a double that does not fit the integer type is undefined.
std::optional<Long> MovesOf(const QJsonValue& v) {
  if (!v.isDouble()) return std::nullopt;
  const double d = v.toDouble();
  if (d < 0 || d > kMaxMoves || d != static_cast<double>(static_cast<Long>(d))) return std::nullopt;
  return static_cast<Long>(d);
}

// A game's level by the name the settings keep it under. Files written
// before the levels were counted have none: their games were all played
// against the standard level.
std::optional<ComputerLevel> LevelOf(const QJsonValue& v) {
  if (v.isUndefined()) return ComputerLevel::Standard;
  for (const LevelItemDef& item : LevelItems())
    if (v.isString() && v.toString() == QLatin1String(LevelValue(item.level))) return item.level;
  // An unknown name or a value that is not a string fails the game, and with it the whole file.
  return std::nullopt;
}

// The writing side of LevelOf. Both go through LevelValue, so changing a level's value there makes
// files holding the old one unreadable.
QString LevelName(ComputerLevel level) {
  for (const LevelItemDef& item : LevelItems())
    if (item.level == level) return QString::fromLatin1(LevelValue(item.level));
  return {};
}

std::optional<GameSummary> GameOf(const QJsonValue& v) {
  if (!v.isObject()) return std::nullopt;
  const QJsonObject o = v.toObject();
  const QJsonValue date = o.value("date"), end = o.value("end"), first = o.value("playerFirst"),
                   file = o.value("dataFile"), takeBacks = o.value("takeBacks");
  // A missing field comes back as undefined and fails its type test here; only the level may be
  // absent. Fields with other names are ignored.
  if (!date.isString() || !end.isString() || !first.isBool() || !file.isString() ||
      !takeBacks.isBool())
    return std::nullopt;
  const std::optional<EndRule> rule = EndRuleFromName(end.toString().toStdString());
  const std::optional<Long> player = MovesOf(o.value("playerMoves"));
  const std::optional<Long> com = MovesOf(o.value("computerMoves"));
  const std::optional<ComputerLevel> level = LevelOf(o.value("level"));
  if (!rule || !player || !com || !level) return std::nullopt;
  GameSummary g;
  g.rule = *rule;
  g.playerFirst = first.toBool();
  g.playerMoves = *player;
  g.comMoves = *com;
  g.dataFile = file.toString().toStdString();
  g.takeBacks = takeBacks.toBool();
  g.date = date.toString().toStdString();
  g.level = *level;
  return g;
}

}  // namespace

QString DefaultStatisticsPath() {
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
         QStringLiteral("/statistics.json");
}

QByteArray StatisticsJson(const std::vector<GameSummary>& games) {
  QJsonArray list;
  for (const GameSummary& g : games) {
    QJsonObject o;
    o["date"] = QString::fromStdString(g.date);
    o["end"] = QString::fromUtf8(EndRuleName(g.rule).data(),
                                 static_cast<qsizetype>(EndRuleName(g.rule).size()));
    o["playerFirst"] = g.playerFirst;
    // A double holds whole numbers exactly far beyond the limit MovesOf accepts, so no count is
    // rounded.
    o["playerMoves"] = static_cast<double>(g.playerMoves);
    o["computerMoves"] = static_cast<double>(g.comMoves);
    o["dataFile"] = QString::fromStdString(g.dataFile);
    o["takeBacks"] = g.takeBacks;
    o["level"] = LevelName(g.level);
    list.append(o);
  }
  QJsonObject root;
  root["kind"] = kKind;
  root["version"] = kVersion;
  root["games"] = list;
  return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

std::optional<std::vector<GameSummary>> ParseStatistics(const QByteArray& json) {
  QJsonParseError error{};
  const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
  if (error.error != QJsonParseError::NoError || !doc.isObject()) return std::nullopt;
  const QJsonObject root = doc.object();
  // The default of -1 makes a missing or non-numeric version fail the comparison too.
  if (root.value("kind").toString() != kKind || root.value("version").toInt(-1) != kVersion ||
      !root.value("games").isArray())
    return std::nullopt;
  std::vector<GameSummary> games;
  for (const QJsonValue& v : root.value("games").toArray()) {
    std::optional<GameSummary> g = GameOf(v);
    // Skipping just the bad game would erase it from the disk at the next Add, which writes only
    // what the list holds.
    if (!g) return std::nullopt;
    games.push_back(std::move(*g));
  }
  return games;
}

StatisticsStore::StatisticsStore(QString path) : path_(std::move(path)) {}

QString StatisticsStore::Load() {
  // Set before reading, so that Add does not load again after a failure. Each Load also lifts an
  // earlier ban on writing.
  loaded_ = true;
  writable_ = true;
  games_.clear();
  const QFileInfo info(path_);
  // exists() follows links and is false for one whose target is gone; such a link goes on to be
  // set aside.
  if (!info.exists() && !info.isSymLink()) return {};
  // Only a plain file is read: a folder or a named pipe is set aside unread.
  if (info.isFile() && info.size() <= kMaxFileBytes) {
    QFile file(path_);
    if (file.open(QIODevice::ReadOnly)) {
      // No more than the bound, should the file grow meanwhile.
      if (std::optional<std::vector<GameSummary>> games =
              ParseStatistics(file.read(kMaxFileBytes + 1))) {
        games_ = std::move(*games);
        return {};
      }
    }
  }
  // The QFile has gone out of scope and is closed by now, which matters on Windows, where an open
  // file usually cannot be renamed.
  return SetAside();
}

QString StatisticsStore::SetAside() {
  const QString base = path_ + QStringLiteral(".damaged-") +
                       QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
  QString aside = base;
  // Two files set aside within one second share a base name, so the second gets "-2", the next
  // "-3". Links are tested separately because a dangling one does not count as existing, yet the
  // rename could replace it.
  for (int n = 2; QFileInfo::exists(aside) || QFileInfo(aside).isSymLink(); ++n)
    aside = base + '-' + QString::number(n);
  if (std::rename(QFile::encodeName(path_).constData(), QFile::encodeName(aside).constData()) == 0)
    return Texts::tr(
               "成績のファイルが読めなかったため、次の名前で残しました。\n%1\n"
               "成績は新しいファイルに記録します。")
        .arg(QDir::toNativeSeparators(aside));
  // From here on Add keeps games in memory only, until another Load.
  writable_ = false;
  return Texts::tr(
             "成績のファイルが読めず、名前を変えることもできませんでした。\n%1\n"
             "このファイルはそのまま残し、成績はこの実行の間だけ記録します。")
      .arg(QDir::toNativeSeparators(path_));
}

bool StatisticsStore::Add(const GameSummary& game, QString& why) {
  // Without this the first write would replace the stored games with this one alone.
  if (!loaded_) Load();
  games_.push_back(game);
  if (!writable_) {
    why = Texts::tr("読めなかった成績のファイルの上には書き込みません。");
    return false;
  }
  // The new file is written beside and takes the old one's place only when
  // it is whole.
  if (!QDir().mkpath(QFileInfo(path_).absolutePath())) {
    why = Texts::tr("フォルダーを作れません。");
    return false;
  }
  QSaveFile file(path_);
  const QByteArray text = StatisticsJson(games_);
  // QSaveFile writes to a temporary file that commit() moves into place. If a step before it
  // fails, the temporary file is discarded with the object and the old file is untouched.
  if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit()) {
    why = file.errorString();
    return false;
  }
  return true;
}

void TellAboutStatistics(QWidget* parent, const QString& text) {
  std::unique_ptr<QMessageBox> box =
      MakeMessageBox(text.toStdString(), Buttons::OK, std::string(), parent);
  box->setIcon(QMessageBox::Warning);
  box->exec();
}

}  // namespace velmora
