/*
 * Counts the player's pieces that could answer a trial on one cell. The first count builds a list
 * of those pieces with their reach, and later counts only scan it, leaving battles to TrialBattle.
 * The list is never rebuilt, so an object must not outlive the phase whose board it read. Scan
 * also notes the last piece it asked about; Settle turns that note into a real selection, unless
 * Select has dropped it.
 */
#include "computer/Trials.h"

#include "game/Battle.h"
#include "game/MoveGen.h"

namespace velmora {

Long TrialBattle(GameState& s, Long attacker, Long defender) {
  // Index 0 lies outside the 1..11 of the board, so no piece in play is disturbed.
  const Long keepDefender = s.Ban[0][0], keepAttacker = s.Ban[0][1];
  s.Ban[0][0] = defender;
  s.Ban[0][1] = attacker;
  const Long result = TestBattle(s, 0, 0, 0, 1);
  s.Ban[0][0] = keepDefender;
  s.Ban[0][1] = keepAttacker;
  return result;
}

void Trials::Select(GameState& s, Platform& p, Integer forCom) {
  // Runs first so that a skipped selection still pending cannot later overwrite this one.
  RealSelection();
  SelectKoma(s, p, forCom);
}

// Built from the board as it stands outside the trial.
void FastTrials::Build(GameState& s, const Platform&, Long tx, Long ty, Long kept) {
  const Long trial = s.Ban[tx][ty];
  // The piece taken off goes back while the list is read, or the list would hold the trial's board
  // for the whole phase.
  s.Ban[tx][ty] = kept;
  const bool islandOpen = s.IslandIgnored;
  const Occupancy board = ReadOccupancy(s, false);
  count_ = 0;
  for (Long y = 1; y <= kBoardSize; ++y)
    for (Long x = 1; x <= kBoardSize; ++x)
      if (IsPlayerKoma(s, x, y)) {
        Piece& q = pieces_[static_cast<std::size_t>(count_++)];
        q.x = x;
        q.y = y;
        q.code = s.Ban[x][y];
        q.enters = Reach(s, board, x, y, islandOpen, false, ReachKeeps::Enters);
      }
  s.Ban[tx][ty] = trial;
  built_ = true;
}

Integer FastTrials::Scan(GameState& s, Platform& p, Long tx, Long ty, Long kept, Count how) {
  // Within a phase the board differs from the built one only by the trial on
  // (tx, ty), since every trial is undone before the next: one build serves.
  if (!built_) Build(s, p, tx, ty, kept);
  const reach::Bits target = InBan(tx, ty) ? reach::Cell(tx, ty) : 0;
  Integer n = 0;
  for (int i = 0; i < count_; ++i) {
    const Piece& q = pieces_[static_cast<std::size_t>(i)];
    if (q.x == tx && q.y == ty) continue;  // taken off the cell by the trial
    if (how == Count::Reach && (q.y < 4 || q.y > 10)) continue;
    // Noted before the reach test, because the plain scan selects a piece whether or not it
    // arrives.
    pending_ = {true, tx, ty, s.Ban[tx][ty], q.x, q.y};
    if (!(q.enters & target)) continue;
    switch (how) {
      case Count::Answer:
        // A battle that leaves neither piece's code counts here but not under WinBack.
        if (TrialBattle(s, q.code, s.Ban[tx][ty]) != s.Ban[tx][ty]) ++n;
        break;
      case Count::WinBack:
        if (TrialBattle(s, q.code, s.Ban[tx][ty]) == q.code) ++n;
        break;
      // Set, not added, as the answer is 0 or 1; the loop still goes on, so that pending_ ends on
      // the last piece.
      case Count::Reach: n = 1; break;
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
  // The selection must see the board as it stood during the trial.
  s.Ban[q.tx][q.ty] = q.trialCode;
  s.CurX = q.x;
  s.CurY = q.y;
  SelectKoma(s, p, False);
  s.Selected = False;
  s.Ban[q.tx][q.ty] = keep;
  pending_.valid = false;
}

}  // namespace velmora
