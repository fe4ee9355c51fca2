// How a game ended, its summary, and the tally over many games.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "game/EndRules.h"
#include "game/GameSummary.h"
#include "game/MoveGen.h"
#include "setup/GameFlow.h"
#include "setup/PlacementMenu.h"
#include "tests/support/FakePlatform.h"

namespace velmora {
namespace {

// Plays short games to each kind of end through the menus and PlayMove, then checks what is kept
// of them, and separately counts up a list of invented games. An end leaves its rule, record and
// move counts in the state even though the board has gone back to placement; SummaryOf reads them
// from there, and the next start wipes them. The tally needs no game state: TallyOf takes
// summaries in the order played, filtered by data file and level.
struct SummaryPiece {
  Long x, y, code;
};

// The two acts ending in InPlacement are performed without starting a game, so they must leave no
// end behind.
enum class Act { Move, Resign, ResignNo, ResignInPlacement, BackToPlacement, BackInPlacement };

struct SummaryEnd {
  const char* what;
  Act act;
  // Board, side and cells are used by Act::Move alone; the other acts are performed on whatever
  // position Start or SetUp leaves.
  std::vector<SummaryPiece> board;
  bool playersMove;
  Long sx, sy, dx, dy;
  EndRule rule;
};

// The five rules in their order of precedence, resigning, and games that go on.
// clang-format off
const SummaryEnd kSummaryEnds[] = {
    {"a draw", Act::Move, {{4, 7, 8}, {1, 10, 11}, {3, 7, 22}, {8, 6, 20}}, true, 4, 7, 4, 6, EndRule::Draw},
    {"the player has nothing that moves", Act::Move, {{5, 9, 8}, {1, 10, 11}, {5, 8, 22}, {2, 3, 20}}, false, 5, 8, 5, 9, EndRule::PlayerStuck},
    {"the computer has nothing that moves", Act::Move, {{5, 9, 8}, {5, 4, 6}, {5, 3, 22}, {1, 2, 27}}, true, 5, 4, 5, 3, EndRule::ComStuck},
    {"a player transport lands", Act::Move, {{6, 2, 14}, {5, 9, 8}, {2, 3, 20}}, true, 6, 2, 6, 1, EndRule::PlayerLanded},
    {"a computer transport lands", Act::Move, {{6, 10, 30}, {5, 9, 8}, {2, 3, 20}}, false, 6, 10, 6, 11, EndRule::ComLanded},
    {"the draw comes before the landing", Act::Move, {{6, 2, 14}, {1, 10, 11}, {2, 8, 20}}, true, 6, 2, 6, 1, EndRule::Draw},
    {"the game goes on", Act::Move, {{5, 9, 8}, {2, 3, 20}}, true, 5, 9, 4, 9, EndRule::None},
    {"the player resigns", Act::Resign, {{5, 9, 8}, {2, 3, 20}}, true, 0, 0, 0, 0, EndRule::Resigned},
    {"the player thinks better of resigning", Act::ResignNo, {{5, 9, 8}, {2, 3, 20}}, true, 0, 0, 0, 0, EndRule::None},
    {"resigning while placing is no game", Act::ResignInPlacement, {{5, 9, 8}}, true, 0, 0, 0, 0, EndRule::None},
    {"going back to placement in the middle", Act::BackToPlacement, {{5, 9, 8}, {2, 3, 20}}, true, 0, 0, 0, 0, EndRule::Abandoned},
    {"going back while placing is no game", Act::BackInPlacement, {{5, 9, 8}}, true, 0, 0, 0, 0, EndRule::None},
};
// clang-format on

class EndRuleTest : public ::testing::Test {
 protected:
  GameState s;
  testing::FakePlatform p;

  // Also called by hand for each case, so it begins by replacing the whole state. It leaves p
  // alone, whose boxes therefore pile up from case to case.
  void SetUp() override {
    s = GameState{};
    s.KomaMove = {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 0};  // mines stay
    for (auto& row : s.Kekka) row.fill(1);                          // the attacker wins
    for (auto& row : s.Kekka) row[0] = 3;                           // and advances onto empty sea
    s.QuoteChar = "\"";
    s.KomaCount.fill(9);
    s.OkiKomaInit[0] = 8;  // one destroyer a side
    s.PlaceMode = True;
    s.PlayerTurn = True;
    s.DataPath = "/home/player/海戦/mydata.dat";
  }

  // Starts through the menu, so that the game's own code clears the last end and the move counts.
  // It needs placement to be on, which SetUp or the end of the game before provides.
  void Start(bool first) {
    for (auto& column : s.Ban) column.fill(0);
    s.Ban[5][9] = 8;
    MenuConn_Click(s, p, first ? kMenuConnFirst : kMenuConnSecond);
    ASSERT_EQ(s.PlaceMode, False);
  }

  void Play(const SummaryEnd& c) {
    // Replaces everything Start put on the board, the computer's pieces included.
    for (auto& column : s.Ban) column.fill(0);
    for (const SummaryPiece& q : c.board) s.Ban[q.x][q.y] = q.code;
    // The side to move comes from the case and not from who began, as the two vary independently:
    // the first case starts with the computer first, yet the player makes the move.
    s.PlayerTurn = Flag(c.playersMove);
    s.ComTurn = Flag(!c.playersMove);
    s.CurX = c.sx;
    s.CurY = c.sy;
    SelectKoma(s, p, Flag(!c.playersMove));
    ASSERT_EQ(s.Selected, True);
    s.CurX = c.dx;
    s.CurY = c.dy;
    PlayMove(s, p);
  }
};

TEST_F(EndRuleTest, EachEndIsNamedAndKeptUntilTheNextStart) {
  bool first = true;
  for (const SummaryEnd& c : kSummaryEnds) {
    SCOPED_TRACE(c.what);
    SetUp();
    // Alternates who begins, so that playerFirst is checked with both values; the first case
    // already runs with false.
    first = !first;
    const bool placing = c.act == Act::ResignInPlacement || c.act == Act::BackInPlacement;
    if (!placing) Start(first);
    // What a game before left is forgotten at the start.
    EXPECT_EQ(s.EndedBy, EndRule::None);
    std::vector<EndRule> finals;  // the final positions handed over, by how they ended
    // The rule is read during the call, which shows that EndedBy is set before the final position
    // is handed over.
    p.onFinalPosition = [&](const GameState& ended) { finals.push_back(ended.EndedBy); };
    switch (c.act) {
      case Act::Move: Play(c); break;
      case Act::Resign:
      case Act::ResignInPlacement:
        // Yes is queued for the act in placement as well: even with that answer ready, no game may
        // be recorded as resigned.
        p.answers = {Answer::Yes};
        MenuConn_Click(s, p, kMenuConnResign);
        break;
      case Act::ResignNo:
        p.answers = {Answer::No};
        MenuConn_Click(s, p, kMenuConnResign);
        break;
      case Act::BackToPlacement:
      case Act::BackInPlacement: {
        // Counted anew here, because p still holds the boxes of earlier cases.
        const std::size_t boxes = p.boxes.size();
        MenuFile_Click(s, p, kMenuFileReset);
        EXPECT_EQ(p.boxes.size(), boxes) << "at once, without a question";
        break;
      }
    }
    EXPECT_EQ(s.EndedBy, c.rule);
    EXPECT_EQ(s.Record.end, c.rule) << "the record ends as the game did";
    EXPECT_EQ(s.Record.endText, EndRuleOf(c.rule).text);
    // A game left for a new placement has no final position to show.
    const bool final = c.rule != EndRule::None && c.rule != EndRule::Abandoned;
    EXPECT_EQ(finals, final ? std::vector<EndRule>{c.rule} : std::vector<EndRule>{});
    // The callback refers to finals, which dies with this pass of the loop while p lives on. It
    // has to be removed before the continue below, or the next case's SetUp and Start would run
    // with a dangling reference in place.
    p.onFinalPosition = nullptr;
    if (c.rule == EndRule::None) continue;
    EXPECT_EQ(s.PlaceMode, True) << "the end went back to placement";

    // Taken after the return to placement, so this also proves that the reset keeps the rule, the
    // side that began and the move counts.
    const GameSummary g = SummaryOf(s, "2025-01-02T03:04:05");
    EXPECT_EQ(g.rule, c.rule);
    EXPECT_EQ(g.playerFirst, first);
    // Only Act::Move plays a move, exactly one, and it is credited to the side that made it.
    const Long moved = c.act == Act::Move ? 1 : 0;
    EXPECT_EQ(g.playerMoves, c.playersMove ? moved : 0);
    EXPECT_EQ(g.comMoves, c.playersMove ? 0 : moved);
    EXPECT_EQ(g.dataFile, "mydata.dat");
    EXPECT_FALSE(g.takeBacks);
    EXPECT_EQ(g.date, "2025-01-02T03:04:05");

    Start(true);
    EXPECT_EQ(s.EndedBy, EndRule::None) << "the next game starts afresh";
    EXPECT_EQ(s.PlayerMoves + s.ComMoves, 0);
  }
}

GameSummary G(EndRule rule, bool first, Long moves, const char* file, bool takeBacks = false,
              ComputerLevel level = ComputerLevel::Standard) {
  GameSummary g;
  g.level = level;
  g.rule = rule;
  g.playerFirst = first;
  // An odd total gives the computer the extra move: 7 becomes 3 and 4. The two always add up to
  // moves, which is what the mean length is worked out from.
  g.playerMoves = moves / 2;
  g.comMoves = moves - moves / 2;
  g.dataFile = file;
  g.takeBacks = takeBacks;
  return g;
}

TEST(TallyTest, CountsResultsRulesSidesLengthAndStreaks) {
  using R = EndRule;
  using L = ComputerLevel;
  // In the order played: a run of three wins (a game abandoned among them)
  // broken by a draw, then two more with a game that never ended between them;
  // the standard level's own run of three goes on past the other levels' games.
  const std::vector<GameSummary> games = {
      G(R::ComStuck, true, 10, "a.dat"),
      G(R::PlayerLanded, false, 20, "b.dat", false, L::Strong),
      G(R::Abandoned, true, 7, "a.dat"),
      G(R::ComNoMove, true, 30, "a.dat", false, L::Fair),
      G(R::Draw, true, 40, "a.dat", false, L::Fair),
      G(R::PlayerLanded, false, 50, "a.dat"),
      G(R::None, true, 999, "a.dat"),
      G(R::ComStuck, true, 60, "b.dat", true),
      G(R::Resigned, false, 5, "a.dat"),
      G(R::ComLanded, true, 15, "b.dat", false, L::Strong),
      G(R::StallDraw, false, 70, "b.dat"),
      G(R::PlayerStuck, false, 0, "a.dat"),
  };
  struct Case {
    GameChoice choice;
    // The counts are played, won, lost and drawn. Of the twelve games, the abandoned and the
    // unfinished one are left out, which gives 10, 5, 3 and 2.
    ResultCounts all, first, second;
    // The ten counted games have 300 moves together, a mean of 30. The game of 0 moves counts as
    // played, the 7 of the abandoned game and the 999 of the unfinished one do not, and a choice
    // without games yields 0 instead of a division by zero.
    double meanMoves;
    // The streak is found among the chosen games only. For a.dat the wins of 10 and 30 moves
    // follow each other, with the abandoned game passed over, and the draw ends the run at 2.
    int streak, takeBacks, abandoned;
  };
  // clang-format off
  const Case cases[] = {
      {{{}, {}},                 {10, 5, 3, 2}, {5, 3, 1, 1}, {5, 2, 2, 1}, 300.0 / 10, 3, 1, 1},
      {{"a.dat", {}},            {6, 3, 2, 1},  {3, 2, 0, 1}, {3, 1, 2, 0}, 135.0 / 6,  2, 0, 1},
      {{"b.dat", {}},            {4, 2, 1, 1},  {2, 1, 1, 0}, {2, 1, 0, 1}, 165.0 / 4,  2, 1, 0},
      {{"c.dat", {}},            {0, 0, 0, 0},  {0, 0, 0, 0}, {0, 0, 0, 0}, 0,          0, 0, 0},
      {{{}, L::Standard},        {6, 3, 2, 1},  {2, 2, 0, 0}, {4, 1, 2, 1}, 195.0 / 6,  3, 1, 1},
      {{{}, L::Strong},          {2, 1, 1, 0},  {1, 0, 1, 0}, {1, 1, 0, 0}, 35.0 / 2,   1, 0, 0},
      {{{}, L::Fair},            {2, 1, 0, 1},  {2, 1, 0, 1}, {0, 0, 0, 0}, 70.0 / 2,   1, 0, 0},
      {{"b.dat", L::Standard},   {2, 1, 0, 1},  {1, 1, 0, 0}, {1, 0, 0, 1}, 130.0 / 2,  1, 1, 0},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.choice.dataFile.value_or("all") + " level " +
                 (c.choice.level ? std::to_string(static_cast<int>(*c.choice.level)) : "all"));
    const Tally t = TallyOf(games, c.choice);
    EXPECT_EQ(t.all, c.all);
    EXPECT_EQ(t.first, c.first);
    EXPECT_EQ(t.second, c.second);
    EXPECT_DOUBLE_EQ(t.meanMoves, c.meanMoves);
    EXPECT_EQ(t.longestWinStreak, c.streak);
    EXPECT_EQ(t.withTakeBacks, c.takeBacks);
    EXPECT_EQ(t.byRule[static_cast<int>(R::Abandoned)], c.abandoned) << "counted on its own";
    int byRule = 0;
    for (int n : t.byRule) byRule += n;
    // Over all games this is 10 played and 1 abandoned, so 11 of the 12; the unfinished game
    // appears under no rule.
    EXPECT_EQ(byRule, c.all.played + c.abandoned);
    EXPECT_EQ(t.byRule[0], 0) << "a game not ended is not counted";
  }
  const Tally all = TallyOf(games);
  EXPECT_EQ(all.byRule[static_cast<int>(R::ComStuck)], 2);
  EXPECT_EQ(all.byRule[static_cast<int>(R::PlayerLanded)], 2);
  EXPECT_EQ(all.byRule[static_cast<int>(R::Resigned)], 1);
  EXPECT_EQ(DataFilesOf(games), (std::vector<std::string>{"a.dat", "b.dat"}));
}

}  // namespace
}  // namespace velmora
