#pragma once
// The trials of the computer player: a piece put onto a cell (or the cell
// emptied) for a moment, and the question which of the player's pieces could
// then reach it and what their attack would leave there.
//
// The plain way asks SelectKoma of every player piece for every candidate
// cell; FastTrials gets the same answers from one reach computation per
// player piece and phase, since a trial changes nothing but the one cell,
// and whether a path arrives on a cell does not depend on what stands on it.
#include <array>
#include <cstdint>

#include "game/GameState.h"
#include "game/Platform.h"
#include "game/ReachBits.h"

namespace velmora {

// Copies the defender and the attacker into the scratch cells Ban(0, 0) and
// Ban(0, 1) and tries the battle silently; both cells are put back afterwards.
// Returns the code that would stand on the contested cell.
Long TrialBattle(GameState& s, Long attacker, Long defender);

class Trials {
 public:
  virtual ~Trials() = default;

  // Each count is asked while the trial stands on the board; kept is the
  // code the trial took off (tx, ty), to be put back by the caller.
  //
  // A computer piece stands on (tx, ty) for the trial. Over the player's
  // pieces, rows 1..11 then columns 1..11: those whose reach includes the
  // cell and whose attack would not leave the piece standing (the answer count).
  virtual Integer AnswerCount(GameState& s, Platform& p, Long tx, Long ty, Long kept) = 0;
  // The same scan, counting those whose attack would win or advance there.
  virtual Integer WinBackCount(GameState& s, Platform& p, Long tx, Long ty, Long kept) = 0;
  // (tx, ty) is empty for the trial: 1 when a player piece on rows 4..10
  // reaches it, else 0.
  virtual Integer ReachFromRows4To10(GameState& s, Platform& p, Long tx, Long ty, Long kept) = 0;

  // A real selection of a phase (CurX, CurY set, then SelectKoma).
  void Select(GameState& s, Platform& p, Integer forCom);
  // A phase has ended without a move.
  virtual void Settle(GameState&, Platform&) {}

 protected:
  virtual void RealSelection() {}
};

class FastTrials : public Trials {
 public:
  Integer AnswerCount(GameState& s, Platform& p, Long tx, Long ty, Long kept) override;
  Integer WinBackCount(GameState& s, Platform& p, Long tx, Long ty, Long kept) override;
  Integer ReachFromRows4To10(GameState& s, Platform& p, Long tx, Long ty, Long kept) override;
  void Settle(GameState& s, Platform& p) override;

 protected:
  void RealSelection() override { pending_.valid = false; }

 private:
  enum class Count { Answer, WinBack, Reach };
  Integer Scan(GameState& s, Platform& p, Long tx, Long ty, Long kept, Count how);
  void Build(GameState& s, const Platform& p, Long tx, Long ty, Long kept);

  struct Piece {
    Long x, y, code;
    // Where a path of the piece arrives, whatever stands there (ReachKeeps::Enters).
    reach::Bits enters;
  };
  std::array<Piece, 121> pieces_{};
  int count_ = 0;
  bool built_ = false;

  // The last selection the plain scan would have made and this one skipped;
  // Settle makes it, so that cursor, source and MoveMap end up as they would.
  struct Pending {
    bool valid = false;
    Long tx = 0, ty = 0, trialCode = 0, x = 0, y = 0;
  } pending_;
};

}  // namespace velmora
