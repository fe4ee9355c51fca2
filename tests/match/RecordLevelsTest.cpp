// A game of every level is recorded, read back and replayed, and a game
// closed in the middle of it resumes to the end the uncut one reached: the
// searching levels too, whose moves the search chose and whose turn may be
// saved while its search is at work. And every seed of the record's fuzz
// target, the records of earlier versions of the game and those written
// here from today's games, reads and goes on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game/Draws.h"
#include "game/HeadlessPlatform.h"
#include "game/RecordFile.h"
#include "game/ThinkSteps.h"
#include "setup/Replay.h"
#include "tools/match/MatchPlay.h"

namespace velmora::match {
namespace {

std::string Resaved(const GameState& s, const std::string& draws, std::string& why) {
  SavedGame saved;
  if (!ReadSavedGame(WriteSavedGame(s, draws), saved, why)) return "refused";
  return {};
}

// Replays a record from its start; the board it ends on.
BoardArray Replayed(const Match& match, const GameRecord& r) {
  HeadlessPlatform p;
  GameState s = ReplayStart(r, match.StartedUp());
  for (std::size_t i = 0; i < r.moves.size(); ++i) {
    MoveReport report;
    std::string why;
    p.questions = DrawAnswerAt(r, i);
    if (!ReplayMove(s, p, r.moves[i], report, why)) {
      ADD_FAILURE() << "move " << i << ": " << why;
      break;
    }
  }
  return s.Ban;
}

struct LevelCase {
  ComputerLevel level;
  std::uint32_t seed;
  Opponent opponent;
};

const LevelCase kLevels[] = {
    {ComputerLevel::Standard, 21, Opponent::Capture},
    {ComputerLevel::Strong, 22, Opponent::Capture},
    {ComputerLevel::Fair, 35, Opponent::Capture},
};

class RecordLevels : public testing::TestWithParam<LevelCase> {};

TEST_P(RecordLevels, AWholeGameReplaysAndAnUnfinishedOneResumesToTheSameEnd) {
  const LevelCase& c = GetParam();
  const Match match(VELMORA_MATCH_DATA);
  ASSERT_TRUE(match.Ready());
  Rules rules;
  rules.level = c.level;
  rules.playouts = 60;  // on one thread: the same move every time
  rules.moveCap = 120;
  rules.check = true;
  std::string refused;
  rules.afterMove = [&](const GameState& s) {
    std::string why;
    if (refused.empty() && !Resaved(s, "", why).empty()) refused = why;
  };

  Game whole = match.Start(c.seed, c.opponent, rules);
  EXPECT_FALSE(match.PlayOn(whole, rules));
  const GameResult original = match.Finish(whole, rules);
  ASSERT_EQ(original.fault, "");
  EXPECT_NE(original.rule, EndRule::None) << "the game ends: " << original.end;
  EXPECT_EQ(refused, "") << "a state of the game itself is refused";

  // The whole game through the file: every move as played, the search's
  // with the search's step, and the replay ends on the game's last board.
  SavedGame saved;
  std::string why;
  ASSERT_TRUE(ReadSavedGame(WriteSavedGame(whole.state, ""), saved, why)) << why;
  EXPECT_EQ(saved.record.moves, whole.state.Record.moves);
  for (const RecordedMove& m : saved.record.moves)
    if (m.com) {
      const bool standard = c.level == ComputerLevel::Standard;
      ASSERT_TRUE(standard ? IsStepMachineStep(m.phase) : m.phase == kSearchStep) << m.phase;
    }
  EXPECT_EQ(Replayed(match, saved.record), whole.finalBoard);

  // Closed halfway through, as it stood and (a searching level) with its
  // search at work, as the window saves it then.
  for (const bool searching : {false, true}) {
    if (searching && c.level == ComputerLevel::Standard) continue;
    SCOPED_TRACE(searching ? "saved while the search is at work" : "saved between two ticks");
    Game first = match.Start(c.seed, c.opponent, rules);
    ASSERT_TRUE(match.PlayOn(first, rules, whole.thinkTicks / 2));
    if (searching) first.state.ThinkStep = kSearchStep;
    const std::string text = WriteSavedGame(first.state, DrawsText(first.platformDraws));
    ASSERT_TRUE(ReadSavedGame(text, saved, why)) << why;
    ASSERT_TRUE(saved.resumable);
    Game resumed = first;
    resumed.state = match.StartedUp();
    ResumeGame(saved, resumed.state);
    ASSERT_TRUE(DrawsFromText(saved.draws, resumed.platformDraws));
    EXPECT_EQ(resumed.state.Level, c.level);
    EXPECT_FALSE(match.PlayOn(resumed, rules));
    const GameResult after = match.Finish(resumed, rules);
    EXPECT_EQ(after.fault, "");
    EXPECT_EQ(after.end, original.end);
    EXPECT_EQ(after.computerMoves, original.computerMoves);
    EXPECT_EQ(after.moveDigest, original.moveDigest);
    EXPECT_EQ(resumed.finalBoard, whole.finalBoard);
    EXPECT_EQ(resumed.state.Record.moves, whole.state.Record.moves);
  }
}

INSTANTIATE_TEST_SUITE_P(EachLevel, RecordLevels, testing::ValuesIn(kLevels),
                         [](const auto& level) { return std::string(Name(level.param.level)); });

std::string FileText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// Every record in `folder` reads; one of a game in play resumes on the
// board its moves lead to and goes on.
void EverySeedReadsAndGoesOn(const Match& match, const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> seeds;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    seeds.push_back(entry.path());
  std::sort(seeds.begin(), seeds.end());
  ASSERT_GE(seeds.size(), 3u);
  int resumed = 0;
  for (const auto& path : seeds) {
    SCOPED_TRACE(path.filename().string());
    SavedGame saved;
    std::string why;
    ASSERT_TRUE(ReadSavedGame(FileText(path), saved, why)) << why;
    const BoardArray replayed = Replayed(match, saved.record);
    if (!saved.resumable) continue;
    EXPECT_EQ(replayed, saved.state.Ban) << "the record's moves lead to the state's board";
    ++resumed;
    Game g;
    g.state = match.StartedUp();
    ResumeGame(saved, g.state);
    for (Long x = 1; x <= kBoardSize; ++x)
      for (Long y = 1; y <= kBoardSize; ++y) {
        g.playerPieces += IsPlayerKoma(g.state, x, y) ? 1 : 0;
        g.computerPieces += IsComKoma(g.state, x, y) ? 1 : 0;
      }
    // A record kept at a game's close has no draws: the game goes on with others.
    ASSERT_TRUE(saved.draws.empty() || DrawsFromText(saved.draws, g.platformDraws));
    Rules rules;
    rules.level = g.state.Level;
    rules.playouts = 60;
    rules.check = true;
    rules.moveCap = 40 + static_cast<int>(saved.record.moves.size());
    match.PlayOn(g, rules);
    EXPECT_EQ(match.Finish(g, rules).fault, "");
    EXPECT_GT(g.state.Record.moves.size(), saved.record.moves.size()) << "the game went on";
  }
  EXPECT_GE(resumed, 3);
}

// The records of earlier versions of the game, kept as they were written.
TEST(RecordSeeds, EverySeedReadsAndAGameInPlayGoesOn) {
  const Match match(VELMORA_MATCH_DATA);
  ASSERT_TRUE(match.Ready());
  EverySeedReadsAndGoesOn(match, VELMORA_RECORD_SEEDS);
}

// The seeds of today's version, written from seeded games for the fuzz
// run: an ended game, one at the move cap, one in play at each level and a
// strong one closed while its search is at work. Written afresh every run,
// they cannot fall behind the reader; one it no longer reads fails here.
struct SeedGame {
  const char* file;
  ComputerLevel level;
  std::uint32_t seed;
  int moveCap;
  long stopAtTick;  // -1: played to its end or the cap
  bool searching;
};

const SeedGame kSeedGames[] = {
    {"ended.rec", ComputerLevel::Standard, 21, 500, -1, false},
    {"capped.rec", ComputerLevel::Standard, 23, 12, -1, false},
    {"in-play-standard.rec", ComputerLevel::Standard, 24, 500, 300, false},
    {"in-play-strong.rec", ComputerLevel::Strong, 22, 120, 40, false},
    {"in-play-fair.rec", ComputerLevel::Fair, 30, 120, 40, false},
    {"strong-searching.rec", ComputerLevel::Strong, 22, 120, 30, true},
};

TEST(RecordSeeds, TodaysGamesAreWrittenAsSeedsAndEachReadsAndGoesOn) {
  const Match match(VELMORA_MATCH_DATA);
  ASSERT_TRUE(match.Ready());
  // The fuzz run's own folder when its set-up step runs this test, so that
  // the unit run beside it never writes into what the fuzz target reads.
  const char* const out = std::getenv("VELMORA_RECORD_SEEDS_OUT");
  const std::filesystem::path folder = out ? out : VELMORA_WRITTEN_RECORD_SEEDS;
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  for (const SeedGame& c : kSeedGames) {
    SCOPED_TRACE(c.file);
    Rules rules;
    rules.level = c.level;
    rules.playouts = 60;
    rules.moveCap = c.moveCap;
    Game g = match.Start(c.seed, Opponent::Capture, rules);
    const bool stopped = match.PlayOn(g, rules, c.stopAtTick);
    ASSERT_EQ(stopped, c.stopAtTick >= 0) << "stopped in the middle of a computer turn";
    if (c.searching) g.state.ThinkStep = kSearchStep;
    const bool ended = c.stopAtTick < 0 && c.moveCap == 500;
    EXPECT_EQ(g.state.Record.Ended(), ended);
    std::ofstream(folder / c.file, std::ios::binary)
        << WriteSavedGame(g.state, ended ? "" : DrawsText(g.platformDraws));
  }
  EverySeedReadsAndGoesOn(match, folder);
}

}  // namespace
}  // namespace velmora::match
