// A game of a searching level closed while its search is at work is kept
// with the search's step, and the new window that resumes it starts the
// search again and plays its move.
#include <gtest/gtest.h>

#include <QMessageBox>
#include <QTemporaryDir>
#include <string>

#include "game/MenuTable.h"
#include "game/RecordFile.h"
#include "game/ThinkSteps.h"
#include "tests/ui/QtTestEnvironment.h"
#include "ui/MainWindow.h"
#include "ui/RecordMenu.h"
#include "ui/RecordStore.h"

namespace velmora {
namespace {

TEST(ResumeSearch, AGameClosedWhileTheComputerSearchesResumesAndTheComputerMoves) {
  QTemporaryDir records;
  {
    MainWindow w;
    ASSERT_TRUE(w.Start());
    w.SetRecordsFolder(records.path());
    w.LevelAction(1)->trigger();   // 強い
    w.BudgetAction(3)->trigger();  // 500 ms
    w.TriggerMenu(MenuId::File, kMenuFileReset);
    w.TriggerMenu(MenuId::File, kMenuFileRandom);
    w.TriggerMenu(MenuId::Conn, kMenuConnSecond);
    ASSERT_TRUE(testing::PumpUntil([&] { return w.Computer().Busy(); }, 5000));
    EXPECT_EQ(w.State().ThinkStep, kSearchStep);
    w.LevelAction(0)->trigger();  // the settings as they were; the game keeps its level
    w.BudgetAction(2)->trigger();
    w.close();
  }
  const QStringList kept = RecordStore(records.path()).Kept();
  ASSERT_EQ(kept.size(), 1);

  MainWindow w;
  ASSERT_TRUE(w.Start());
  w.SetRecordsFolder(records.path());
  std::string refused;
  EXPECT_FALSE(testing::WithModal([&] { w.RecordAction(RecordItem::Resume)->trigger(); },
                                  [&](QWidget* box) {
                                    refused = static_cast<QMessageBox*>(box)->text().toStdString();
                                    box->close();
                                  }))
      << refused;
  const GameState& s = w.State();
  ASSERT_EQ(s.PlaceMode, False) << "the game is resumed";
  EXPECT_EQ(s.Level, ComputerLevel::Strong);
  EXPECT_EQ(s.ThinkStep, kSearchStep);
  ASSERT_EQ(s.ComTurn, True);
  EXPECT_TRUE(testing::PumpUntil([&] { return s.PlayerTurn == True; }, 5000))
      << "the computer searches again and moves";
  EXPECT_EQ(s.Record.moves.size(), 1u);
  w.close();
}

}  // namespace
}  // namespace velmora
