// The statistics: the store's file, a damaged file set aside, a write that
// cannot be made, the window's figures and chart, and the main window
// keeping every finished game.
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPalette>
#include <QPushButton>
#include <QTemporaryDir>
#include <memory>
#include <vector>

#include "game/MenuTable.h"
#include "tests/support/FifoGuard.h"
#include "tests/ui/QtTestEnvironment.h"
#include "ui/MainWindow.h"
#include "ui/RecordStore.h"
#include "ui/StatisticsStore.h"
#include "ui/StatisticsWindow.h"
#include "ui/SurfaceView.h"

namespace velmora {
namespace {

GameSummary G(EndRule rule, bool first, Long player, Long com, const char* file,
              const char* date = "2025-03-01T10:00:00",
              ComputerLevel level = ComputerLevel::Standard) {
  GameSummary g;
  g.level = level;
  g.rule = rule;
  g.playerFirst = first;
  g.playerMoves = player;
  g.comMoves = com;
  g.dataFile = file;
  g.date = date;
  return g;
}

// Oldest first, and the order counts: the chart and the streaks follow it. Won, lost, won, drawn,
// over two files and three levels; the first and third games take the default level. The expected
// figures of the window tests are worked out from these four games.
const std::vector<GameSummary> kGames = {
    G(EndRule::ComStuck, true, 20, 19, "easydata.dat"),
    G(EndRule::Resigned, false, 3, 4, "海戦.dat", "2025-03-02T11:00:00", ComputerLevel::Strong),
    G(EndRule::PlayerLanded, true, 31, 30, "easydata.dat"),
    G(EndRule::Draw, false, 40, 40, "easydata.dat", "2025-03-03T12:00:00", ComputerLevel::Fair),
};

// True only when all bytes were taken. The file closes as f goes out of scope, so a caller can
// read the path straight after.
bool WriteFile(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// A file that cannot be opened reads as empty, so comparing with bytes that are not empty also
// shows that the file is there.
QByteArray ReadFile(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// QDir::System is needed for the FIFO and the link to a device: a plain listing leaves out entries
// that are neither regular files nor folders.
QStringList Aside(const QString& folder) {
  return QDir(folder).entryList({"statistics.json.damaged-*"}, QDir::AllEntries | QDir::System);
}

class StatisticsStoreTest : public ::testing::Test {
 protected:
  QTemporaryDir dir_;
  // Not created by the fixture. KeepsEveryGameAcrossRuns does not create it either, so there the
  // store has to make the folder with its first Add.
  QString Folder() const { return dir_.path() + "/成績"; }
  QString Path() const { return Folder() + "/statistics.json"; }
};

TEST_F(StatisticsStoreTest, KeepsEveryGameAcrossRuns) {
  {
    StatisticsStore store(Path());
    EXPECT_TRUE(store.Load().isEmpty()) << "no file yet is no fault";
    QString why;
    for (const GameSummary& g : kGames) ASSERT_TRUE(store.Add(g, why)) << why.toStdString();
  }
  StatisticsStore again(Path());
  EXPECT_TRUE(again.Load().isEmpty());
  EXPECT_EQ(again.Games(), kGames);
  EXPECT_EQ(QDir(Folder()).entryList(QDir::Files), QStringList{"statistics.json"})
      << "no temporary file stays behind";
}

struct Damage {
  const char* name;
  QByteArray text;  // empty: a folder stands where the file should
};

void PrintTo(const Damage& d, std::ostream* os) { *os << d.name; }

// The store fixture is already a Test, so the parameter comes in through WithParamInterface;
// TestWithParam would add a second Test base.
class StatisticsDamaged : public StatisticsStoreTest,
                          public ::testing::WithParamInterface<Damage> {};

TEST_P(StatisticsDamaged, IsSetAsideAndAFreshFileBegins) {
  ASSERT_TRUE(QDir().mkpath(Folder()));
  // The folder gets a subfolder, so it cannot be removed as an empty one could; it has to be moved
  // aside whole.
  if (GetParam().text.isEmpty()) ASSERT_TRUE(QDir().mkpath(Path() + "/inside"));
  else ASSERT_TRUE(WriteFile(Path(), GetParam().text));

  StatisticsStore store(Path());
  const QString told = store.Load();
  EXPECT_TRUE(store.Games().empty());
  const QStringList aside = Aside(Folder());
  ASSERT_EQ(aside.size(), 1) << aside.join(' ').toStdString();
  EXPECT_TRUE(told.contains(aside[0])) << told.toStdString();
  if (!GetParam().text.isEmpty()) {
    EXPECT_EQ(ReadFile(Folder() + '/' + aside[0]), GetParam().text) << "kept as it was";
  }

  QString why;
  ASSERT_TRUE(store.Add(kGames[0], why)) << why.toStdString();
  StatisticsStore again(Path());
  EXPECT_TRUE(again.Load().isEmpty());
  EXPECT_EQ(again.Games(), std::vector<GameSummary>{kGames[0]});
}

QByteArray WithGame(const char* game) {
  return QByteArray(R"({"kind": "velmora-statistics", "version": 1, "games": [)") + game + "]}";
}

// The damaged cases change this text with replace, which does nothing when the pattern is not
// found. The spelling and the spaces here have to match those patterns; otherwise a case would
// hold a valid file and fail for that reason.
const char* const kGoodGame =
    R"({"date": "d", "end": "resigned", "playerFirst": true, "playerMoves": 1,
        "computerMoves": 2, "dataFile": "x.dat", "takeBacks": false})";

// CutShort keeps 60 bytes. The opening up to the bracket takes 55, so the cut falls inside the
// first key of the game. Folder carries an empty text, which is the sign for the test to make a
// folder.
INSTANTIATE_TEST_SUITE_P(
    Kinds, StatisticsDamaged,
    ::testing::Values(
        Damage{"NotJson", "{\"kind\": \"velmora-statistics\", \"games\": ["},
        Damage{"CutShort", WithGame(kGoodGame).left(60)},
        Damage{"NotOurs", R"({"kind": "something else", "version": 1, "games": []})"},
        Damage{"LaterVersion", R"({"kind": "velmora-statistics", "version": 2, "games": []})"},
        Damage{"GamesNoList", R"({"kind": "velmora-statistics", "version": 1, "games": {}})"},
        Damage{"UnknownEnd", WithGame(kGoodGame).replace("resigned", "surrender")},
        Damage{"NegativeMoves",
               WithGame(kGoodGame).replace("\"playerMoves\": 1", "\"playerMoves\": -1")},
        Damage{"FractionalMoves",
               WithGame(kGoodGame).replace("\"playerMoves\": 1", "\"playerMoves\": 1.5")},
        Damage{"FieldMissing", WithGame(kGoodGame).replace("\"takeBacks\": false", "\"x\": 0")},
        Damage{"UnknownLevel",
               WithGame(kGoodGame).replace("\"x.dat\"", "\"x.dat\", \"level\": \"expert\"")},
        Damage{"LevelNotAName",
               WithGame(kGoodGame).replace("\"x.dat\"", "\"x.dat\", \"level\": 1")},
        Damage{"Folder", {}}),
    [](const auto& c) { return std::string(c.param.name); });

// A file of many games, longer than the bound that once set such a file
// aside, is read whole.
TEST_F(StatisticsStoreTest, ALargeValidFileIsRead) {
  ASSERT_TRUE(QDir().mkpath(Folder()));
  constexpr int kMany = 300000;
  QByteArray games = kGoodGame;
  // Room for the games and their commas at once, about 141 bytes times 300000 or 42 million, so
  // the appends need not move the data as it grows. The loop starts at 1 because the first game is
  // already in.
  games.reserve(kMany * (games.size() + 1));
  for (int i = 1; i < kMany; ++i) games.append(',').append(kGoodGame);
  const QByteArray json = WithGame(games.constData());
  ASSERT_GT(json.size(), 40 * 1000 * 1000);
  ASSERT_TRUE(WriteFile(Path(), json));
  StatisticsStore store(Path());
  EXPECT_TRUE(store.Load().isEmpty());
  EXPECT_EQ(store.Games().size(), static_cast<std::size_t>(kMany));
  EXPECT_TRUE(Aside(Folder()).isEmpty());
}

// The good game of the damaged cases, written before the levels were kept:
// it was played against the standard level. With its level, it keeps it.
TEST_F(StatisticsStoreTest, TheGoodGameOfTheDamagedCasesReads) {
  // Shows that the text the damaged cases start from is valid, so they are refused for their own
  // change and not for a fault they share.
  const auto games = ParseStatistics(WithGame(kGoodGame));
  ASSERT_TRUE(games);
  ASSERT_EQ(games->size(), 1u);
  EXPECT_EQ((*games)[0], G(EndRule::Resigned, true, 1, 2, "x.dat", "d"));
  const auto fair =
      ParseStatistics(WithGame(kGoodGame).replace("\"x.dat\"", "\"x.dat\", \"level\": \"fair\""));
  ASSERT_TRUE(fair);
  EXPECT_EQ((*fair)[0], G(EndRule::Resigned, true, 1, 2, "x.dat", "d", ComputerLevel::Fair));
}

// A folder where no file may be created: the write fails, says so, and the
// file of the games before stays whole.
TEST_F(StatisticsStoreTest, AWriteThatCannotBeMadeLeavesTheOldFile) {
  ASSERT_TRUE(QDir().mkpath(Folder()));
  const QByteArray before = StatisticsJson({kGames[0]});
  ASSERT_TRUE(WriteFile(Path(), before));
  // A temporary folder is open to its owner alone. The child may run as another user, who needs to
  // read and enter this folder to reach the file.
  QFile::setPermissions(dir_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                         QFile::ReadOther | QFile::ExeOther);
  // The file itself may be written by anyone, so the refusal has to come from the folder. A store
  // that wrote over the file in place would succeed here and report w.
  QFile::setPermissions(
      Path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther | QFile::WriteOther);
  QFile::setPermissions(Folder(),
                        QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
  // A failed expectation in the child would be lost with its process, so the child sends one
  // letter through the pipe and the parent does the checking.
  int pipeEnds[2];
  ASSERT_EQ(::pipe(pipeEnds), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // Root may write anywhere; the write is tried as an ordinary user then.
    char result = 's';
    // The user id is given up last: once it is gone, the process no longer has the right to change
    // its groups. An ordinary user skips the three calls, and if one fails the result stays s.
    if (::geteuid() != 0 ||
        (::setgroups(0, nullptr) == 0 && ::setgid(65534) == 0 && ::setuid(65534) == 0)) {
      StatisticsStore store(Path());
      QString why;
      // Evaluated in this order: Load first, since an unread file would make the Add meaningless,
      // then Add, and the reason is looked at after a failed Add.
      result = !store.Load().isEmpty()     ? 'l'
               : store.Add(kGames[1], why) ? 'w'
               : why.isEmpty()             ? 'e'
                                           : 'f';
    }
    // _exit follows at once and runs no destructors, so the child's copy of the fixture cannot
    // delete the folder that the parent still has to look at.
    [[maybe_unused]] const auto n = ::write(pipeEnds[1], &result, 1);
    ::_exit(0);
  }
  ::close(pipeEnds[1]);
  // The parent has closed its own write end, so if the child dies without writing, read returns at
  // the end of the pipe, result stays 0 and the comparison with f fails.
  char result = 0;
  [[maybe_unused]] const auto n = ::read(pipeEnds[0], &result, 1);
  ::close(pipeEnds[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  // Given back before the skip can return, so that the fixture can empty and remove the folder on
  // either path.
  QFile::setPermissions(Folder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  if (result == 's') GTEST_SKIP() << "cannot leave root";
  EXPECT_EQ(result, 'f') << "l: the file did not read, w: it was written, e: no reason given";
  EXPECT_EQ(ReadFile(Path()), before);
  EXPECT_EQ(QDir(Folder()).entryList(QDir::Files), QStringList{"statistics.json"});
}

TEST(StatisticsWindow, ShowsTheFiguresOfAllFilesOrOneAndAllLevelsOrOne) {
  StatisticsWindow w(nullptr);
  w.ShowGames(kGames);
  w.show();
  ASSERT_EQ(w.FileChoice()->count(), 3);
  EXPECT_EQ(w.FileChoice()->itemText(0), QStringLiteral("すべて"));
  EXPECT_EQ(w.FileChoice()->itemText(2), QStringLiteral("海戦.dat"));
  ASSERT_EQ(w.LevelChoice()->count(), 4);
  EXPECT_EQ(w.LevelChoice()->itemText(0), QStringLiteral("すべて"));
  EXPECT_EQ(w.LevelChoice()->itemText(2), QStringLiteral("強い"));
  // Row 0, 0 takes in four games of 39, 7, 61 and 80 moves, both sides counted: 187 / 4 = 46.75,
  // shown as 46.8. The streak is the longest run of wins: won, lost, won, drawn gives 1, while row
  // 1, 0 leaves the lost game out and joins the two wins to 2. Row 2, 3 has no games, so its rate
  // is a dash and its mean 0.
  struct Case {
    int choice, level;
    const char *played, *won, *rate, *first, *second, *mean, *streak, *resigned, *landed;
    std::vector<Outcome> chart;
  };
  using O = Outcome;
  // clang-format off
  const Case cases[] = {
      {0, 0, "4局", "2局", "50.0%", "2局　2勝 0敗 0分", "2局　0勝 1敗 1分", "46.8手", "1連勝", "1局", "1局", {O::Won, O::Lost, O::Won, O::Drawn}},
      {1, 0, "3局", "2局", "66.7%", "2局　2勝 0敗 0分", "1局　0勝 0敗 1分", "60.0手", "2連勝", "0局", "1局", {O::Won, O::Won, O::Drawn}},
      {2, 0, "1局", "0局", "0.0%",  "0局　0勝 0敗 0分", "1局　0勝 1敗 0分", "7.0手",  "0連勝", "1局", "0局", {O::Lost}},
      {0, 1, "2局", "2局", "100.0%", "2局　2勝 0敗 0分", "0局　0勝 0敗 0分", "50.0手", "2連勝", "0局", "1局", {O::Won, O::Won}},
      {0, 2, "1局", "0局", "0.0%",  "0局　0勝 0敗 0分", "1局　0勝 1敗 0分", "7.0手",  "0連勝", "1局", "0局", {O::Lost}},
      {1, 3, "1局", "0局", "0.0%",  "0局　0勝 0敗 0分", "1局　0勝 0敗 1分", "80.0手", "0連勝", "0局", "0局", {O::Drawn}},
      {2, 3, "0局", "0局", "―",     "0局　0勝 0敗 0分", "0局　0勝 0敗 0分", "0.0手",  "0連勝", "0局", "0局", {}},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "file " << c.choice << " level " << c.level);
    w.FileChoice()->setCurrentIndex(c.choice);
    w.LevelChoice()->setCurrentIndex(c.level);
    EXPECT_EQ(w.Chart()->Outcomes(), c.chart);
    EXPECT_EQ(w.Figure("played"), QString::fromUtf8(c.played));
    EXPECT_EQ(w.Figure("won"), QString::fromUtf8(c.won));
    EXPECT_EQ(w.Figure("rate"), QString::fromUtf8(c.rate));
    EXPECT_EQ(w.Figure("first"), QString::fromUtf8(c.first));
    EXPECT_EQ(w.Figure("second"), QString::fromUtf8(c.second));
    EXPECT_EQ(w.Figure("mean"), QString::fromUtf8(c.mean));
    EXPECT_EQ(w.Figure("streak"), QString::fromUtf8(c.streak));
    EXPECT_EQ(w.Figure("end-resigned"), QString::fromUtf8(c.resigned));
    EXPECT_EQ(w.Figure("end-player-landed"), QString::fromUtf8(c.landed));
  }
  // New games keep the file and the level chosen.
  std::vector<GameSummary> more = kGames;
  // A second game in 海戦.dat, but at the standard level. With the strong level still chosen the
  // count stays 1, and with the choice of level lifted it becomes 2.
  more.push_back(G(EndRule::ComLanded, true, 5, 5, "海戦.dat"));
  w.FileChoice()->setCurrentIndex(2);
  w.LevelChoice()->setCurrentIndex(2);
  w.ShowGames(more);
  EXPECT_EQ(w.FileChoice()->currentText(), QStringLiteral("海戦.dat"));
  EXPECT_EQ(w.LevelChoice()->currentText(), QStringLiteral("強い"));
  EXPECT_EQ(w.Figure("played"), QStringLiteral("1局"));
  w.LevelChoice()->setCurrentIndex(0);
  EXPECT_EQ(w.Figure("played"), QStringLiteral("2局"));
  w.close();
}

TEST(StatisticsWindow, TheChartDrawsABarPerGameInItsResultsColour) {
  StatisticsWindow w(nullptr);
  w.ShowGames(kGames);
  w.show();
  ResultChart* chart = w.Chart();
  ASSERT_EQ(chart->Outcomes(),
            (std::vector<Outcome>{Outcome::Won, Outcome::Lost, Outcome::Won, Outcome::Drawn}));
  const QImage image = chart->grab().toImage();
  for (std::size_t i = 0; i < chart->Outcomes().size(); ++i) {
    SCOPED_TRACE(i);
    const QRect bar = chart->BarRect(i);
    ASSERT_FALSE(bar.isEmpty());
    if (i > 0) { EXPECT_GT(bar.left(), chart->BarRect(i - 1).right()) << "oldest on the left"; }
    // Near the foot of the bar, below the rate line.
    const QPoint foot(bar.left() + 1, bar.bottom() - 1);
    EXPECT_EQ(image.pixelColor(foot), ResultChart::ColourOf(chart->Outcomes()[i]));
  }
  EXPECT_GT(chart->BarRect(0).height(), chart->BarRect(3).height()) << "a win stands above a draw";
  EXPECT_GT(chart->BarRect(3).height(), chart->BarRect(1).height()) << "a draw above a loss";
  w.close();
}

// Under a dark palette the chart's ground and frame are the palette's, not
// white; the bars keep their colours.
TEST(StatisticsWindow, TheChartTakesThePalettesColours) {
  StatisticsWindow w(nullptr);
  QPalette dark = w.palette();
  dark.setColor(QPalette::Base, QColor(0x20, 0x20, 0x24));
  dark.setColor(QPalette::Window, QColor(0x30, 0x30, 0x34));
  dark.setColor(QPalette::Text, QColor(0xee, 0xee, 0xee));
  dark.setColor(QPalette::Mid, QColor(0x60, 0x60, 0x60));
  // Set on the window, from which the chart inherits it, and before the grab, so the picture is
  // drawn in these colours.
  w.setPalette(dark);
  w.ShowGames(kGames);
  w.show();
  ResultChart* chart = w.Chart();
  const QImage image = chart->grab().toImage();
  // Right of the four bars, under the top margin: no bar, no line.
  const QPoint ground(chart->width() - 10, chart->height() - 10);
  ASSERT_GT(ground.x(), chart->BarRect(3).right() + 5);
  EXPECT_EQ(image.pixelColor(ground), dark.color(QPalette::Base));
  EXPECT_EQ(image.pixelColor(0, chart->height() / 2), dark.color(QPalette::Mid)) << "the frame";
  const QRect bar = chart->BarRect(0);
  EXPECT_EQ(image.pixelColor(bar.left() + 1, bar.bottom() - 1),
            ResultChart::ColourOf(Outcome::Won));
  w.close();
}

// A game won by landing and one resigned go into the store once each, after
// their boxes, and the window shows them.
TEST(StatisticsInTheMainWindow, EveryFinishedGameIsKeptOnce) {
  MainWindow w;
  ASSERT_TRUE(w.Start());
  // The store may already hold games that earlier tests in this process left, so the test counts
  // from here and expects no total of its own.
  const std::size_t before = w.Statistics().Games().size();
  const int playedBefore = TallyOf(w.Statistics().Games()).all.played;
  GameState& s = w.State();
  testing::SetUpLandingInOneMove(s);
  // The board is set up directly and not through the menu, so the summary is begun by hand. The
  // true comes back as playerFirst below.
  BeginGameSummary(s, true);
  // The game is the strong level's, the standard one chosen for the next:
  // the game is counted at its own level, whenever the next one takes over.
  s.Level = ComputerLevel::Strong;
  // Cells are 40 pixels wide, so x = 210 is the sixth column and y = 50 the second row. The next
  // click, at y = 10, is one row up, and it is the move that ends the game and opens the box.
  testing::LeftClick(*w.Board(), 5 * 40 + 10, 1 * 40 + 10);
  ASSERT_TRUE(testing::WithModal([&] { testing::LeftClick(*w.Board(), 5 * 40 + 10, 10); },
                                 [&](QWidget* modal) {
                                   EXPECT_EQ(w.Statistics().Games().size(), before)
                                       << "not before the result box has been closed";
                                   modal->close();
                                 }));
  ASSERT_EQ(s.PlaceMode, True);
  w.TriggerMenu(MenuId::Conn, kMenuConnMark1);  // a later handler adds nothing
  ASSERT_EQ(w.Statistics().Games().size(), before + 1);
  EXPECT_EQ(w.Statistics().Games().back().rule, EndRule::PlayerLanded);
  EXPECT_EQ(w.Statistics().Games().back().playerMoves, 1);
  EXPECT_TRUE(w.Statistics().Games().back().playerFirst);
  EXPECT_EQ(w.Statistics().Games().back().level, ComputerLevel::Strong);

  s.Ban[5][9] = 8;
  w.TriggerMenu(MenuId::Conn, kMenuConnSecond);
  ASSERT_EQ(s.PlaceMode, False);
  ASSERT_TRUE(testing::WithModal([&] { w.TriggerMenu(MenuId::Conn, kMenuConnResign); },
                                 [](QWidget* modal) {
                                   auto* box = qobject_cast<QMessageBox*>(modal);
                                   ASSERT_NE(box, nullptr);
                                   box->button(QMessageBox::Yes)->click();
                                 }));
  ASSERT_EQ(w.Statistics().Games().size(), before + 2);
  EXPECT_EQ(w.Statistics().Games().back().rule, EndRule::Resigned);
  EXPECT_FALSE(w.Statistics().Games().back().playerFirst);
  EXPECT_EQ(w.Statistics().Games().back().level, ComputerLevel::Standard);

  // A separate store on the same path: equal lists show that what the window holds in memory has
  // also been written.
  StatisticsStore onDisk(w.Statistics().Path());
  EXPECT_TRUE(onDisk.Load().isEmpty());
  EXPECT_EQ(onDisk.Games(), w.Statistics().Games());

  w.ShowStatistics();
  ASSERT_NE(w.StatisticsView(), nullptr);
  EXPECT_TRUE(w.StatisticsView()->isVisible());
  EXPECT_EQ(w.StatisticsView()->Figure("played"), QString("%1局").arg(playedBefore + 2));
  w.close();
}

// Games that end where they begin, one after the other (a side to move that
// cannot move), are each counted once and their records kept, as games
// ended by a move are.
TEST(StatisticsInTheMainWindow, GamesThatEndAtOnceAreKeptEachTime) {
  QTemporaryDir records;
  MainWindow w;
  ASSERT_TRUE(w.Start());
  // A fresh, empty folder makes the record count equal to the round number, whereas the statistics
  // are counted from before.
  w.SetRecordsFolder(records.path());
  const std::size_t before = w.Statistics().Games().size();
  GameState& s = w.State();
  // Two rounds with the same ending: a check that took the second game for the first, already
  // counted, would leave the total at before + 1.
  for (std::size_t game = 1; game <= 2; ++game) {
    SCOPED_TRACE(game);
    s.Ban[5][9] = 11;  // only a mine: the player, moving first, has lost
    w.TriggerMenu(MenuId::File, kMenuFileEnd);
    ASSERT_TRUE(testing::WithModal([&] { w.TriggerMenu(MenuId::Conn, kMenuConnFirst); },
                                   [](QWidget* modal) { modal->close(); }));
    ASSERT_EQ(s.PlaceMode, True);
    ASSERT_EQ(w.Statistics().Games().size(), before + game);
    EXPECT_EQ(w.Statistics().Games().back().rule, EndRule::PlayerStuck);
    EXPECT_EQ(RecordStore(records.path()).Kept().size(), game) << "and its record";
  }
  w.close();
}

// What stands in the player's folder in place of the statistics file.
enum class Stand { Text, Folder, Fifo, LinkToZero, TooLong };

struct DamagedAtStart {
  const char* name;
  Stand stand;
  QByteArray text;
};

void PrintTo(const DamagedAtStart& d, std::ostream* os) { *os << d.name; }

class StatisticsDamagedAtStart : public ::testing::TestWithParam<DamagedAtStart> {};

// A damaged file in the player's folder is set aside at start, and one box,
// once, names the file it was moved to; a FIFO or an endless device is not
// read.
TEST_P(StatisticsDamagedAtStart, IsToldOfOnceWithWhereItWent) {
  // The path the main window loads from by itself, not a folder of the test's. It outlasts the
  // single case, hence the clearing here and at the end.
  const QString path = DefaultStatisticsPath();
  const QString folder = QFileInfo(path).absolutePath();
  ASSERT_TRUE(QDir().mkpath(folder));
  // Whatever a window test before this one in the same process left there
  // goes first: the case stands for its own damage alone.
  if (QFileInfo(path).isDir() && !QFileInfo(path).isSymLink()) QDir(path).removeRecursively();
  else QFile::remove(path);
  // exists follows links and is false for a link whose target is gone, so links are asked about
  // separately.
  ASSERT_FALSE(QFileInfo::exists(path) || QFileInfo(path).isSymLink());
  const DamagedAtStart& d = GetParam();
  std::unique_ptr<testing::FifoGuard> fifo;
  switch (d.stand) {
    case Stand::Text: ASSERT_TRUE(WriteFile(path, d.text)); break;
    case Stand::Folder: ASSERT_TRUE(QDir().mkpath(path + "/inside")); break;
    case Stand::Fifo: fifo = std::make_unique<testing::FifoGuard>(path.toStdString()); break;
    case Stand::LinkToZero: ASSERT_TRUE(QFile::link("/dev/zero", path)); break;
    case Stand::TooLong: {
      QFile f(path);  // sparse: long, and quick to make
      ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.resize(200LL * 1024 * 1024));
      break;
    }
  }
  MainWindow w;
  QString shown;
  // Starts as true, so the check below fails unless the inner call has run and reported no box.
  bool again = true;
  // The outer handler is to get the box and keep its text. The inner call is there for a second
  // box: it would close it and return true.
  EXPECT_TRUE(testing::WithModal(
      [&] {
        again =
            testing::WithModal([&] { ASSERT_TRUE(w.Start()); }, [](QWidget* box) { box->close(); });
      },
      [&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        shown = box->text();
        box->accept();
      }));
  EXPECT_FALSE(again) << "told once";
  const QStringList aside = Aside(folder);
  ASSERT_EQ(aside.size(), 1);
  EXPECT_TRUE(shown.contains(QDir::toNativeSeparators(folder + '/' + aside[0])))
      << shown.toStdString();
  if (d.stand == Stand::Text) {
    EXPECT_EQ(ReadFile(folder + '/' + aside[0]), d.text) << "kept as it was";
  }
  EXPECT_TRUE(w.Statistics().Games().empty());
  // The next case expects exactly one entry set aside in this same folder, so this one has to go.
  // A folder needs removeRecursively, because QFile::remove does not delete folders.
  if (d.stand == Stand::Folder) QDir(folder + '/' + aside[0]).removeRecursively();
  else QFile::remove(folder + '/' + aside[0]);
  w.close();
}

// Empty is a file of no bytes and counts as damage, unlike a missing file, which Load accepts
// without a message.
INSTANTIATE_TEST_SUITE_P(Kinds, StatisticsDamagedAtStart,
                         ::testing::Values(DamagedAtStart{"Garbage", Stand::Text, "not statistics"},
                                           DamagedAtStart{"CutShort", Stand::Text,
                                                          WithGame(kGoodGame).left(60)},
                                           DamagedAtStart{"Empty", Stand::Text, ""},
                                           DamagedAtStart{"Folder", Stand::Folder, {}},
                                           DamagedAtStart{"Fifo", Stand::Fifo, {}},
                                           DamagedAtStart{"LinkToZero", Stand::LinkToZero, {}},
                                           DamagedAtStart{"TooLong", Stand::TooLong, {}}),
                         [](const auto& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace velmora
