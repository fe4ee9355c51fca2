#include "computer/SearchScore.h"

#include <algorithm>

namespace velmora::search {

using namespace playout;

namespace {

constexpr int kWin = 1000;
// A playout that ends drawn has stalled: worse than any judged position
// but a clearly lost one, so that the search presses on.
constexpr int kDrawScore = -300;
constexpr int kJudgedLimit = 600;  // a judged position never scores like a win
constexpr int kMaterial = 3;       // a point of material
constexpr int kAlive = 30;         // a transport still afloat, besides its material
// A step less for the nearest transport to go, on the way it has to take
// (PathToLanding); the rows every transport has come weigh as the level says.
constexpr int kPath = 6;

// From the computer's side: material, the transports afloat, how far the
// nearest of them has to go, and the rows they have all come, against the
// player's.
int Judge(const Position& p, const Tables& t, const LevelSettings& level) {
  int material[2] = {0, 0};
  int advance[2] = {0, 0};
  int transports[2] = {0, 0};
  for (int side = 0; side < 2; ++side)
    for (Bits b = p.side[side]; b; b &= b - 1) {
      const int i = Lowest(b);
      const Long type = p.TypeAt(i);
      material[side] += t.value[type];
      if (type != kTransport) continue;
      ++transports[side];
      advance[side] += kBoardSize - 1 - RowsToGo(side, RowOf(i));
    }
  const int score = kMaterial * (material[kComputer] - material[kPlayer]) +
                    kAlive * (transports[kComputer] - transports[kPlayer]) +
                    kPath * (PathToLanding(p, t, kPlayer) - PathToLanding(p, t, kComputer)) +
                    level.advanceWeight * (advance[kComputer] - advance[kPlayer]);
  return std::clamp(score, -kJudgedLimit, kJudgedLimit);
}

}  // namespace

int Score(End e, int plies, const Position& p, const Tables& t, const LevelSettings& level) {
  switch (e) {
    case End::ComputerWins: return kWin - level.winPlyDiscount * plies;
    case End::PlayerWins: return -kWin + plies;
    case End::Draw: return kDrawScore;
    case End::None: break;
  }
  return Judge(p, t, level);
}

}  // namespace velmora::search
