#include "computer/Trials.h"

#include "game/Battle.h"
#include "game/MoveGen.h"

namespace velmora {

namespace {
constexpr int Cell(Long x, Long y) { return static_cast<int>(x) * 13 + static_cast<int>(y); }
}  // namespace

Long TrialBattle(GameState& s, Long attacker, Long defender) {
  const Long keepDefender = s.Ban[0][0], keepAttacker = s.Ban[0][1];
  s.Ban[0][0] = defender;
  s.Ban[0][1] = attacker;
  const Long result = TestBattle(s, 0, 0, 0, 1);
  s.Ban[0][0] = keepDefender;
  s.Ban[0][1] = keepAttacker;
  return result;
}

void Trials::Select(GameState& s, Platform& p, Integer forCom) {
  RealSelection();
  SelectKoma(s, p, forCom);
}

// The same walk as the move generator's: a cell is entered when the terrain
// lets the mover onto it from a cell reached with range left; only empty sea
// and submarines (anything, for aircraft) let the path go on. Breadth first,
// each cell is expanded once with the most range it can have left.
void PlayerEnters(const GameState& s, bool islandOpen, Long x, Long y,
                  std::array<std::uint8_t, 13 * 13>& enters) {
  enters.fill(0);
  const Long code = s.Ban[x][y];
  const bool flyer = code == 12 || code == 13;
  const bool transport = code == 14;
  const Long range = s.KomaMove[static_cast<std::size_t>(KomaType(code))];
  if (range <= 0) return;

  std::array<std::int8_t, 13 * 13> left;
  left.fill(-1);
  std::array<std::uint8_t, 13 * 13> queue;
  int head = 0, tail = 0;
  left[Cell(x, y)] = static_cast<std::int8_t>(range > 100 ? 100 : range);
  queue[tail++] = static_cast<std::uint8_t>(Cell(x, y));
  constexpr int kStep[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
  while (head < tail) {
    const int c = queue[head++];
    const int r = left[c];
    if (r <= 0) continue;
    const Long cx = c / 13, cy = c % 13;
    for (const auto& d : kStep) {
      const Long nx = cx + d[0], ny = cy + d[1];
      if (!InBan(nx, ny)) continue;
      const bool home = (ny != 1 && ny != 11) || transport;
      const bool island = ny != 6 || nx == 4 || nx == 8 || islandOpen;
      if (!((home && island) || flyer)) continue;
      const int n = Cell(nx, ny);
      enters[n] = 1;
      const Long there = s.Ban[nx][ny];
      if ((flyer || KomaType(there) == 10 || there == 0) && left[n] < r - 1) {
        left[n] = static_cast<std::int8_t>(r - 1);
        queue[tail++] = static_cast<std::uint8_t>(n);
      }
    }
  }
}

// Built from the board as it stands outside the trial.
void FastTrials::Build(GameState& s, const Platform&, Long tx, Long ty, Long kept) {
  const Long trial = s.Ban[tx][ty];
  s.Ban[tx][ty] = kept;
  const bool islandOpen = s.IslandIgnored;
  count_ = 0;
  for (Long y = 1; y <= 11; ++y)
    for (Long x = 1; x <= 11; ++x)
      if (IsPlayerKoma(s, x, y)) {
        Piece& q = pieces_[static_cast<std::size_t>(count_++)];
        q.x = x;
        q.y = y;
        q.code = s.Ban[x][y];
        PlayerEnters(s, islandOpen, x, y, q.enters);
      }
  s.Ban[tx][ty] = trial;
  built_ = true;
}

Integer FastTrials::Scan(GameState& s, Platform& p, Long tx, Long ty, Long kept, Count how) {
  // Within a phase the board differs from the built one only by the trial on
  // (tx, ty), since every trial is undone before the next: one build serves.
  if (!built_) Build(s, p, tx, ty, kept);
  const int t = Cell(tx, ty);
  Integer n = 0;
  for (int i = 0; i < count_; ++i) {
    const Piece& q = pieces_[static_cast<std::size_t>(i)];
    if (q.x == tx && q.y == ty) continue;  // taken off the cell by the trial
    if (how == Count::Reach && (q.y < 4 || q.y > 10)) continue;
    pending_ = {true, tx, ty, s.Ban[tx][ty], q.x, q.y};
    if (!q.enters[t]) continue;
    switch (how) {
      case Count::Answer:
        if (TrialBattle(s, q.code, s.Ban[tx][ty]) != s.Ban[tx][ty]) ++n;
        break;
      case Count::WinBack:
        if (TrialBattle(s, q.code, s.Ban[tx][ty]) == q.code) ++n;
        break;
      case Count::Reach:
        n = 1;
        break;
    }
  }
  return n;
}

Integer FastTrials::AnswerCount(GameState& s, Platform& p, Long tx, Long ty, Long kept) {
  return Scan(s, p, tx, ty, kept, Count::Answer);
}
Integer FastTrials::WinBackCount(GameState& s, Platform& p, Long tx, Long ty, Long kept) {
  return Scan(s, p, tx, ty, kept, Count::WinBack);
}
Integer FastTrials::ReachFromRows4To10(GameState& s, Platform& p, Long tx, Long ty, Long kept) {
  return Scan(s, p, tx, ty, kept, Count::Reach);
}

void FastTrials::Settle(GameState& s, Platform& p) {
  if (!pending_.valid) return;
  const Pending q = pending_;
  const Long keep = s.Ban[q.tx][q.ty];
  s.Ban[q.tx][q.ty] = q.trialCode;
  s.CurX = q.x;
  s.CurY = q.y;
  SelectKoma(s, p, False);
  s.Selected = False;
  s.Ban[q.tx][q.ty] = keep;
  pending_.valid = false;
}

}  // namespace velmora
