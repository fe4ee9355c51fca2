#pragma once
// Whole games of the computer player against a simple opponent, played
// without a window on the game's own core: start-up with the data file, the
// player's fleet at random, the game menu, the think timer's ticks, and
// ExecuteMove for the opponent's moves.
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "game/EndOfGame.h"
#include "game/GameState.h"

namespace velmora::match {

enum class Opponent {
  Random,    // a random legal move
  Capture,   // a capture it wins (it knows the types) when it has one, else random
  Standard,  // the computer's own step machine, on the board mirrored
  Oneply,    // the one-ply policy knowing the types (computer/Policy.h)
  Human,     // the same on the types the player can tell (game/Deduction.h)
  // Written apart from the computer's search, on what the player can tell:
  Careful,   // never attacks into a likely loss, guards its home row (Careful.h)
  Blockade,  // walls the channels and waits (Blockade.h)
};
const char* Name(Opponent o);
// The opponent of a name, false for none.
bool OpponentNamed(const std::string& name, Opponent& o);

const char* Name(ComputerLevel l);
bool LevelNamed(const std::string& name, ComputerLevel& l);

enum class Outcome { Win, Loss, Draw, Capped };  // as the computer sees it
const char* Name(Outcome o);
const char* Name(EndRule rule);  // as the game lines print it

struct GameResult {
  std::uint32_t seed = 0;
  Opponent opponent = Opponent::Random;
  bool computerFirst = false;
  Outcome outcome = Outcome::Capped;
  std::string end;               // how it ended
  EndRule rule = EndRule::None;  // the rule that ended it (None: capped or stuck)
  int stallOffers = 0;           // draw offers after long stretches without a battle
  int computerMoves = 0;
  int playerMoves = 0;
  std::uint32_t moveDigest = 0;  // of the moves of both sides, in order (MoveDigest)
  std::string fault;             // the first broken invariant, when checking
  std::vector<float> moveMs;     // how long each of the computer's moves took
};

// FNV-1a (32 bits) over the source and destination cells of every executed
// move: two games with the same digest and move count played the same moves.
class MoveDigest {
 public:
  void Add(Long sx, Long sy, Long dx, Long dy);
  std::uint32_t Value() const { return hash_; }
  int Moves() const { return moves_; }

 private:
  std::uint32_t hash_ = 2166136261u;
  int moves_ = 0;
};

struct Rules {
  ComputerLevel level = ComputerLevel::Standard;
  int playouts = 2400;  // a move of the searching levels
  int moveCap = 500;    // moves a side
  bool check = false;   // invariants after every tick and move
  // How the opponent answers a draw offer: by default it plays on, so that
  // a stalled game shows as one that reaches the offer and then the cap.
  bool acceptStall = false;
  // Runs after every executed move that leaves the game going, for a
  // look at the position (it must leave the game alone).
  std::function<void(const GameState&)> afterMove;
};

// A game of the match in play. The game itself is `state`, whole; the rest
// lies outside it: the two random sources as they stand (the platform's and
// the opponent's) and the match's own record of the game so far.
struct Game {
  GameState state;
  std::mt19937 platformDraws;
  std::mt19937 opponentDraws;
  GameResult result;  // seed, opponent and the moves so far
  MoveDigest digest;
  long thinkTicks = 0;                       // of the whole game
  int ticksThisTurn = 0;                     // of the computer's turn at work
  int playerPieces = 0, computerPieces = 0;  // after the last move, for the check
  bool resigned = false;
  std::string lastBoxText, lastBoxTitle;  // of the latest message box
  // The last position drawn in the game and the log then: the end of the
  // game as the player saw it, before the reset cleared both.
  BoardArray finalBoard{};
  std::string finalLog;
};

class Match {
 public:
  // Runs start-up once on the given data file; games start from that state.
  explicit Match(const std::string& dataPath);
  bool Ready() const { return ready_; }
  // The state as start-up left it, before any game.
  const GameState& StartedUp() const { return loaded_; }

  GameResult Play(std::uint32_t seed, Opponent opponent, const Rules& rules) const;

  // The same in steps. Start places the player's fleet at random and starts
  // the game; PlayOn plays it on a fresh headless platform whose random
  // source stands at `platformDraws`, to its end or the move cap, or until
  // `stopAtTick` think ticks of the game have run (true when it stopped
  // there: in the middle of a computer turn); Finish says how it ended.
  Game Start(std::uint32_t seed, Opponent opponent, const Rules& rules = {}) const;
  bool PlayOn(Game& g, const Rules& rules, long stopAtTick = -1) const;
  GameResult Finish(Game& g, const Rules& rules) const;

 private:
  std::string dataPath_;
  GameState loaded_;
  bool ready_ = false;
};

}  // namespace velmora::match
