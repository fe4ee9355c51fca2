// FastTrials must leave the game exactly as the plain trials do: the same
// move, the same draws, the same counters, cursors, selection and MoveMap.
#include <random>
#include <sstream>

#include "tests/computer/ComputerFixture.h"
#include "tests/computer/LiteralTrials.h"

namespace velmora::testing {
namespace {

std::string Differences(const GameState& a, const GameState& b) {
  std::ostringstream d;
  auto field = [&](const char* name, auto x, auto y) {
    if (x != y) d << name << ": " << x << " vs " << y << "\n";
  };
  for (int x = 0; x <= 12; ++x)
    for (int y = 0; y <= 12; ++y) {
      if (a.Ban[x][y] != b.Ban[x][y]) d << "Ban(" << x << "," << y << ")\n";
      if (a.MoveMap[x][y] != b.MoveMap[x][y]) d << "MoveMap(" << x << "," << y << ")\n";
      if (a.MoveMapSave[x][y] != b.MoveMapSave[x][y]) d << "MoveMapSave(" << x << "," << y << ")\n";
    }
  field("CurX", a.CurX, b.CurX);
  field("CurY", a.CurY, b.CurY);
  field("SrcX", a.SrcX, b.SrcX);
  field("SrcY", a.SrcY, b.SrcY);
  field("OkiX", a.OkiX, b.OkiX);
  field("OkiY", a.OkiY, b.OkiY);
  field("LastX", a.LastX, b.LastX);
  field("LastY", a.LastY, b.LastY);
  field("Selected", a.Selected, b.Selected);
  field("RandX", a.RandX, b.RandX);
  field("RandY", a.RandY, b.RandY);
  field("BattleCode", a.BattleCode, b.BattleCode);
  field("ThinkStep", a.ThinkStep, b.ThinkStep);
  field("ThinkX", a.ThinkX, b.ThinkX);
  field("ThinkY", a.ThinkY, b.ThinkY);
  field("PlayerTurn", a.PlayerTurn, b.PlayerTurn);
  field("ComTurn", a.ComTurn, b.ComTurn);
  field("PlaceMode", a.PlaceMode, b.PlaceMode);
  field("MovedKoma", a.MovedKoma, b.MovedKoma);
  field("LogSea", a.LogSea, b.LogSea);
  field("MsgLine", a.MsgLine, b.MsgLine);
  return d.str();
}

// Crowded boards with long ranges and a random result table, so that reach,
// blocking, submarines, aircraft and every result code all take part.
void RandomBoard(GameState& s, std::mt19937& rng) {
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  const int density = pick(15, 60);
  for (Long x = 1; x <= 11; ++x)
    for (Long y = 1; y <= 11; ++y) {
      s.Ban[x][y] = 0;
      if (pick(0, 99) >= density) continue;
      const Long type = pick(1, 14);
      s.Ban[x][y] = pick(0, 1) ? type : 16 + type;
    }
  for (int t = 0; t < 16; ++t) {
    s.KomaMove[t] = t == 0 || t == 15 ? 0 : pick(0, 9);
    for (int d = 0; d < 16; ++d) s.Kekka[t][d] = static_cast<Integer>(pick(0, 4));
    s.Kekka[t][0] = pick(0, 4) == 0 ? 1 : 3;
  }
  s.IslandIgnored = pick(0, 3) == 0;
}

class TrialsOracle : public ComputerTest {
 protected:
  // Runs the phase once with each kind of trials from the same position and
  // the same random source and reports what differs.
  std::string Compare(Long step) {
    // A move is told by the timer it switches off: it must be on going in.
    if (!s.ThinkTimerOn) return "the timer is off before the phase\n";
    GameState plainState = s, fastState = s;
    FakePlatform plainPlatform = p, fastPlatform = p;
    LiteralTrials plain;
    FastTrials fast;
    plainState.ThinkStep = fastState.ThinkStep = step;
    RunThinkStep(plainState, plainPlatform, plain);
    RunThinkStep(fastState, fastPlatform, fast);
    std::string diff = Differences(plainState, fastState);
    if (plainPlatform.randomsDrawn != fastPlatform.randomsDrawn) diff += "draws\n";
    if (plainState.ThinkTimerOn != fastState.ThinkTimerOn) diff += "timer\n";
    if (plainState.LogText != fastState.LogText) diff += "log\n";
    if (plainPlatform.boxes.size() != fastPlatform.boxes.size()) diff += "boxes\n";
    if (!plainState.ThinkTimerOn) ++moves[step];
    return diff;
  }
  std::map<Long, int> moves;
};

TEST_F(TrialsOracle, FastTrialsLeaveTheGameAsThePlainOnes) {
  std::mt19937 rng(20240611);
  for (int board = 0; board < 2000; ++board) {
    Fresh();
    RandomBoard(s, rng);
    const std::uint32_t seed = rng();
    auto freshPlatform = [&] {
      p = FakePlatform{};
      s.ThinkTimerOn = true;
      s.IslandIgnored = (seed & 1) != 0;
      for (std::uint32_t i = 0; i < (seed >> 28); ++i) p.Rnd();  // vary the draws
    };
    for (Long step : {0, 5}) {
      freshPlatform();
      ASSERT_EQ(Compare(step), "") << "board " << board << " phase " << step;
    }
    // Phases 2 and 3 play from the capture table of phase 1; phase 0, which
    // comes between in a turn, could move and is left out.
    freshPlatform();
    FastTrials builder;
    s.ThinkStep = 9;
    RunThinkStep(s, p, builder);  // phase 9 clears the table
    s.ThinkStep = 1;
    RunThinkStep(s, p, builder);
    ASSERT_EQ(s.ThinkStep, 2);
    ASSERT_TRUE(s.ThinkTimerOn);
    for (Long step : {2, 3}) ASSERT_EQ(Compare(step), "") << "board " << board << " phase " << step;
  }
  // The boards must really exercise the moves of every compared phase.
  for (Long step : {0, 2, 3, 5}) EXPECT_GT(moves[step], 100) << "phase " << step;
}

}  // namespace
}  // namespace velmora::testing
