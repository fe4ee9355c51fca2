// The one-ply policy, the playouts' own reach and the searching levels, on
// the game's own data file.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <random>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "computer/ComputerPlayer.h"
#include "computer/LandingGuard.h"
#include "computer/Playout.h"
#include "computer/PlayoutRun.h"
#include "computer/Policy.h"
#include "computer/Search.h"
#include "computer/SearchCandidates.h"
#include "computer/SearchRoot.h"
#include "computer/SearchTree.h"
#include "computer/SearchTurn.h"
#include "computer/Think.h"
#include "game/BoardMirror.h"
#include "game/Deduction.h"
#include "game/ExecuteMove.h"
#include "game/HeadlessPlatform.h"
#include "game/MoveGen.h"
#include "game/Settings.h"
#include "game/Startup.h"
#include "game/ThinkSteps.h"
#include "tests/computer/LiteralPathToLanding.h"
#include "tests/support/TextBoard.h"

namespace velmora::testing {
namespace {

using playout::Index;

class DataPlatform : public HeadlessPlatform {
 public:
  std::string GetSetting(const std::string& app, const std::string& section, const std::string& key,
                         const std::string& def) override {
    return key == kSettings[kDataFileSetting].key
               ? std::string(VELMORA_SOURCE_DIR) + "/assets/easydata.dat"
               : HeadlessPlatform::GetSetting(app, section, key, def);
  }
};

// A game in progress on an empty sea with the data file's tables.
GameState Loaded() {
  static const GameState loaded = [] {
    GameState s;
    DataPlatform p;
    EXPECT_TRUE(FormLoad(s, p));
    return s;
  }();
  GameState s = loaded;
  s.PlaceMode = False;
  return s;
}

std::string Text(const playout::Move& m) {
  if (!m.Valid()) return "none";
  return "(" + std::to_string(playout::ColumnOf(m.from)) + "," +
         std::to_string(playout::RowOf(m.from)) + ")->(" + std::to_string(playout::ColumnOf(m.to)) +
         "," + std::to_string(playout::RowOf(m.to)) + ")";
}

// The player's piece on (5, 8) with enemy pieces around it: the policy
// attacks only where it cannot lose, and the target worth most.
TEST(Policy, AttacksOnlyWhereItCannotLoseAndTakesTheBestTarget) {
  struct Case {
    const char* what;
    Long mover;
    Long left, right;  // computer types on (4, 8) and (6, 8), 0 for none
    const char* expected;
  };
  const Case cases[] = {
      {"a destroyer never runs onto a dreadnought", kDestroyer, kDreadnought, 0,
       "not (5,8)->(4,8)"},
      {"a cruiser never attacks a battleship", kCruiser, 0, kBattleship, "not (5,8)->(6,8)"},
      {"a destroyer clears a mine", kDestroyer, kMine, 0, "(5,8)->(4,8)"},
      {"a dreadnought takes the transport before the light cruiser", kDreadnought, kLightCruiser,
       kTransport, "(5,8)->(6,8)"},
      {"a submarine sinks the battleship, not the destroyers", kSubmarine, kDestroyer, kBattleship,
       "(5,8)->(6,8)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameState s = Loaded();
    s.PlayerTurn = True;
    s.Ban[5][8] = c.mover;
    if (c.left) s.Ban[4][8] = ComCode(c.left);
    if (c.right) s.Ban[6][8] = ComCode(c.right);
    s.Ban[2][2] = ComCode(kCruiser);  // the computer keeps a piece far away
    const playout::Tables t = playout::TablesOf(s);
    const playout::Position pos = playout::PositionOf(s);
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
      playout::Rng rng(seed);
      const std::string played = Text(playout::PolicyMove(pos, t, rng));
      const std::string e = c.expected;
      if (e.rfind("not ", 0) == 0) EXPECT_NE(played, e.substr(4));
      else EXPECT_EQ(played, e);
    }
  }
}

// The player holding a channel: its pieces in and at the mouth of the
// narrows stay where they stand while a piece behind can move, it attacks
// only where it surely wins, and it runs a transport only to land.
TEST(Policy, AHolderKeepsTheChannelTakesOnlySureWinsAndRunsOnlyToLand) {
  struct Case {
    const char* what;
    std::vector<std::pair<std::pair<Long, Long>, Long>> pieces;  // codes, computer's by ComCode
    const char* expected;  // a move, "from (x,y)" or "not from (x,y)"
  };
  const Long h = ComCode(kDestroyer);
  const Case cases[] = {
      {"the channel's holder stays, the piece behind moves",
       {{{4, 6}, kCruiser}, {{2, 10}, kDestroyer}, {{4, 2}, h}},
       "not from (4,6)"},
      {"the mouth's holder does not come forward",
       {{{8, 7}, kDreadnought}, {{10, 10}, kCruiser}, {{8, 2}, h}},
       "not from (8,7)"},
      {"a dreadnought sinks the destroyer in the channel",
       {{{4, 7}, kDreadnought}, {{4, 6}, h}},
       "(4,7)->(4,6)"},
      {"a destroyer does not trade itself for the one in the channel",
       {{{4, 7}, kDestroyer}, {{9, 10}, kCruiser}, {{4, 6}, h}},
       "not from (4,7)"},
      {"a transport runs to where it lands from next",
       {{{8, 8}, kTransport}, {{2, 10}, kCruiser}, {{10, 9}, h}},
       "from (8,8)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameState s = Loaded();
    s.PlayerTurn = True;
    for (const auto& [cell, code] : c.pieces) s.Ban[cell.first][cell.second] = code;
    const playout::Tables t = playout::TablesOf(s);
    const playout::Position pos = playout::PositionOf(s);
    const std::string e = c.expected;
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
      playout::Rng rng(seed);
      const std::string played = Text(playout::StyledMove(pos, t, rng, {false, 50, true}));
      if (e.rfind("not from ", 0) == 0) EXPECT_NE(played.substr(0, 5), e.substr(9)) << played;
      else if (e.rfind("from ", 0) == 0) EXPECT_EQ(played.substr(0, 5), e.substr(5)) << played;
      else EXPECT_EQ(played, e);
    }
  }
}

// The playouts' walk gives the game's reach for every piece of random
// boards, with and without the island open.
TEST(Policy, PlayoutReachIsTheGamesReach) {
  GameState s = Loaded();
  std::mt19937 draw(7);
  for (int board = 0; board < 200; ++board) {
    for (Long x = 1; x <= kBoardSize; ++x)
      for (Long y = 1; y <= kBoardSize; ++y) {
        const unsigned r = draw() % 40;
        s.Ban[x][y] = r < 14 ? static_cast<Long>(r + 1) : r < 28 ? ComCode(r - 13) : 0;
      }
    s.IslandIgnored = board % 2 == 1;
    const playout::Tables t = playout::TablesOf(s);
    const playout::Position pos = playout::PositionOf(s);
    for (Long x = 1; x <= kBoardSize; ++x)
      for (Long y = 1; y <= kBoardSize; ++y) {
        if (s.Ban[x][y] == 0) continue;
        const bool com = IsComKoma(s, x, y) != 0;
        ASSERT_TRUE(playout::MovesOf(pos, t, Index(x, y)) ==
                    Reach(s, x, y, s.IslandIgnored, com, ReachKeeps::Moves))
            << "board " << board << " piece on (" << x << "," << y << ")";
      }
  }
}

// The way a transport has to go to land, as the search judges it: through
// a channel, around or through what stands in the way at a price.
TEST(Playout, PathToLandingGoesThroughTheChannelsAtThePriceOfWhatStandsThere) {
  struct Case {
    const char* what;
    Long tx, ty;           // the player's transport, none when tx is 0
    Long bx, by, blocker;  // a piece on the way (a board code), none when bx is 0
    int steps;
  };
  const Case cases[] = {
      {"no transport", 0, 0, 0, 0, 0, playout::kNoPath},
      {"straight down a channel's column", 4, 8, 0, 0, 0, 7},
      {"round the island to the nearer channel", 6, 8, 0, 0, 0, 9},
      {"a player's piece in the channel steps aside", 4, 8, 4, 7, kDestroyer, 9},
      {"a computer's piece there is dearer than the other channel", 4, 8, 4, 5,
       ComCode(kBattleship), 11},
      {"the computer's submarine bars nobody", 4, 8, 4, 7, ComCode(kSubmarine), 7},
      {"nor does the player's own", 4, 8, 4, 7, kSubmarine, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameState s = Loaded();
    if (c.tx) s.Ban[c.tx][c.ty] = kTransport;
    if (c.bx) s.Ban[c.bx][c.by] = c.blocker;
    const playout::Position pos = playout::PositionOf(s);
    EXPECT_EQ(playout::PathToLanding(pos, playout::TablesOf(s), playout::kPlayer), c.steps);
  }
}

// The computer to move in the middle of a game: both fleets set up at
// random (the same for every seed of the draw), the deductions started.
GameState Midgame(std::uint32_t seed) {
  GameState s = Loaded();
  std::mt19937 draw(seed);
  int i = 0;
  for (Long t = 1; t <= kLastType; ++t)
    for (Long k = 0; k < s.KomaCount[t]; ++k, ++i) {
      for (;;) {
        const Long x = static_cast<Long>(draw() % 11) + 1, y = static_cast<Long>(draw() % 4);
        if (s.Ban[x][y + 2] == 0 && IsComSetUpCell(x, y + 2)) {
          s.Ban[x][y + 2] = ComCode(t);
          break;
        }
      }
      for (;;) {
        const Long x = static_cast<Long>(draw() % 11) + 1, y = static_cast<Long>(draw() % 4);
        if (s.Ban[x][y + 7] == 0 && IsPlayerSetUpCell(x, y + 7)) {
          s.Ban[x][y + 7] = t;
          break;
        }
      }
    }
  s.PlayerTurn = False;
  s.ComTurn = True;
  StartDeduction(s, true);
  return s;
}

// The level's row with its search flat (0) or a tree of `treePlies` plies.
LevelSettings Searching(ComputerLevel level, int treePlies) {
  LevelSettings row = LevelSettingsOf(level);
  row.treePlies = treePlies;
  return row;
}

std::string Chosen(const GameState& s, const LevelSettings& level, std::uint64_t seed,
                   int threads) {
  SearchSettings settings;
  settings.playouts = 600;
  settings.threads = threads;
  const SearchChoice c = ChooseSearchMove(s, level, seed, settings);
  EXPECT_TRUE(c.found);
  EXPECT_EQ(c.playouts, 600);
  return "(" + std::to_string(c.sx) + "," + std::to_string(c.sy) + ")->(" + std::to_string(c.dx) +
         "," + std::to_string(c.dy) + ")";
}

std::string Chosen(const GameState& s, ComputerLevel level, std::uint64_t seed, int threads) {
  return Chosen(s, LevelSettingsOf(level), seed, threads);
}

// The player's transport can run through the left channel to (4, 4) and
// land from there, and only the battleship on (3, 5) can bar or strike it
// in time; the destroyers far to the right have many forward steps that
// look better at first sight, more than the search may give playouts to.
// The strong level finds the defence however few candidates it plays out.
TEST(Search, TheStrongLevelBarsATransportRunToASureLanding) {
  GameState s = Loaded();
  s.Ban[4][8] = kTransport;
  s.Ban[3][5] = ComCode(kBattleship);
  for (Long x = 9; x <= 11; ++x)
    for (Long y = 2; y <= 4; ++y) s.Ban[x][y] = ComCode(kDestroyer);
  s.Ban[11][1] = ComCode(kTransport);
  s.Ban[10][10] = kDestroyer;
  s.PlayerTurn = False;
  s.ComTurn = True;
  StartDeduction(s, true);
  for (int candidates : {4, 24}) {
    SearchSettings settings;
    settings.playouts = 600;
    settings.candidates = candidates;
    const SearchChoice c = ChooseSearchMove(s, ComputerLevel::Strong, 1, settings);
    const std::string chosen = "(" + std::to_string(c.sx) + "," + std::to_string(c.sy) + ")->(" +
                               std::to_string(c.dx) + "," + std::to_string(c.dy) + ")";
    EXPECT_TRUE(chosen == "(3,5)->(4,5)" || chosen == "(3,5)->(3,4)")
        << candidates << " candidates: " << chosen;
  }
}

// The player's transport runs to (4, 5) and lands from there down the left
// channel, through whatever stands on (4, 4); the battleship bars the run
// on (4, 3). A submarine on (4, 4), of either side, bars nobody's way, so
// the run is as sure as over empty sea: over empty sea the strong level
// bars it for every seed, and with the player's submarine there the flat
// search does too. (The computer's own submarine there would strike the
// transport on (4, 5) instead.) The tree sees that the player's submarine
// sinks a battleship barring beside it, and the run is open again: it
// need not give the battleship away.
TEST(Search, TheStrongLevelBarsARunThroughTheWaterOfASubmarine) {
  const char* board =
      " 1 . . . . . . . . . . n\n"
      " 2 . . . . . . . . . . .\n"
      " 3 . . d . . . . . . . .\n"
      " 4 . . . X . . . . . . .\n"
      " 5 . . . . . . . . . . .\n"
      " 6 # # # . # # # . # # #\n"
      " 7 . . . . . . . . . . .\n"
      " 8 . . . . . . . . . . .\n"
      " 9 . . . N . . . . . . .\n"
      "10 . . . . . . . . . D .\n"
      "11 . . . . . . . . . . .\n";
  struct Case {
    char on44;
    LevelSettings level;
  };
  const Case cases[] = {{'.', kStrongLevel}, {'J', Searching(ComputerLevel::Strong, 0)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("on (4,4): ") + c.on44 + ", tree plies " +
                 std::to_string(c.level.treePlies));
    std::string text = board;
    text[text.find('X')] = c.on44;
    GameState s = Loaded();
    PutTextBoard(s, text);
    s.PlayerTurn = False;
    s.ComTurn = True;
    StartDeduction(s, true);
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
      SearchSettings settings;
      settings.playouts = 600;
      const SearchChoice m = ChooseSearchMove(s, c.level, seed, settings);
      EXPECT_EQ(std::make_tuple(m.sx, m.sy, m.dx, m.dy), std::make_tuple(3, 3, 4, 3))
          << "seed " << seed;
    }
  }
}

// The way to land matches the search cell by cell, for both sides, on
// boards all through played-out games, with the island kept and ignored.
TEST(Playout, PathToLandingMatchesTheSearchCellByCell) {
  for (const bool island : {false, true})
    for (std::uint32_t board = 1; board <= 6; ++board) {
      GameState s = Midgame(board);
      s.IslandIgnored = island;
      const playout::Tables t = playout::TablesOf(s);
      playout::Position p = playout::PositionOf(s);
      playout::Rng rng(board);
      for (int ply = 0; ply < 300; ++ply) {
        for (int side : {playout::kPlayer, playout::kComputer})
          ASSERT_EQ(playout::PathToLanding(p, t, side), LiteralPathToLanding(p, t, side))
              << "board " << board << " ply " << ply << " side " << side;
        const playout::Move m = playout::StyledMove(p, t, rng, {true, 50});
        if (!m.Valid() || playout::Play(p, t, m) != playout::End::None) break;
      }
    }
}

// A text board with the computer to move and the deductions begun; the
// player's pieces on `pinned` the computer's deductions have narrowed to
// `types` (transports alone unless said).
GameState ComputerToMove(const std::string& board,
                         std::initializer_list<std::pair<Long, Long>> pinned = {},
                         TypeMask types = TypeBit(kTransport)) {
  GameState s = Loaded();
  PutTextBoard(s, board);
  s.PlayerTurn = False;
  s.ComTurn = True;
  StartDeduction(s, true);
  CatchUpDeductions(s);
  for (const auto& [x, y] : pinned) s.ComDeduce.onCell[x][MirrorRow(y)] = types;
  return s;
}

std::string ChosenMove(const GameState& s, ComputerLevel level, std::uint64_t seed,
                       int candidates = SearchSettings{}.candidates) {
  SearchSettings settings;
  settings.playouts = 600;
  settings.candidates = candidates;
  const SearchChoice c = ChooseSearchMove(s, level, seed, settings);
  return "(" + std::to_string(c.sx) + "," + std::to_string(c.sy) + ")->(" + std::to_string(c.dx) +
         "," + std::to_string(c.dy) + ")";
}

// What the player's transport on the board has of a landing, the player to
// move: at once, in two moves whatever the computer answers between them,
// or none. (The computer's transport on (11, 1) only keeps a mover of its
// own in its half.)
TEST(LandingGuard, TellsALandingAtOnceInTwoMovesOrNone) {
  struct Case {
    const char* what;
    const char* board;
    search::Landing landing;
  };
  const Case cases[] = {
      {"the channel's column is open to the home row",
       " 1 . . . . . . . . . . n\n"
       " 5 . . . N . . . . . . .\n",
       search::Landing::AtOnce},
      {"a piece of its own stands in the way, a submarine bars nobody",
       " 1 . . . . . . . . . . n\n"
       " 3 . . . J . . . . . . .\n"
       " 5 . . . N . . . . . . .\n",
       search::Landing::AtOnce},
      {"a computer's aircraft holds the one cell it lands on",
       " 1 . . . l . . . . . . n\n"
       " 2 k k k . k k k k k k k\n"
       " 5 . . . N . . . . . . .\n",
       search::Landing::None},
      {"it runs through the channel, and nothing can reach it or its way",
       " 1 . . . . . . . . . . n\n"
       " 9 . . . N . . . . . . .\n",
       search::Landing::InTwo},
      {"the battleship bars its way once it has run",
       " 1 . . . . . . . . . . n\n"
       " 3 . . d . . . . . . . .\n"
       " 9 . . . N . . . . . . .\n",
       search::Landing::None},
      {"the destroyer strikes it where it runs to",
       " 1 . . . . . . . . . . n\n"
       " 4 . h . . . . . . . . .\n"
       " 9 . . . N . . . . . . .\n",
       search::Landing::None},
      // The mines leave the one gap at (4, 2) and the battleship on (5, 2)
      // fills it; the transport lands through the cell the battleship left.
      {"the one block left empties the cell it then passes",
       " 1 . . . . . . . . . . n\n"
       " 2 k k k . d k k k k k k\n"
       " 4 . . . . . . . . . . .\n"
       " 7 . . . N . . . . . . .\n",
       search::Landing::InTwo},
      {"its run ends where the computer's transport lands first",
       " 1 . . . . . . . . . . .\n"
       " 9 . . . N . . . . . . .\n"
       "10 . . . . . . . . . . n\n",
       search::Landing::None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameState s = Loaded();
    PutTextBoard(s, c.board);
    playout::Position after = playout::PositionOf(s);
    after.toMove = playout::kPlayer;
    EXPECT_EQ(search::LandingOf(after, playout::TablesOf(s)), c.landing);
  }
}

// The player's transport on (4, 9) runs through the left channel to (4, 5)
// and lands from there next; nothing reaches that column in time but the
// battleship on (5, 7), which bars the channel from below now or never.
// The destroyers on the right have many forward steps that look better at
// first sight, more than the strong level gives playouts to. Both levels
// bar the channel, the fair one on its deductions that the piece is a
// transport.
TEST(Search, BothLevelsBarATwoMoveRunWhileTheyStillCan) {
  const GameState s = ComputerToMove(
      " 2 . . . . . . . . . . h\n"
      " 7 . . . . d . . . h h h\n"
      " 8 . . . . . . . . h h h\n"
      " 9 . . . N . . . . h h h\n"
      "10 D . . . . . . . . . .\n",
      {{4, 9}});
  for (std::uint64_t seed = 1; seed <= 4; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    for (int candidates : {4, 24})
      EXPECT_EQ(ChosenMove(s, ComputerLevel::Strong, seed, candidates), "(5,7)->(4,7)")
          << candidates << " candidates";
    EXPECT_EQ(ChosenMove(s, ComputerLevel::Fair, seed), "(5,7)->(4,7)");
  }
}

// The player's transport on (4, 5) lands down the open column next move;
// the battleship on (3, 3) alone can bar it, on (4, 3). The fair level
// plays out only that bar when its deductions have pinned the piece as a
// transport, or narrowed it to types of which a third are transports, and
// every move when they tell little: it never reads the type.
TEST(Search, TheFairLevelBarsATransportItsDeductionsHavePinned) {
  const char* board =
      " 1 . . . . . . . . . . n\n"
      " 2 . . . . . . . . h h h\n"
      " 3 . . d . . . . . h h h\n"
      " 5 . . . N . . . . . . .\n"
      "10 . . . . . . . . . D .\n";
  struct Case {
    const char* what;
    TypeMask types;  // 0: nothing learnt of it
    bool onlyTheBar;
  };
  const Case cases[] = {
      {"a transport", TypeBit(kTransport), true},
      {"an aircraft or a transport", TypeBits({kFighter, kTorpedoBomber, kTransport}), true},
      {"a ship of seven types",
       TypeBits({kLightCarrier, kBattlecruiser, kCruiser, kLightCruiser, kDestroyer, kSubmarine,
                 kTransport}),
       false},
      {"anything", 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameState s = c.types ? ComputerToMove(board, {{4, 5}}, c.types) : ComputerToMove(board);
    const search::Root root = search::MakeRoot(s, kFairLevel);
    const search::Candidates candidates = search::CandidatesOf(root, s, 24);
    ASSERT_FALSE(candidates.moves.empty());
    bool others = false;
    for (const playout::Move& m : candidates.moves) others |= Text(m) != "(3,3)->(4,3)";
    EXPECT_EQ(!others, c.onlyTheBar);
  }
}

// Wherever it can stop every landing at once, the strong level's move
// leaves none, for every seed: a bar in the column, a strike on the
// transport, or the one block that keeps a wall closed.
TEST(Search, TheStrongLevelNeverLeavesALandingOpenThatItCanStop) {
  const char* boards[] = {
      // Only the battleship reaches the column.
      " 1 . . . . . . . . . . n\n"
      " 2 . . . . . . . . h h h\n"
      " 3 . . d . . . . . h h h\n"
      " 5 . . . N . . . . . . .\n"
      "10 . . . . . . . . . D .\n",
      // The destroyer strikes the transport or bars its column.
      " 1 . . . . . . . . . . n\n"
      " 4 . . . . . h . . c c c\n"
      " 5 . . . N . . . . . . .\n"
      "10 . . . . . . . . . D .\n",
      // The mines leave the gap on (4, 2): the battleship on (5, 2) fills it,
      // the cruiser on (6, 3) keeps the wall closed on (4, 3).
      " 1 . . . . . . . . . . n\n"
      " 2 k k k . d k k k k k k\n"
      " 3 . . . . . g . . . . .\n"
      " 4 . . . . . . . . h h h\n"
      " 5 . . . N . . . . . . .\n"
      "10 . . . . . . . . . D .\n",
  };
  for (const char* board : boards) {
    SCOPED_TRACE(board);
    const GameState s = ComputerToMove(board);
    const playout::Tables t = playout::TablesOf(s);
    for (std::uint64_t seed = 1; seed <= 4; ++seed) {
      SearchSettings settings;
      settings.playouts = 600;
      settings.candidates = 4;
      const SearchChoice c = ChooseSearchMove(s, ComputerLevel::Strong, seed, settings);
      ASSERT_TRUE(c.found);
      playout::Position after = playout::PositionOf(s);
      playout::Play(after, t,
                    {static_cast<std::int8_t>(Index(c.sx, c.sy)),
                     static_cast<std::int8_t>(Index(c.dx, c.dy))});
      EXPECT_NE(search::LandingOf(after, t), search::Landing::AtOnce)
          << "seed " << seed << ": (" << c.sx << "," << c.sy << ")->(" << c.dx << "," << c.dy
          << ")";
    }
  }
}

// The player's battleship is walled in by its own mines, so that every
// move of the computer's destroyer wins alike: the first in cell order, the
// step back to (3, 3), is its choice, unless it came from there with its
// last move; then any other move as good is played instead.
TEST(Search, AMoveStraightBackGivesWayToAnotherAsGood) {
  struct Case {
    const char* what;
    bool cameFromThere;
  };
  for (const Case c : {Case{"a first move", false}, Case{"after (3,3)->(6,3)", true}}) {
    SCOPED_TRACE(c.what);
    GameState s = ComputerToMove(
        " 3 . . . . . h . . . . .\n"
        " 9 K . . . . . . . . . .\n"
        "10 D K . . . . . . . . .\n");
    if (c.cameFromThere) {
      RecordedMove m;
      m.com = true;
      m.sx = 3;
      m.sy = 3;
      m.dx = 6;
      m.dy = 3;
      m.mover = m.result = ComCode(kDestroyer);
      s.Record.moves.push_back(m);
    }
    for (std::uint64_t seed = 1; seed <= 3; ++seed) {
      const std::string chosen = ChosenMove(s, ComputerLevel::Strong, seed);
      if (c.cameFromThere) EXPECT_NE(chosen, "(6,3)->(3,3)") << "seed " << seed;
      else EXPECT_EQ(chosen, "(6,3)->(3,3)") << "seed " << seed;
    }
  }
}

// The plan's positions are judged at about the count of playouts the window
// runs on every core: with the player holding the channels in some of them
// and a tree over the replies, fewer leave the choice to chance.
constexpr int kPlanPlayouts = 4800;

// Nothing is in reach and nothing has been fought for 60 moves. The levels
// go for the one holder of the ways that a piece of theirs surely beats
// (公平 once it has seen the holder for what it is), rather than wander:
// both fly the torpedo bombers at the dreadnought in the right channel's
// mouth, 強い at least two of their four steps nearer (公平, which plays
// some of its copies against a player who keeps the wall, at least one
// step); 強い steps the light
// carrier out of the left channel's mouth, the fleet carrier's one way to
// the light cruiser holding the channel, among cruisers with steps forward
// to make. (公平 sends those cruisers, which beat the light cruiser too, to
// the wall first: pieces it cannot tell may strike the light carrier.)
TEST(Search, AQuietLevelGoesForTheWall) {
  struct Case {
    const char* what;
    const char* board;
    std::pair<Long, Long> holder;
    Long holderType;
    std::pair<Long, Long> mover;
    int nearer;  // the most steps the mover may end from the holder; 0: any
    bool fairToo;
    int fairNearer;  // the same for 公平
  };
  const Case cases[] = {
      {"the bombers fly at the dreadnought",
       " 2 . m . . . . . . . . .\n"
       " 3 . . . . . . . . . f .\n"
       " 7 . . . . . . . C . . .\n"
       "10 K . . . . . . . . . K\n",
       {8, 7},
       kDreadnought,
       {2, 2},
       9,
       true,
       10},
      {"the light carrier clears the way",
       " 2 f f . . . . . . f f f\n"
       " 4 . . . a . . . . . . .\n"
       " 5 . . . b . . . . . . .\n"
       " 6 # # # G # # # C # # #\n"
       "10 K . . . . . . . . . K\n",
       {4, 6},
       kLightCruiser,
       {4, 5},
       0,
       false,
       0},
  };
  for (const Case& c : cases)
    for (const ComputerLevel level : {ComputerLevel::Strong, ComputerLevel::Fair}) {
      if (level == ComputerLevel::Fair && !c.fairToo) continue;
      GameState s = ComputerToMove(c.board, {c.holder}, TypeBit(c.holderType));
      s.QuietMoves = 60;
      for (std::uint64_t seed = 1; seed <= 4; ++seed) {
        SearchSettings settings;
        settings.playouts = kPlanPlayouts;
        const SearchChoice m = ChooseSearchMove(s, level, seed, settings);
        SCOPED_TRACE(c.what + std::string(", ") + LevelSettingsOf(level).name + ", seed " +
                     std::to_string(seed));
        EXPECT_EQ(std::make_pair(m.sx, m.sy), c.mover);
        const int nearer = level == ComputerLevel::Fair ? c.fairNearer : c.nearer;
        if (nearer) {
          EXPECT_LE(std::abs(m.dx - c.holder.first) + std::abs(m.dy - c.holder.second), nearer);
        }
      }
    }
}

// A quiet game, and a plan: the destroyers far off surely beat the repair
// ship holding the right channel's mouth. The dreadnought has just stepped
// from (4,4) to (4,5), between its own mines: it goes straight back only
// when the player's submarine would sink it where it stands.
TEST(Search, WhileAPlanStandsAStepBackIsPlayedOnlyToSaveAPiece) {
  struct Case {
    const char* what;
    const char* row7;
    bool back;
  };
  const Case cases[] = {
      {"nothing threatens it", " 7 . . . . . . . I . . .\n", false},
      {"the submarine threatens it", " 7 . . . J . . . I . . .\n", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameState s = ComputerToMove(std::string(" 2 . . . . . . . . . h .\n"
                                             " 5 . . k c k . . . . . .\n") +
                                 c.row7 + "10 K . . . . . . . . . K\n");
    s.QuietMoves = 60;
    RecordedMove m;
    m.com = true;
    m.sx = m.sy = m.dx = 4;
    m.dy = 5;
    m.mover = m.result = ComCode(kDreadnought);
    s.Record.moves.push_back(m);
    for (std::uint64_t seed = 1; seed <= 3; ++seed) {
      SearchSettings settings;
      settings.playouts = kPlanPlayouts;
      const SearchChoice k = ChooseSearchMove(s, ComputerLevel::Strong, seed, settings);
      const std::string chosen = "(" + std::to_string(k.sx) + "," + std::to_string(k.sy) + ")->(" +
                                 std::to_string(k.dx) + "," + std::to_string(k.dy) + ")";
      if (c.back) EXPECT_EQ(chosen, "(4,5)->(4,4)") << "seed " << seed;
      else EXPECT_NE(chosen, "(4,5)->(4,4)") << "seed " << seed;
    }
  }
}

// The tree's choice among its candidates: the best worst reply among those
// visited often enough, whatever the sign of the scores.
TEST(SearchTree, PlaysTheKeptCandidateWhoseWorstReplyIsBest) {
  using search::Weighed;
  struct Case {
    const char* what;
    std::vector<Weighed> candidates;
    std::size_t chosen;
  };
  const Case cases[] = {
      {"every score below nought", {{10, -50.0}, {10, -20.0}, {10, -80.0}}, 1},
      {"one visited too rarely to keep", {{40, -10.0}, {5, 100.0}, {40, -30.0}}, 0},
      {"between equals the more visited", {{20, 5.0}, {30, 5.0}, {25, 1.0}}, 1},
      {"none visited", {{0, 0.0}, {0, 0.0}}, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(search::MostSecure(c.candidates), c.chosen) << c.what;
}

// A fixed count of playouts chooses by the position and the seed alone,
// however many threads share them, flat or grown into a tree.
TEST(Search, FixedPlayoutsChooseTheSameMoveOnAnyThreadCount) {
  for (ComputerLevel level : {ComputerLevel::Strong, ComputerLevel::Fair})
    for (int plies : {0, 2, 4})
      for (std::uint32_t board = 1; board <= 3; ++board) {
        SCOPED_TRACE("tree plies " + std::to_string(plies) + ", board " + std::to_string(board));
        const GameState s = Midgame(board);
        const LevelSettings row = Searching(level, plies);
        const std::string one = Chosen(s, row, board, 1);
        EXPECT_EQ(Chosen(s, row, board, 4), one);
        EXPECT_EQ(Chosen(s, row, board, 1), one);
      }
}

// A stop set from outside ends the search before it counts a playout, on
// one thread and with helpers alike; the search still names a legal move.
TEST(Search, AStoppedSearchCountsNoPlayout) {
  const GameState s = Midgame(1);
  const std::atomic<bool> stop{true};
  for (int plies : {0, 2})
    for (int playouts : {600, 0})
      for (int threads : {1, 4}) {
        SCOPED_TRACE("tree plies " + std::to_string(plies) + ", " + std::to_string(playouts) +
                     " playouts, " + std::to_string(threads) + " threads");
        SearchSettings settings;
        settings.playouts = playouts;
        settings.threads = threads;
        settings.deadline = std::chrono::steady_clock::now() + std::chrono::hours(1);
        settings.stop = &stop;
        const SearchChoice c =
            ChooseSearchMove(s, Searching(ComputerLevel::Strong, plies), 1, settings);
        EXPECT_TRUE(c.found);
        EXPECT_EQ(c.playouts, 0);
      }
}

// Taking the destroyer on (5, 4) puts the computer's one mover beside the
// player's battleship, whose attack sinks both and leaves the computer
// nothing that moves: the game is lost. The playouts' player never offers
// an even trade, so the flat search takes the destroyer; a tree that
// weighs the player's attacks as replies sees the one that loses.
TEST(Search, TheTreeSeesTheOneReplyThatFlatPlayoutsMiss) {
  const GameState s = ComputerToMove(
      " 1 k . . . . . . . . . .\n"
      " 3 . . . . d . . . . . .\n"
      " 4 . . . . H D . . . . .\n"
      " 9 . . . . . . . G G . .\n"
      "11 I I I . . . . . I I I\n");
  int flatTakes = 0;
  for (std::uint64_t seed = 1; seed <= 8; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    flatTakes += Chosen(s, Searching(ComputerLevel::Strong, 0), seed, 1) == "(5,3)->(5,4)";
    EXPECT_NE(Chosen(s, Searching(ComputerLevel::Strong, 2), seed, 1), "(5,3)->(5,4)");
  }
  EXPECT_GT(flatTakes, 0);
}

// A playout looks at its watch every few plies: a stop, the search's own
// end or the deadline met inside a playout calls it off at the next look,
// with nothing to count, while one cut at its depth before that look is
// scored. The look between playouts never sees these.
TEST(Search, APlayoutIsCalledOffInsideAtItsNextLookAtTheWatch) {
  const GameState s = Midgame(1);
  const search::Root root = search::MakeRoot(s, LevelSettingsOf(ComputerLevel::Strong));
  playout::Move first[1];
  ASSERT_EQ(playout::LegalMoves(root.position, root.tables, first, 1), 1);
  const std::atomic<bool> raised{true};
  struct Case {
    const char* what;
    search::Watch watch;
  };
  const Case cases[] = {
      {"the stop", {&raised, nullptr, false, {}}},
      {"the search's end", {nullptr, &raised, false, {}}},
      {"the deadline", {nullptr, nullptr, true, std::chrono::steady_clock::now()}},
  };
  constexpr int look = search::kPliesBetweenWatches;
  for (const Case& c : cases)
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
      SCOPED_TRACE(std::string(c.what) + ", seed " + std::to_string(seed));
      ASSERT_TRUE(search::RunPlayout(root, first[0], seed, look + 1, search::Watch{}));
      EXPECT_TRUE(search::RunPlayout(root, first[0], seed, look, c.watch));
      EXPECT_FALSE(search::RunPlayout(root, first[0], seed, look + 1, c.watch));
    }
}

// The window's worker: a search cancelled at once leaves the game as it
// was, and the next search plays its own move, the one the same seed
// gives without a window, never the cancelled one's.
TEST(SearchWorker, ACancelledSearchLeavesTheGameAndTheNextOnePlaysItsOwnMove) {
  HeadlessPlatform p;
  GameState s = Midgame(2);
  s.Level = ComputerLevel::Strong;
  s.SearchPlayouts = 0;
  s.SearchBudgetMs = 60000;
  const BoardArray before = s.Ban;
  SearchWorker worker;
  worker.Tick(s, p, s.Level);
  ASSERT_TRUE(worker.Busy());
  worker.Cancel();
  EXPECT_FALSE(worker.Busy());
  EXPECT_EQ(s.Ban, before);
  EXPECT_EQ(s.ComTurn, True);

  s.SearchPlayouts = 300;
  GameState alone = s;
  SearchTick(alone, p, alone.Level);
  ASSERT_NE(alone.Ban, before);
  for (int tick = 0; tick < 600000 && s.ComTurn == True; ++tick) {
    worker.Tick(s, p, s.Level);
    std::this_thread::yield();
  }
  EXPECT_EQ(s.Ban, alone.Ban);
}

// One seat through games of changing levels: each turn is played by the
// player of its game's level, every step it stands at is one of that
// level's, and its move is the one the level plays without a seat.
TEST(ComputerSeat, EachTurnIsPlayedByThePlayerOfItsGamesLevel) {
  const ComputerLevel levels[] = {ComputerLevel::Strong, ComputerLevel::Standard,
                                  ComputerLevel::Fair, ComputerLevel::Standard,
                                  ComputerLevel::Strong};
  ComputerSeat seat(SearchRun::InTick);
  std::uint32_t board = 1;
  for (ComputerLevel level : levels) {
    SCOPED_TRACE(LevelSettingsOf(level).name);
    GameState s = Midgame(board++);
    s.Level = s.LevelChosen = level;
    s.SearchPlayouts = 100;
    s.ThinkTimerOn = true;
    GameState alone = s;
    HeadlessPlatform p, q;
    bool moved = false;
    for (int tick = 0; tick < 2000 && !moved; ++tick) {
      moved = seat.Tick(s, p);
      EXPECT_TRUE(IsStepOfLevel(level, ComputerPlayer::Phase(s))) << ComputerPlayer::Phase(s);
    }
    ASSERT_TRUE(moved);
    EXPECT_EQ(s.ComTurn, False);
    for (int tick = 0; tick < 2000 && alone.ComTurn == True; ++tick) tmrThink_Timer(alone, q);
    EXPECT_EQ(s.Ban, alone.Ban);
  }
}

// Both searching levels play out their most promising moves, not every
// legal one: spread over all of them the playouts are too thin to tell a
// strike at a wall from a shuffle behind it.
TEST(Search, TheSearchingLevelsPlayOutTheirMostPromisingMoves) {
  for (std::uint32_t board = 1; board <= 3; ++board) {
    const GameState s = Midgame(board);
    const playout::Position pos = playout::PositionOf(s);
    std::vector<playout::Move> all(1024);
    const int legal = playout::LegalMoves(pos, playout::TablesOf(s), all.data(), 1024);
    SearchSettings settings;
    settings.playouts = 300;
    ASSERT_GT(legal, settings.candidates);
    for (const ComputerLevel level : {ComputerLevel::Strong, ComputerLevel::Fair})
      EXPECT_EQ(ChooseSearchMove(s, level, 1, settings).candidates, settings.candidates)
          << "board " << board << ", " << LevelSettingsOf(level).name;
  }
}

// The player's pieces that the computer has not seen in a battle may be
// dealt out any way: the fair level's move stays, where the strong one,
// which reads them, may change its mind.
TEST(Search, TheFairLevelNeverReadsAHiddenType) {
  int strongChanged = 0;
  for (std::uint32_t board = 1; board <= 4; ++board) {
    GameState a = Midgame(board);
    // The same history for both: a player's piece steps onto empty sea,
    // which the computer sees and learns from.
    HeadlessPlatform p;
    a.PlayerTurn = True;
    a.ComTurn = False;
    Long movedX = 0, movedY = 0;
    for (Long y = kBoardSize; y >= 1 && !movedX; --y)
      for (Long x = 1; x <= kBoardSize && !movedX; ++x) {
        if (!IsPlayerKoma(a, x, y)) continue;
        a.CurX = x;
        a.CurY = y;
        SelectKoma(a, p, False);
        for (Long ty = 1; ty <= kBoardSize && !movedX; ++ty)
          for (Long tx = 1; tx <= kBoardSize && !movedX; ++tx)
            if (a.MoveMap[tx][ty] && a.Ban[tx][ty] == 0) {
              a.CurX = movedX = tx;
              a.CurY = movedY = ty;
            }
      }
    ASSERT_NE(movedX, 0);
    ASSERT_EQ(ExecuteMove(a, p).what, MoveResult::Moved);
    ASSERT_EQ(a.ComTurn, True);
    GameState b = a;
    // The same counts, the types moved round among the player's pieces
    // (a submarine among them, which opens a way through for the computer
    // where it stands).
    std::vector<std::pair<Long, Long>> cells;
    std::vector<Long> types;
    for (Long y = 1; y <= kBoardSize; ++y)
      for (Long x = 1; x <= kBoardSize; ++x)
        if (IsPlayerKoma(b, x, y) && !(x == movedX && y == movedY)) {
          cells.push_back({x, y});
          types.push_back(b.Ban[x][y]);
        }
    std::rotate(types.begin(), types.begin() + 5, types.end());
    for (std::size_t i = 0; i < cells.size(); ++i)
      b.Ban[cells[i].first][cells[i].second] = types[i];
    ASSERT_NE(a.Ban, b.Ban);
    for (Long x = 1; x <= kBoardSize; ++x)
      for (Long y = 1; y <= kBoardSize; ++y)
        ASSERT_EQ(PlayerCandidates(a, x, y), PlayerCandidates(b, x, y));
    EXPECT_EQ(Chosen(a, ComputerLevel::Fair, 11, 2), Chosen(b, ComputerLevel::Fair, 11, 2))
        << "board " << board;
    strongChanged +=
        Chosen(a, ComputerLevel::Strong, 11, 2) != Chosen(b, ComputerLevel::Strong, 11, 2);
  }
  EXPECT_GT(strongChanged, 0) << "the boards were too alike to tell";
}

}  // namespace
}  // namespace velmora::testing
