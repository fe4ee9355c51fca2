// The game in English: the core's boxes and log, the menus and the status
// bar read in English once the English translation is installed, and the
// language the player chooses is kept for the next start.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <set>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "game/Battle.h"
#include "game/DataPaths.h"
#include "game/EndOfGame.h"
#include "game/EndRules.h"
#include "game/GameState.h"
#include "game/GameSummary.h"
#include "game/MenuTable.h"
#include "game/MoveGen.h"
#include "game/Record.h"
#include "game/RecordFile.h"
#include "game/Settings.h"
#include "game/StallDraw.h"
#include "game/Startup.h"
#include "platform/PictureLoader.h"
#include "platform/files/Files.h"
#include "setup/GameFlow.h"
#include "tests/support/FakePlatform.h"
#include "tests/ui/QtTestEnvironment.h"
#include "ui/CoreTexts.h"
#include "ui/FinalPositionWindow.h"
#include "ui/Language.h"
#include "ui/MainWindow.h"
#include "ui/QtPlatform.h"
#include "ui/RecordMenu.h"
#include "ui/RecordStore.h"
#include "ui/ReplayWindow.h"
#include "ui/StatusBar.h"
#include "ui/SurfaceView.h"
#include "ui/ViewMenu.h"

namespace velmora {
namespace {

// Kana, kanji and the full- and half-width forms: what an English text must
// not hold.
bool HasJapanese(const QString& text) {
  for (const QChar c : text) {
    const char16_t u = c.unicode();
    if ((u >= 0x3000 && u <= 0x30FF) || (u >= 0x4E00 && u <= 0x9FFF) ||
        (u >= 0xFF00 && u <= 0xFFEF))
      return true;
  }
  return false;
}
bool HasJapanese(const std::string& text) { return HasJapanese(QString::fromStdString(text)); }

const std::string kEnglishData = VELMORA_SOURCE_DIR "/assets/easydata-en.dat";

std::string DataKey() { return std::string(kSettingsApp) + "/" + kSettingsSection + "/KomaData"; }

class English : public ::testing::Test {
 protected:
  void SetUp() override {
    translations = InstallTranslations(LanguageChoice::English, QLocale(), GameDataFolders());
    ASSERT_NE(translations.game, nullptr) << "velmora_en.qm is not beside the game's data files";
    ASSERT_TRUE(CoreTextsTranslated());
  }
  Translations translations;
};

TEST_F(English, BattleReportsAndBoxesNameThePiecesOfTheDataFile) {
  testing::FakePlatform p;
  p.settings[DataKey()] = kEnglishData;
  GameState s;
  ASSERT_TRUE(FormLoad(s, p));
  p.boxes.clear();
  // Every report: each result code, either side moving, an aircraft or a
  // ship on each side.
  for (const bool playersMove : {true, false})
    for (const Integer code : {0, 1, 2, 3})
      for (const Long mine : {kBattleship, kFighter})
        for (const Long theirs : {kCruiser, kTorpedoBomber}) {
          GameState g = s;
          g.PlaceMode = False;
          g.PlayerTurn = playersMove ? True : False;
          g.BattleBox = true;
          const Long attacker = playersMove ? mine : ComCode(theirs);
          const Long defender = playersMove ? ComCode(theirs) : mine;
          g.Ban[5][5] = attacker;
          g.Ban[5][4] = defender;
          g.Kekka[KomaType(attacker)][KomaType(defender)] = code;
          ResolveBattle(g, p, 5, 4, 5, 5);
          ASSERT_FALSE(p.boxes.empty());
          const std::string log = TranslateLog(g.LogText);
          const std::string box = TranslateCoreText(p.boxes.back().text);
          SCOPED_TRACE(log + " / " + box);
          EXPECT_FALSE(HasJapanese(log));
          EXPECT_FALSE(HasJapanese(box));
          EXPECT_NE(log.find("(5,4)"), std::string::npos);
          // The blanks that line the names up in the result table stay there.
          EXPECT_EQ(log.find("  "), std::string::npos);
        }

  GameState g = s;
  g.PlaceMode = False;
  g.Ban[5][5] = kBattleship;
  g.Ban[5][4] = ComCode(kCruiser);
  ResolveBattle(g, p, 5, 4, 5, 5);
  g.Ban[5][5] = kDestroyer;
  ResolveBattle(g, p, 5, 3, 5, 5);
  EXPECT_EQ(TranslateLog(g.LogText),
            "We advance to (5,3)\r\nDestroyers moved+--------------------+\r\n"
            "Battle with the enemy at (5,4)\r\nBattleship sank an enemy ship\r\n"
            "+--------------------+\r\n");
}

TEST_F(English, EndAndStartUpBoxesReadInEnglish) {
  testing::FakePlatform p;
  p.settings[DataKey()] = kEnglishData;
  GameState s;
  ASSERT_TRUE(FormLoad(s, p));
  // The end of a game: a draw on an empty sea, and a landing whose text runs
  // over three lines.
  GameState g = s;
  auto end = TestEndOfGame(g);
  ASSERT_TRUE(end);
  EXPECT_EQ(TranslateCoreText(EndRuleOf(*end).text), "The conditions for a draw are met");
  EXPECT_EQ(TranslateCoreText(EndRuleOf(*end).title), "Draw");
  g.Ban[3][1] = kTransport;
  g.Ban[3][3] = ComCode(kDestroyer);
  g.CurX = 3;
  end = TestEndOfGame(g);
  ASSERT_TRUE(end);
  EXPECT_EQ(TranslateCoreText(EndRuleOf(*end).text),
            "Victory condition:\r\n\"A transport lands in the enemy homeland\"\r\n"
            "has been achieved.");

  // Every end of the table, its box, its record's text, its line of the
  // status bar and its statistics' label; and the draw offered after a long
  // stall.
  for (const EndRuleRow& row : EndRules()) {
    SCOPED_TRACE(std::string(row.name));
    for (const char* text : {row.text, row.title})
      EXPECT_FALSE(HasJapanese(TranslateCoreText(text))) << TranslateCoreText(text);
    const QString status = QCoreApplication::translate("StatusBar", row.status);
    const QString label = QCoreApplication::translate("StatisticsWindow", row.label);
    EXPECT_FALSE(HasJapanese(status.toStdString())) << status.toStdString();
    EXPECT_FALSE(HasJapanese(label.toStdString())) << label.toStdString();
  }
  EXPECT_FALSE(HasJapanese(TranslateCoreText(kMsgStallOffer)));

  // Start-up with a data file that cannot serve, the boxes naming it: each
  // box, the file's label and the reason read in English, the path as it is.
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const auto write = [&](const char* name, const QByteArray& bytes) {
    QFile f(dir.filePath(QString::fromLatin1(name)));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return f.fileName().toStdString();
  };
  QByteArray lines22, crowded = "99999999999999\r\n", undecodable = "\x81\r\n";
  for (int i = 0; i < 22; ++i) lines22 += "0\r\n";
  for (int i = 0; i < 22; ++i) crowded += "0\r\n";
  ASSERT_TRUE(QDir(dir.path()).mkdir("folder.dat"));
  const std::vector<std::string> paths = {
      dir.filePath("missing.dat").toStdString(), dir.filePath("folder.dat").toStdString(),
      write("short.dat", lines22), write("crowded.dat", crowded),
      write("undecodable.dat", undecodable)};
  for (const std::string& path : paths) {
    SCOPED_TRACE(path);
    testing::FakePlatform q;
    q.settings[DataKey()] = path;
    GameState t;
    FormLoad(t, q);
    ASSERT_FALSE(q.boxes.empty());
    const std::string box = TranslateCoreText(q.boxes.front().text);
    EXPECT_FALSE(HasJapanese(box)) << box;
    EXPECT_NE(box.find(path), std::string::npos) << box;
    for (const testing::ShownBox& b : q.boxes)
      EXPECT_FALSE(HasJapanese(TranslateCoreText(b.text))) << TranslateCoreText(b.text);
  }

  // The reasons of the file layer and the picture loader.
  FileError error;
  EXPECT_FALSE(
      files::WriteBinaryFile(dir.filePath("no/such/folder.pzt").toStdString(), {1}, error));
  std::string why;
  Surface picture;
  EXPECT_FALSE(LoadPictureFile(write("not-a-picture.bmp", "text"), picture, why));
  for (const std::string& text : {error.description, why})
    EXPECT_FALSE(HasJapanese(TranslateCoreText(text))) << TranslateCoreText(text);

  // A game record of a later version is refused by its version.
  SavedGame saved;
  EXPECT_FALSE(ReadSavedGame("velmora-record 7\n", saved, why));
  EXPECT_EQ(TranslateCoreText(why),
            "This record is of version 7. This program reads records of "
            "versions 1 to " +
                std::to_string(kRecordVersion) + ".");
}

TEST_F(English, MenusStatusBarLogAndBoxesOfTheWindowReadInEnglish) {
  MainWindow w;
  ASSERT_TRUE(w.Start());
  w.show();
  // Every caption of the three menus and their items, and of the view menu.
  for (QAction* menu : w.menuBar()->actions()) {
    EXPECT_FALSE(HasJapanese(menu->text())) << menu->text().toStdString();
    for (QAction* item : menu->menu()->actions())
      if (item->menu() != w.LanguageMenu()) {
        EXPECT_FALSE(HasJapanese(item->text())) << item->text().toStdString();
      }
  }
  EXPECT_EQ(w.Menu(MenuId::Conn)->title(), QStringLiteral("&Game"));
  EXPECT_EQ(w.Action(MenuId::Conn, kMenuConnResign)->text(), QStringLiteral("Resign"));

  // The status bar as accessibility reads it.
  QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(w.Status());
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->text(QAccessible::Name), QStringLiteral("Status bar"));
  const QString said = bar->text(QAccessible::Description);
  EXPECT_TRUE(said.contains(QStringLiteral("Place your pieces (30 left)"))) << said.toStdString();
  EXPECT_FALSE(HasJapanese(said)) << said.toStdString();

  // The log box shows the state's log in English, the names of the English
  // data file, which the language chose, without their table's blanks.
  w.State().LogText = "海域(2,3)で敵軍と戦闘\r\n" + w.State().KomaName[kDestroyer] +
                      "が敵航空機を撃墜\r\n+--------------------+\r\n";
  w.ShowState();
  EXPECT_EQ(w.Log()->toPlainText().toStdString(),
            "Battle with the enemy at (2,3)\nDestroyers shot down enemy aircraft\n"
            "+--------------------+\n");

  // A box of the core: the move refused during placement.
  QString text;
  ASSERT_TRUE(testing::WithModal([&] { w.Platform().MsgBox("配置できません"); },
                                 [&](QWidget* modal) {
                                   auto* box = qobject_cast<QMessageBox*>(modal);
                                   ASSERT_NE(box, nullptr);
                                   text = box->text();
                                   box->button(QMessageBox::Ok)->click();
                                 }));
  EXPECT_EQ(text, QStringLiteral("Cannot place there"));
  w.close();
}

// A short game with the English data file, played by the rules: the
// player's battleship and fighter move up, the enemy's destroyer falls on the
// battleship and loses, its light cruiser shoots the fighter down; then,
// when `land`, the player's transport lands and wins.
GameState EnglishRecordedGame(bool land) {
  testing::FakePlatform p;
  p.settings[DataKey()] = kEnglishData;
  GameState s;
  EXPECT_TRUE(FormLoad(s, p));
  s.Ban = BoardArray{};
  s.Ban[4][8] = kBattleship;
  s.Ban[8][8] = kFighter;
  s.Ban[6][3] = kTransport;
  s.Ban[4][5] = ComCode(kDestroyer);
  s.Ban[8][4] = ComCode(kLightCruiser);
  testing::PlayersTurnInPlay(s);
  BeginRecord(s, p);
  struct Move {
    bool com;
    Long sx, sy, dx, dy;
  };
  const Move moves[] = {{false, 4, 8, 4, 7},
                        {true, 4, 5, 4, 7},
                        {false, 8, 8, 8, 5},
                        {true, 8, 4, 8, 5},
                        {false, 6, 3, 6, 1}};
  for (const Move& m : std::span(moves, land ? 5 : 4)) {
    if (m.sx == 8 && m.sy == 8) s.Notes[8][4] = kLightCruiser;  // the player's guess
    s.CurX = m.sx, s.CurY = m.sy;
    SelectKoma(s, p, m.com ? True : False);
    EXPECT_EQ(s.Selected, True);
    s.CurX = m.dx, s.CurY = m.dy;
    PlayMove(s, p);
  }
  EXPECT_EQ(s.Record.Ended(), land);
  return s;
}

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::string JoinLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& l : lines) text += l + "\n";
  return text;
}

// Every way the reader refuses a record reads in English: each line of a
// finished record and of one with the state to go on with is dropped, cut
// off, doubled, given a token it cannot take (a code of no piece, a number out
// of range, a phase of the player's), an extra token, a tab or bytes that
// are no UTF-8, and whatever the reader then says is translated whole. A
// message of the reader whose pieces the translation lacks fails here.
TEST_F(English, EveryRefusalOfARecordReadsInEnglish) {
  const GameState unfinished = EnglishRecordedGame(false);
  const GameState ended = EnglishRecordedGame(true);
  using Lines = std::vector<std::string>;
  const auto at = [](Lines& l, std::size_t i) { return l.begin() + static_cast<long>(i); };
  const std::vector<std::function<void(Lines&, std::size_t)>> damages = {
      [&](Lines& l, std::size_t i) { l.erase(at(l, i)); },
      [](Lines& l, std::size_t i) { l.resize(i); },
      [&](Lines& l, std::size_t i) { l.insert(at(l, i), l[i]); },
      [](Lines& l, std::size_t i) { l[i] += " 1"; },
      [](Lines& l, std::size_t i) { l[i] = l[i].substr(0, l[i].rfind(' ') + 1) + "-"; },
      [](Lines& l, std::size_t i) { l[i] += "\t"; },
      [](Lines& l, std::size_t i) { l[i] += "\xff"; },
  };
  // Token k of a line, for the first few: enough to reach every kind of field.
  const auto retoken = [](std::string line, std::size_t k, const std::string& token) {
    std::size_t start = 0;
    for (std::size_t n = 0; n < k && start != std::string::npos; ++n) {
      start = line.find(' ', start);
      if (start != std::string::npos) ++start;
    }
    if (start == std::string::npos) return line;
    return line.replace(start, line.find(' ', start) - start, token);
  };
  std::set<std::string> said;
  const auto refused = [&](const Lines& lines) {
    SavedGame saved;
    std::string why;
    if (!ReadSavedGame(JoinLines(lines), saved, why)) said.insert(why);
  };
  for (const GameState* game : {&unfinished, &ended}) {
    const Lines good = SplitLines(WriteSavedGame(*game, "draws"));
    for (std::size_t i = 0; i < good.size(); ++i) {
      for (const auto& damage : damages) {
        Lines lines = good;
        damage(lines, i);
        refused(lines);
      }
      for (std::size_t k = 1; k <= 12; ++k)
        for (const char* token : {"15", "99999"}) {
          Lines lines = good;
          lines[i] = retoken(lines[i], k, token);
          refused(lines);
        }
    }
  }
  // What no damage of one line does: an ended game to go on with, a fleet of
  // 31, a record too large to read.
  Lines lines = SplitLines(WriteSavedGame(ended, ""));
  lines.insert(lines.end() - 1, "resume");
  refused(lines);
  lines = SplitLines(WriteSavedGame(ended, ""));
  const auto piece = std::find_if(lines.begin(), lines.end(),
                                  [](const std::string& l) { return l.rfind("piece ", 0) == 0; });
  Lines fleet;
  for (int n = 0; n < 31; ++n)
    fleet.push_back("piece " + std::to_string(n % 11 + 1) + " " + std::to_string(n / 11 + 2) +
                    " 24");
  lines.insert(piece, fleet.begin(), fleet.end());
  refused(lines);
  refused({std::string(kMaxRecordBytes + 1, ' ')});
  for (const std::string& text : said) {
    const std::string english = TranslateCoreText(text);
    EXPECT_FALSE(HasJapanese(english)) << text << "\n  " << english;
  }
  // How a message is put together: the line, the form, what was wrong.
  Lines cut = SplitLines(WriteSavedGame(ended, ""));
  cut.resize(cut.size() - 1);
  SavedGame saved;
  std::string why;
  ASSERT_FALSE(ReadSavedGame(JoinLines(cut), saved, why));
  EXPECT_EQ(TranslateCoreText(why), "Line " + std::to_string(cut.size() + 1) +
                                        " of the record: expected \"resume\" or \"fin\" (the "
                                        "file ends here)");
}

// The box of a record that does not read, as the window shows it.
TEST_F(English, TheBoxOfARecordThatDoesNotReadIsEnglish) {
  QTemporaryDir records;
  ASSERT_TRUE(records.isValid());
  std::vector<std::string> lines = SplitLines(WriteSavedGame(EnglishRecordedGame(false), ""));
  lines[4] = "type 3 x";
  QFile file(records.filePath(QStringLiteral("20240101-000000-000-00.vrec")));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(QByteArray::fromStdString(JoinLines(lines)));
  file.close();
  MainWindow w;
  ASSERT_TRUE(w.Start());
  w.SetRecordsFolder(records.path());
  QString text;
  ASSERT_TRUE(testing::WithModal([&] { w.RecordAction(RecordItem::Resume)->trigger(); },
                                 [&](QWidget* modal) {
                                   auto* box = qobject_cast<QMessageBox*>(modal);
                                   ASSERT_NE(box, nullptr);
                                   text = box->text();
                                   box->button(QMessageBox::Ok)->click();
                                 }));
  EXPECT_TRUE(text.contains(
      QStringLiteral("Line 5 of the record: expected \"type 3 range(0 to 9) count(0 to 9) name\"")))
      << text.toStdString();
  EXPECT_FALSE(HasJapanese(text)) << text.toStdString();
  w.close();
}

// The replay window in English: the log pane of every step, the moves'
// tips, the end, and each reason a move does not replay.
TEST_F(English, TheReplayShowsItsLogAndWhatDoesNotReplayInEnglish) {
  const GameState game = EnglishRecordedGame(true);
  MainWindow w;
  ASSERT_TRUE(w.Start());
  w.State() = game;
  w.RecordAction(RecordItem::Replay)->trigger();
  ReplayWindow* r = w.Replay();
  ASSERT_NE(r, nullptr);
  ASSERT_EQ(r->Steps(), 5);
  for (int step = 1; step <= r->Steps(); ++step) {
    r->GoTo(step);
    const QString entry = r->Entry()->toPlainText();
    const QString tip = r->Moves()->item(step)->toolTip();
    EXPECT_FALSE(entry.isEmpty()) << step;
    EXPECT_FALSE(HasJapanese(entry)) << entry.toStdString();
    EXPECT_FALSE(HasJapanese(tip)) << tip.toStdString();
    EXPECT_FALSE(HasJapanese(r->Moves()->item(step)->text()));
  }
  r->GoTo(2);
  EXPECT_EQ(r->Entry()->toPlainText(),
            QStringLiteral("Battle with the enemy at (4,7)\nBattleship sank an enemy ship\n"
                           "+--------------------+\n"));
  EXPECT_FALSE(HasJapanese(r->Status()->text())) << r->Status()->text().toStdString();

  struct Broken {
    const char* what;
    std::function<void(GameRecord&)> apply;
  };
  const Broken broken[] = {
      {"a move after the end", [](GameRecord& g) { g.moves.push_back(g.moves[0]); }},
      {"the wrong side", [](GameRecord& g) { g.moves[1].com = false; }},
      {"another piece", [](GameRecord& g) { g.moves[2].mover = kDestroyer; }},
      {"too far", [](GameRecord& g) { g.moves[2].dx = 1, g.moves[2].dy = 1; }},
      {"another result", [](GameRecord& g) { g.moves[3].result = 0; }},
  };
  std::set<std::string> reasons;
  for (const Broken& b : broken) {
    SCOPED_TRACE(b.what);
    GameRecord record = game.Record;
    b.apply(record);
    // A game of its own, not the one just kept: the replay offers it first.
    record.serial = game.Record.serial + 1 + static_cast<Long>(reasons.size());
    w.State().Record = record;
    w.RecordAction(RecordItem::Replay)->trigger();
    ASSERT_FALSE(r->Broken().empty());
    reasons.insert(r->Broken().substr(r->Broken().find(' ')));
    const QString status = r->Status()->text();
    EXPECT_TRUE(status.startsWith(QStringLiteral("The record cannot be replayed: Move ")))
        << status.toStdString();
    EXPECT_FALSE(HasJapanese(status)) << status.toStdString();
  }
  EXPECT_EQ(reasons.size(), std::size(broken)) << "each a reason of its own";
  w.close();
}

// The final position's window shows the ended game's whole log in English,
// every entry, the line an advance runs into the separator included.
TEST_F(English, TheFinalPositionShowsItsLogInEnglish) {
  MainWindow w;
  ASSERT_TRUE(w.Start());
  w.State() = EnglishRecordedGame(false);
  // The transport lands from (6,3) on (6,1); the end box closed, the game is
  // handed to the window.
  testing::LeftClick(*w.Board(), 5 * 40 + 10, 2 * 40 + 10);
  ASSERT_TRUE(testing::WithModal([&] { testing::LeftClick(*w.Board(), 5 * 40 + 10, 10); },
                                 [](QWidget* modal) { modal->close(); }));
  ASSERT_TRUE(w.FinalPositionAction()->isEnabled());
  w.FinalPositionAction()->trigger();
  ASSERT_NE(w.FinalPosition(), nullptr);
  const QString log = w.FinalPosition()->Log()->toPlainText();
  EXPECT_TRUE(
      log.startsWith(QStringLiteral("We advance to (6,1)\nTransports moved"
                                    "+--------------------+\n")))
      << log.toStdString();
  EXPECT_TRUE(log.contains(QStringLiteral("Battle with the enemy at (4,7)"))) << log.toStdString();
  EXPECT_FALSE(HasJapanese(log)) << log.toStdString();
  w.FinalPosition()->close();
  w.close();
}

// The box that tells of a language chosen speaks the language in use, the
// one the player reads now: the choice applies only at the next start.
TEST_F(English, TheBoxOfALanguageChosenSpeaksTheLanguageInUse) {
  MainWindow w;
  ASSERT_TRUE(w.Start());
  QString said;
  ASSERT_TRUE(testing::WithModal([&] { w.LanguageAction(1)->trigger(); },
                                 [&](QWidget* modal) {
                                   auto* box = qobject_cast<QMessageBox*>(modal);
                                   ASSERT_NE(box, nullptr);
                                   said = box->text();
                                   box->button(QMessageBox::Ok)->click();
                                 }));
  w.close();
  EXPECT_EQ(said, QStringLiteral("The language changes when the program starts again."));
  QSettings(testing::SettingsFolder() + QStringLiteral("/Tenholt/Tenholt.ini"),
            QSettings::IniFormat)
      .remove(QStringLiteral("View/Language"));
}

QString StoredLanguage() {
  const QString app = QString::fromUtf8(kSettingsApp);
  QSettings store(testing::SettingsFolder() + '/' + app + '/' + app + QStringLiteral(".ini"),
                  QSettings::IniFormat);
  return store.value(QStringLiteral("View/Language")).toString();
}

// Each item of 表示 → 言語 saves its choice, says that it applies at the next
// start, and the next window checks it.
TEST(LanguageMenu, AChoiceIsSavedAndTakenAtTheNextStart) {
  const char* const saved[] = {"auto", "ja", "en"};
  for (std::size_t i = 0; i < LanguageItems().size(); ++i) {
    SCOPED_TRACE(saved[i]);
    QString said;
    {
      MainWindow w;
      ASSERT_TRUE(w.Start());
      ASSERT_TRUE(testing::WithModal([&] { w.LanguageAction(i)->trigger(); },
                                     [&](QWidget* modal) {
                                       auto* box = qobject_cast<QMessageBox*>(modal);
                                       ASSERT_NE(box, nullptr);
                                       said = box->text();
                                       box->button(QMessageBox::Ok)->click();
                                     }));
      w.close();
    }
    EXPECT_EQ(said, QStringLiteral("言語の変更はプログラム再起動後に有効になります"));
    EXPECT_EQ(StoredLanguage(), QString::fromLatin1(saved[i]));
    MainWindow next;
    ASSERT_TRUE(next.Start());
    for (std::size_t k = 0; k < LanguageItems().size(); ++k)
      EXPECT_EQ(next.LanguageAction(k)->isChecked(), k == i) << k;
    next.close();
  }
  QSettings(testing::SettingsFolder() + QStringLiteral("/Tenholt/Tenholt.ini"),
            QSettings::IniFormat)
      .remove(QStringLiteral("View/Language"));
}

// The choice decides the game's translation: the locale's for 自動, none
// (the source) for Japanese, and English for English.
TEST(LanguageMenu, TheChoiceDecidesTheTranslation) {
  struct Case {
    LanguageChoice choice;
    QLocale system;
    bool english;
  };
  const Case cases[] = {
      {LanguageChoice::Auto, QLocale(QLocale::English, QLocale::UnitedKingdom), true},
      {LanguageChoice::Auto, QLocale(QLocale::Japanese, QLocale::Japan), false},
      {LanguageChoice::Auto, QLocale(QLocale::German, QLocale::Germany), false},
      {LanguageChoice::Japanese, QLocale(QLocale::English, QLocale::UnitedStates), false},
      {LanguageChoice::English, QLocale(QLocale::Japanese, QLocale::Japan), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.system.name().toStdString());
    const Translations t = InstallTranslations(c.choice, c.system, GameDataFolders());
    EXPECT_EQ(t.game != nullptr, c.english);
    EXPECT_EQ(TranslateCoreText("投了"), c.english ? "Resign" : "投了");
  }
  EXPECT_FALSE(CoreTextsTranslated());
}

bool ShowsPicture(const Surface& shown, const std::string& name) {
  Surface file;
  std::string why;
  if (!LoadPictureFile(VELMORA_SOURCE_DIR "/assets/" + name, file, why)) return false;
  if (shown.Width() != file.Width() || shown.Height() != file.Height()) return false;
  for (int y = 0; y < file.Height(); ++y)
    for (int x = 0; x < file.Width(); ++x)
      if (shown.Pixel(x, y) != file.Pixel(x, y)) return false;
  return true;
}

// With the file settings as shipped, the language picks the pictures and
// the data file: a player who chooses English reads English on the pieces,
// the sea and the banner, and in the pieces' names.
TEST(LanguageMenu, TheLanguageChoosesTheShippedPicturesAndDataFile) {
  struct Case {
    LanguageChoice choice;
    const char* suffix;
    const char* battleship;
  };
  for (const Case& c : {Case{LanguageChoice::Japanese, "", "主力戦艦"},
                        Case{LanguageChoice::English, "-en", "Battleship"}}) {
    SCOPED_TRACE(c.battleship);
    const Translations t = InstallTranslations(c.choice, QLocale(), GameDataFolders());
    MainWindow w;
    ASSERT_TRUE(w.Start());
    const std::string suffix = c.suffix;
    EXPECT_TRUE(ShowsPicture(w.Surfaces().KomaBmp, "dbgkoma" + suffix + ".bmp"));
    EXPECT_TRUE(ShowsPicture(w.Surfaces().BanBmp, "field" + suffix + ".jpg"));
    EXPECT_TRUE(ShowsPicture(w.Surfaces().tnkBMP, "sikou" + suffix + ".bmp"));
    EXPECT_EQ(w.State().KomaName[kBattleship].rfind(c.battleship, 0), 0u)
        << w.State().KomaName[kBattleship];
    // The settings dialog goes on showing, and saving, the settings as they are.
    EXPECT_EQ(w.State().DataPath, "easydata.dat");
    w.close();
  }
}

// A game closed in the middle in one language goes on in the other, on the
// same tables, its pieces named in the language now spoken; a data file of
// other tables is refused with what differs.
TEST(LanguageMenu, AGameClosedInOneLanguageGoesOnInTheOther) {
  struct Case {
    LanguageChoice from, to;
    const char* transport;  // its name as the game goes on
  };
  for (const Case& c : {Case{LanguageChoice::Japanese, LanguageChoice::English, "Transports"},
                        Case{LanguageChoice::English, LanguageChoice::Japanese, "輸送船団"}}) {
    SCOPED_TRACE(c.transport);
    QTemporaryDir records;
    ASSERT_TRUE(records.isValid());
    BoardArray board{};
    {
      const Translations t = InstallTranslations(c.from, QLocale(), GameDataFolders());
      MainWindow w;
      ASSERT_TRUE(w.Start());
      w.SetRecordsFolder(records.path());
      GameState& s = w.State();
      s.Ban = BoardArray{};
      s.Ban[6][3] = kTransport;
      s.Ban[2][9] = kDestroyer;
      s.Ban[10][3] = ComCode(kDestroyer);
      testing::PlayersTurnInPlay(s);
      BeginGameSummary(s, true);
      BeginRecord(s, w.Platform());
      board = s.Ban;
      w.close();  // kept, to go on with
    }
    ASSERT_EQ(RecordStore(records.path()).Kept().size(), 1);
    const Translations t = InstallTranslations(c.to, QLocale(), GameDataFolders());
    {
      MainWindow w;
      ASSERT_TRUE(w.Start());
      w.SetRecordsFolder(records.path());
      w.RecordAction(RecordItem::Resume)->trigger();
      EXPECT_EQ(w.State().PlaceMode, False);
      EXPECT_EQ(w.State().Ban, board);
      EXPECT_EQ(w.State().KomaName[kTransport].rfind(c.transport, 0), 0u)
          << w.State().KomaName[kTransport];
      w.close();
    }
    MainWindow w;
    ASSERT_TRUE(w.Start());
    w.SetRecordsFolder(records.path());
    w.State().KomaMove[kTransport] += 1;  // as a data file of other ranges reads
    QString text;
    ASSERT_TRUE(testing::WithModal([&] { w.RecordAction(RecordItem::Resume)->trigger(); },
                                   [&](QWidget* modal) {
                                     text = static_cast<QMessageBox*>(modal)->text();
                                     modal->close();
                                   }));
    EXPECT_TRUE(text.contains(QString::fromUtf8(TranslateCoreText(kRangesDiffer).c_str())))
        << text.toStdString();
    EXPECT_EQ(w.State().PlaceMode, True);
    w.close();
  }
}

}  // namespace
}  // namespace velmora
