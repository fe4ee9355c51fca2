// The four ways a game is set going, each from what it begins with: the
// fleet the deductions count on, the record and options it keeps, whether
// the computer's turn and the player's hand start afresh, and whether a game
// nobody to move can move ends there.
#include <gtest/gtest.h>

#include "game/RecordFile.h"
#include "setup/BeginGame.h"
#include "setup/Replay.h"
#include "tests/setup/SetupFixture.h"

namespace velmora {
namespace {

enum class Kept { Anew, Saved, None };

struct Way {
  const char* name;
  BeginFrom from;
  bool fleetWhole;  // the deductions count on the data file's whole fleet
  Kept record;
  bool freshTurn;  // the computer starts its turn at its first step, at the level chosen
};

const Way kWays[] = {
    {"menu", BeginFrom::Menu, true, Kept::Anew, true},
    // A file's enemy pieces may be fewer than the fleet: the counts are bounds.
    {"position", BeginFrom::Position, false, Kept::Anew, true},
    // The saved game and the record say which, not the way it begins.
    {"resume", BeginFrom::Resume, false, Kept::Saved, false},
    {"replay", BeginFrom::Replay, false, Kept::None, true},
};

class BeginGameTest : public testing::SetupTest {
 protected:
  void SetUp() override {
    SetupTest::SetUp();
    s.Ban[3][8] = 5;
    s.Ban[9][10] = 14;
    s.OkiKomaList = {};
    s.OkiKomaLast = 0;
    // A computer in the middle of its turn at another level than the one chosen.
    s.LevelChosen = ComputerLevel::Standard;
    s.Level = ComputerLevel::Strong;
    s.ThinkStep = 6;
    s.Record.serial = 4;
    s.StartOffered = true;
    s.IslandIgnored = true;  // the window's option
  }

  // A game begun from the menu, its computer at step 6 of the strong level
  // with a piece of the player's in hand, saved as it stood.
  SavedGame SavedMidTurn() {
    GameState g = s;
    BeginGame(g, p, {.from = BeginFrom::Menu});
    g.Selected = True;
    g.SrcX = 3;
    g.SrcY = 8;
    g.Level = ComputerLevel::Strong;
    g.ThinkStep = 6;
    g.Deduce.fleetWhole = false;
    g.Record.fleetWhole = false;
    g.Record.takeBacks = 2;                            // marks the saved record
    g.IslandIgnored = g.Record.islandIgnored = false;  // played with the island's rule
    SavedGame saved;
    saved.record = g.Record;
    saved.state = g;
    saved.resumable = true;
    return saved;
  }
};

class BeginGameWay : public BeginGameTest, public ::testing::WithParamInterface<Way> {};

TEST_P(BeginGameWay, TakesItsFleetRecordOptionsAndTurnFromWhatItBeginsWith) {
  const Way& way = GetParam();
  const SavedGame saved = SavedMidTurn();
  if (way.from == BeginFrom::Position) s.Ban[5][3] = ComCode(3);
  const GameBeginning how{
      .from = way.from, .playerFirst = true, .saved = &saved, .record = &saved.record};
  ASSERT_TRUE(BeginGame(s, p, how));

  EXPECT_EQ(s.PlaceMode, False);
  EXPECT_EQ(s.ComTurn, static_cast<Integer>(~s.PlayerTurn));
  EXPECT_FALSE(s.StartOffered);
  EXPECT_EQ(s.Deduce.fleetWhole, way.fleetWhole);
  // A new game is played with the window's options, one that goes on or is
  // played again with its own.
  EXPECT_EQ(s.IslandIgnored, way.record == Kept::Anew);
  switch (way.record) {
    case Kept::Anew:
      EXPECT_TRUE(s.Record.begun);
      EXPECT_EQ(s.Record.serial, 5);
      EXPECT_EQ(s.Record.takeBacks, 0);
      EXPECT_EQ(s.Record.fleetWhole, way.fleetWhole);
      break;
    case Kept::Saved:
      EXPECT_EQ(s.Record.serial, 5) << "a record of its own, kept when it ends";
      EXPECT_EQ(s.Record.takeBacks, 2);
      break;
    case Kept::None: EXPECT_FALSE(s.Record.begun); break;
  }
  if (way.freshTurn) {
    EXPECT_EQ(s.ThinkStep, kFirstThinkStep);
    EXPECT_EQ(s.Level, ComputerLevel::Standard);
    EXPECT_EQ(s.Selected, False);
  } else {
    EXPECT_EQ(s.ThinkStep, 6);
    EXPECT_EQ(s.Level, ComputerLevel::Strong);
    EXPECT_EQ(s.Selected, True);
  }
}

INSTANTIATE_TEST_SUITE_P(Ways, BeginGameWay, ::testing::ValuesIn(kWays),
                         [](const auto& way) { return std::string(way.param.name); });

// A side to move with nothing that moves has lost where the game begins, by
// every way but the replay, which shows the record's own end when it comes.
TEST_F(BeginGameTest, ASideToMoveThatCannotMoveEndsTheGameUnlessReplayed) {
  SavedGame stuck = SavedMidTurn();
  stuck.state.Ban = BoardArray{};
  stuck.state.Ban[6][9] = kMine;
  stuck.state.Ban[6][3] = ComCode(3);
  stuck.record.start = stuck.state.Ban;
  for (const Way& way : kWays) {
    SCOPED_TRACE(way.name);
    GameState g = s;
    g.Ban = stuck.state.Ban;
    if (way.from == BeginFrom::Menu) g.OkiKomaInit = {};  // no fleet drawn over it
    p.boxes.clear();
    const bool goesOn = BeginGame(
        g, p, {.from = way.from, .playerFirst = true, .saved = &stuck, .record = &stuck.record});
    const bool replay = way.from == BeginFrom::Replay;
    EXPECT_EQ(goesOn, replay);
    EXPECT_EQ(p.boxes.size(), replay ? 0u : 1u);
    EXPECT_EQ(g.PlaceMode, replay ? False : True) << "an ended game is reset to placement";
  }
}

}  // namespace
}  // namespace velmora
